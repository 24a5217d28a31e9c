// A page whose labels' common part is drawn once and repeated in the other cells is, pixel
// for pixel, the page with every label drawn in full: on the preview's white page with its
// outlines and on a plain picture, at scales where the cells' pitch is no multiple of the
// 8-pixel hatch grid, with records, serial numbers and a label start past the first cell;
// and so are layouts whose common objects come after the labels' own ones, beside them, under
// them and over them.
#include <QImage>
#include <gtest/gtest.h>

#include "bench/mixed_layout.h"
#include "core/barcode/added_symbologies.h"
#include "core/model/object_params.h"
#include "core/render/renderer.h"
#include "qt/support/image_probe.h"
#include "qt/surface/qt_surface.h"
#include "tests/core/print/page_fixture.h"

namespace tabulon::testing_print {
namespace {

class CellRepeat : public PageFixture {
protected:
    CellRepeat()
    {
        TLabelDocument& d = state.Document;
        TObjectStyle hatched = StartupStyle();
        hatched.HatchStyle = 3;
        d.StyleList.push_back(hatched);
        // The common part first, below the fixture's text, field and serial number.
        Prepend(okRectangle, {50, 50, 1200, 800}, 4, 1);
        Prepend(okEllipse, {300, 100, 2400, 900}, 2, 0);
        TBarCodeParams bars;
        bars.Data.SetText("TBLN42");
        bars.Code39 = 1;
        bars.PrintDigits = 1;
        bars.XScale.SetText("1");
        bars.YScale.SetText("0.3");
        bars.Ratio.SetText("2.5");
        const auto block = WriteBarCodeParams(bars);
        auto o = NewObject(okBarCode, 1300, 100, 2500, 600, uint32_t(block.size()), 1);
        o->Data.assign(block.begin(), block.end());
        o->Rec.StyleIndex = 0;
        d.Objects.InsertAt(2, std::move(o));
        MakeRecords(40);
    }

    void Prepend(uint8_t kind, RealRect b, uint32_t points, int32_t style)
    {
        auto o = NewObject(kind, b.x1, b.y1, b.x2, b.y2, points, kPointSize);
        o->SetPoint(0, b.x1, b.y1);
        o->SetPoint(1, b.x2, b.y2);
        if (points == 4) {
            o->SetPoint(1, b.x2, b.y1);
            o->SetPoint(2, b.x2, b.y2);
            o->SetPoint(3, b.x1, b.y2);
        }
        o->Rec.StyleIndex = style;
        state.Document.Objects.InsertAt(0, std::move(o));
    }

    // Counts the rounded rectangles drawn, which only the layouts below have.
    class CountingSurface : public QtSurface {
    public:
        using QtSurface::QtSurface;
        int roundRects = 0, barCodes = 0;
        void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) override
        {
            ++roundRects;
            QtSurface::RoundRect(l, t, r, b, w, h);
        }
        void Rectangles(std::span<const IntRect> rects) override
        {
            ++barCodes;
            QtSurface::Rectangles(rects);
        }
    };

    QImage Page(QSize size, bool repeat, bool outlines, int* roundRects = nullptr, int* barCodes = nullptr)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        CountingSurface s(image);
        TComposeOptions options;
        options.Outlines = outlines;
        options.RepeatCells = repeat;
        options.StartLabel = state.StartLabel;
        const RealRect page{10, 10, size.width() - 10.0, size.height() - 10.0};
        ComposePage(state, *source, s, page, 1, options);
        s.End();
        if (roundRects) *roundRects = s.roundRects;
        if (barCodes) *barCodes = s.barCodes;
        return image;
    }
};

TEST_F(CellRepeat, RepeatedCellsAreTheCellsDrawnInFull)
{
    ASSERT_EQ(LabelIndependentPrefix(state.Document), 4u);
    for (const QSize size : {QSize(300, 388), QSize(850, 1100), QSize(1237, 1601)}) {
        for (const bool outlines : {true, false}) {
            EXPECT_EQ(Page(size, true, outlines), Page(size, false, outlines))
                << size.width() << "x" << size.height() << (outlines ? " with outlines" : "");
        }
    }
    state.StartLabel = 5;
    state.Document.DuplicateMode = 1;
    state.Document.CurrentRecord = 3;
    EXPECT_EQ(Page(QSize(850, 1100), true, true), Page(QSize(850, 1100), false, true));
}

TObjectStyle SolidStyle(TColorRef fill, int32_t hatch = 0, int32_t backMode = kBackOpaque)
{
    TObjectStyle s = StartupStyle();
    s.FillColor = fill;
    s.HatchStyle = hatch;
    s.BackMode = backMode;
    s.BackColor = RGB(0, 0, 255);
    return s;
}

// Objects after the field and the serial number: where they lie against the labels' own
// texts decides whether they can be repeated; drawn either way, each page is the one drawn in
// list order. The values of every third record are long enough to reach x = 1300; four
// cells at most draw a repeated object (one for each parity of a cell's corner).
TEST_F(CellRepeat, CommonObjectsAfterALabelsOwnAreRepeatedOnlyWhereNoneOfThemReachesThem)
{
    struct Added {
        uint8_t kind;
        RealRect box;
        TObjectStyle style;
    };
    const struct {
        const char* name;
        std::vector<Added> objects;
        bool repeated;  // the rounded rectangle drawn in a few cells only
    } cases[] = {
        {"beside them", {{okRoundRect, {1700, 100, 2500, 900}, SolidStyle(RGB(200, 0, 0))}}, true},
        {"hatched, beside them",
         {{okRoundRect, {1700, 100, 2500, 900}, SolidStyle(RGB(0, 120, 0), 5)},
          {okEllipse, {1800, 150, 2400, 850}, SolidStyle(RGB(0, 0, 200), 2, kBackTransparent)}},
         true},
        {"over the field's value", {{okRoundRect, {120, 380, 800, 640}, SolidStyle(RGB(200, 0, 0))}}, false},
        {"hatched without a background over the serial number",
         {{okRoundRect, {80, 650, 700, 950}, SolidStyle(RGB(0, 0, 0), 4, kBackTransparent)}}, false},
        {"where only the long values reach", {{okRoundRect, {1000, 420, 1600, 720}, SolidStyle(RGB(0, 150, 150))}}, false},
        {"below the serial number", {{okRoundRect, {1000, 920, 2400, 990}, SolidStyle(RGB(90, 90, 0))}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLabelDocument& d = state.Document;
        const size_t before = d.Objects.Count();
        for (const Added& a : c.objects) {
            d.StyleList.push_back(a.style);
            auto o = NewObject(a.kind, a.box.x1, a.box.y1, a.box.x2, a.box.y2, a.kind == okRoundRect ? 4 : 2, kPointSize);
            o->SetPoint(0, a.box.x1, a.box.y1);
            o->SetPoint(1, a.box.x2, a.box.y2);
            if (a.kind == okRoundRect) {
                o->SetPoint(1, a.box.x2, a.box.y1);
                o->SetPoint(2, a.box.x2, a.box.y2);
                o->SetPoint(3, a.box.x1, a.box.y2);
            }
            o->Rec.StyleIndex = int32_t(d.StyleList.size() - 1);
            d.Objects.Append(std::move(o));
        }
        MakeRecords(40, [](int i) { return i % 3 ? "R" + std::to_string(i) : "R" + std::to_string(i) + " Lovelace"; });
        for (const QSize size : {QSize(300, 388), QSize(850, 1100), QSize(1237, 1601)}) {
            for (const bool outlines : {true, false}) {
                int drawn = 0;
                EXPECT_EQ(Page(size, true, outlines, &drawn), Page(size, false, outlines))
                    << size.width() << "x" << size.height() << (outlines ? " with outlines" : "");
                // On the smallest page the glyphs' room around the texts is a few pixels, as
                // large as the gaps.
                if (!outlines && size.width() > 300) {
                    EXPECT_EQ(drawn <= 4, c.repeated) << drawn << " cells drew the rounded rectangle at " << size.width();
                }
            }
        }
        while (d.Objects.Count() > before) d.Objects.Detach(d.Objects.Count() - 1);
    }
}

// What an object leaves on the surface reaches the objects after it as in list order: a
// bar code of no symbology writes "unknown bar code" on the background colour the hatched
// style before it chose, though that style's rectangle is repeated and not drawn there.
TEST_F(CellRepeat, AnObjectOfTheLabelsOwnSeesTheStateTheRepeatedOnesBeforeItLeft)
{
    TLabelDocument& d = state.Document;
    d.StyleList.push_back(SolidStyle(RGB(0, 0, 0), 2));
    d.StyleList.back().BackColor = RGB(250, 200, 0);
    auto hatched = NewObject(okRectangle, 1700, 100, 2500, 300, 4, kPointSize);
    hatched->SetPoint(0, 1700, 100);
    hatched->SetPoint(1, 2500, 100);
    hatched->SetPoint(2, 2500, 300);
    hatched->SetPoint(3, 1700, 300);
    hatched->Rec.StyleIndex = int32_t(d.StyleList.size() - 1);
    d.Objects.Append(std::move(hatched));
    TBarCodeParams bars;
    bars.Data.SetText("X");
    const auto block = WriteBarCodeParams(bars);
    auto unknown = NewObject(okBarCode, 1700, 400, 2500, 900, uint32_t(block.size()), 1);
    unknown->Data.assign(block.begin(), block.end());
    unknown->Rec.Symbology = 200;
    unknown->Rec.StyleIndex = 0;
    d.Objects.Append(std::move(unknown));
    for (const QSize size : {QSize(850, 1100), QSize(1237, 1601)}) {
        const QImage page = Page(size, true, false);
        EXPECT_EQ(page, Page(size, false, false)) << size.width();
        EXPECT_GT(CountPixels(page, page.rect(), [](QRgb c) { return (c & 0xFFFFFF) == 0xFAC800; }), 0);
    }
}

// A bar code of an added symbology after the field, beside it, is repeated too, its digits
// or their absence (data the symbology refuses) leaving the background mode they would.
TEST_F(CellRepeat, BarCodesOfAddedSymbologiesAfterALabelsOwnAreRepeated)
{
    TLabelDocument& d = state.Document;
    for (const char* data : {"TBLN42", "NOT DIGITS"}) {
        SCOPED_TRACE(data);
        TBarCodeParams bars;
        bars.Data.SetText(data);
        bars.PrintDigits = 1;
        bars.XScale.SetText("1");
        bars.YScale.SetText("0.3");
        const auto block = WriteBarCodeParams(bars);
        auto o = NewObject(okBarCode, 1700, 600, 2500, 900, uint32_t(block.size()), 1);
        o->Data.assign(block.begin(), block.end());
        o->Rec.Symbology = std::string_view(data) == "TBLN42" ? kSymCode128 : kSymEan13;
        o->Rec.StyleIndex = 0;
        d.Objects.Append(std::move(o));
        int drawn = 0;
        EXPECT_EQ(Page(QSize(850, 1100), true, true, nullptr, &drawn), Page(QSize(850, 1100), false, true));
        // The fixture's own bar code and this one, in the cells that keep the common part.
        EXPECT_LE(drawn, 8);
        d.Objects.Detach(d.Objects.Count() - 1);
    }
}

// A busy layout over the whole page, mixed as a user's is: texts, bar codes, database fields
// showing records of all lengths, shapes, curves and a hatched style, every kind before and
// after the fields (the first of them shows the records).
TEST_F(CellRepeat, AMixedLayoutRepeatedIsTheLayoutDrawnInFull)
{
    state.Document.Objects.Clear();
    FillMixedLayout(state.Document, 1000);
    MakeRecords(40, [](int i) { return std::string(size_t(i % 13), char('a' + i % 26)); });
    for (const QSize size : {QSize(300, 388), QSize(850, 1100)}) {
        EXPECT_EQ(Page(size, true, true), Page(size, false, true)) << size.width();
    }
}

} // namespace
} // namespace tabulon::testing_print
