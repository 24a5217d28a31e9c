// Bar codes drawn through the symbols kept from label to label: every label must draw exactly
// what encoding it anew would draw, however its cell, its record or the object changes.
#include "core/render/barcode_cache.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/barcode/added_symbologies.h"
#include "core/print/cell_viewport.h"
#include "core/render/draw_barcode.h"
#include "core/render/style_drawing.h"
#include "tests/core/barcode/barcode_test_support.h"
#include "tests/support/recording_surface.h"

namespace tabulon {
namespace {

using testing::MapFourPixelsPerUnit;
using testing::Params;

class OneRecord : public RecordAccess {
public:
    std::string code;
    std::string FieldText(int k) const override { return k == 0 ? code : std::string(); }
};

std::unique_ptr<TLabelObject> BarCode(const TBarCodeParams& p, uint8_t symbology)
{
    auto o = NewObject(okBarCode, 100, 1000, 300, 1100, kBarCodeBlockSize, 1);
    const auto bytes = WriteBarCodeParams(p);
    o->Data.assign(bytes.begin(), bytes.end());
    o->Rec.Symbology = symbology;
    return o;
}

std::unique_ptr<TLabelObject> CodeField()
{
    TDbFieldParams f;
    f.Name.SetText("Code");
    f.Length.SetText("12");
    f.Height.SetText("16");
    auto o = NewObject(okDBField, 1000, 100, 2500, 300, kDbFieldBlockSize, 1);
    const auto bytes = WriteDbFieldParams(f);
    o->Data.assign(bytes.begin(), bytes.end());
    return o;
}

// Everything a pass drew, call by call.
std::vector<std::string> Drawn(const TLabelDocument& d, const TLabelObject& o, const TRenderContext& context)
{
    RecordingSurface s;
    DrawBarCode(s, d, o, StartupStyle(), kModePrint, context);
    return s.log;
}

TEST(BarCodeCache, OwnSymbolsInEveryCellAsEncodedAnew)
{
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    struct Row { const char* data; TSymbology sym; } rows[] = {
        {"TABULON", kSymCode39}, {"03600029145", kSymUpcA}, {"12345", kSymInterleaved2of5}, {"12345", kSymPostnet}};
    TBarCodeCache cache;
    TRenderContext cached;
    cached.BarCodes = &cache;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.data);
        const auto o = BarCode(Params(r.data, r.sym), r.sym);
        // Cells at odd and even pixels, and a pixel scale that puts bar edges on halves; the
        // second sheet finds every cell's bars kept, the third is drawn shifted.
        for (int sheet = 0; sheet < 3; ++sheet) {
            d.DeviceOffsetX = int16_t(sheet == 2 ? 3 : 0);
            d.DeviceOffsetY = int16_t(sheet == 2 ? -5 : 0);
            for (const double scale : {1.0, 0.3, 0.125}) {
                for (const int cell : {0, 1, 7, 333}) {
                    SCOPED_TRACE(::testing::Message() << "sheet " << sheet << " scale " << scale << " cell " << cell);
                    SetViewport(d, cell, 3 * cell, cell + 8500 * 4 * scale, 3 * cell + 11000 * 4 * scale);
                    EXPECT_EQ(Drawn(d, *o, cached), Drawn(d, *o, {}));
                }
            }
        }
    }
}

TEST(BarCodeCache, AnEditedObjectDrawsItsNewData)
{
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    TBarCodeCache cache;
    TRenderContext cached;
    cached.BarCodes = &cache;
    auto o = BarCode(Params("ABC"), kSymCode39);
    const auto before = Drawn(d, *o, cached);
    const auto bytes = WriteBarCodeParams(Params("ABD"));
    o->Data.assign(bytes.begin(), bytes.end());
    const auto after = Drawn(d, *o, cached);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Drawn(d, *o, {}));
    o->Rec.Symbology = kSymPostnet;
    EXPECT_EQ(Drawn(d, *o, cached), Drawn(d, *o, {})) << "the same data in another symbology";
}

// More objects than the cache keeps symbols for, each in a few cells, and then again: a
// symbol made anew in a place another one left keeps none of that one's bars.
TEST(BarCodeCache, ManyObjectsInTurnEachDrawTheirOwnBars)
{
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    TBarCodeCache cache;
    TRenderContext cached;
    cached.BarCodes = &cache;
    std::vector<std::unique_ptr<TLabelObject>> objects;
    for (int i = 0; i < 20; ++i) objects.push_back(BarCode(Params("N" + std::to_string(i)), kSymCode39));
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < objects.size(); ++i) {
            for (const int cell : {0, 5}) {
                SCOPED_TRACE(::testing::Message() << "pass " << pass << " object " << i << " cell " << cell);
                SetViewport(d, cell, cell, cell + 8500 * 4, cell + 11000 * 4);
                EXPECT_EQ(Drawn(d, *objects[i], cached), Drawn(d, *objects[i], {}));
            }
        }
    }
}

// One object merges a field: label after label, more unlike records than the cache holds and
// then the same records again, each draws its own record's symbol, and a refused record is
// reported on every label that draws it.
TEST(BarCodeCache, MergedDataDrawsEachRecordsOwnSymbol)
{
    TLabelDocument d;
    MapFourPixelsPerUnit(d);
    d.Objects.Append(CodeField());
    d.Objects.Append(BarCode(Params("{Code}"), kSymEan13));
    const TLabelObject& o = d.Objects.At(1);

    OneRecord record;
    std::vector<std::pair<int32_t, std::string>> refusedCached, refusedAnew;
    TBarCodeCache cache;
    TRenderContext cached, anew;
    cached.Records = anew.Records = &record;
    cached.BarCodes = &cache;
    cached.BarCodeRefused = [&](int32_t r, const std::string& m) { refusedCached.emplace_back(r, m); };
    anew.BarCodeRefused = [&](int32_t r, const std::string& m) { refusedAnew.emplace_back(r, m); };

    std::vector<std::string> codes;
    for (int i = 0; i < 20; ++i) codes.push_back(std::to_string(400638133390 + i));
    codes.push_back("");  // an empty field: nothing to draw
    codes.push_back("12345A789012");  // EAN-13 takes digits only
    std::map<std::string, std::vector<std::string>> seen;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < codes.size(); ++i) {
            SCOPED_TRACE(codes[i]);
            record.code = codes[i];
            cached.Record = anew.Record = int32_t(i);
            const auto drawn = Drawn(d, o, cached);
            EXPECT_EQ(drawn, Drawn(d, o, anew));
            if (pass == 0) seen[codes[i]] = drawn;
            EXPECT_EQ(drawn, seen[codes[i]]);
        }
    }
    EXPECT_NE(seen["400638133391"], seen["400638133392"]);
    EXPECT_EQ(refusedCached, refusedAnew);
    EXPECT_EQ(refusedCached.size(), 2u) << "once a pass";
}

} // namespace
} // namespace tabulon
