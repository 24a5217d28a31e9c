// The added symbologies' fixed numbers and names, the QR Code and DataMatrix options kept in
// the ratio text, and the library's refusals as the dialog gets them.
#include <gtest/gtest.h>

#include <set>

#include "core/barcode/added_symbologies.h"
#include "core/barcode/symbol_options.h"
#include "core/barcode/symbology.h"
#include "core/barcode/zint_symbol.h"
#include "tests/core/barcode/barcode_test_support.h"

namespace tabulon {
namespace {

using testing::Params;

// The numbers are stored in layout files: they never change.
TEST(AddedSymbologies, NumbersAndNamesAreFixed)
{
    // The table covers the whole assigned range, 0 to 16, then the first number past it and the
    // largest a byte can hold, which must give a readable name instead of failing.
    const std::pair<uint8_t, const char*> rows[] = {
        {0, "Code 39"},   {1, "UPC-A"},    {2, "Interleaved 2 of 5"}, {3, "POSTNET"},
        {4, "Code 128"},  {5, "GS1-128"},  {6, "EAN-13"},             {7, "EAN-8"},
        {8, "UPC-E"},     {9, "Code 93"},  {10, "Codabar"},           {11, "ITF-14"},
        {12, "USPS Intelligent Mail"},     {13, "PDF417"},            {14, "Aztec Code"},
        {15, "QR Code"},  {16, "DataMatrix"}, {17, "unknown (17)"},   {255, "unknown (255)"},
    };
    for (const auto& [number, name] : rows) {
        SCOPED_TRACE(int(number));
        EXPECT_EQ(SymbologyName(number), name);
    }
    // Added numbers begin at kSymbologyCount, after the program's own, and may not repeat. The
    // lookup must return the table's own entry, hence the comparison of addresses.
    std::set<uint8_t> seen;
    for (const auto& s : AddedSymbologies()) {
        EXPECT_GE(s.Number, kSymbologyCount);
        EXPECT_TRUE(seen.insert(s.Number).second) << s.Name;
        EXPECT_EQ(FindAddedSymbology(s.Number), &s);
    }
    // POSTNET is one of the program's own symbologies, so the lookup of added ones gives null for
    // it.
    EXPECT_EQ(FindAddedSymbology(kSymPostnet), nullptr);
}

TEST(AddedSymbologies, UseOnlyTheScalesAndLeaveTheOwnFlagsAlone)
{
    const TSymbologySettings scalesOnly{false, false, false, false, true, true, false, false};
    for (const auto& s : AddedSymbologies()) {
        SCOPED_TRACE(s.Name);
        EXPECT_EQ(SymbologySettings(s.Number), scalesOnly);
        TBarCodeParams p = Params("1");
        SelectSymbology(p, TSymbology(s.Number));
        // The four flags are summed: 0 means that choosing an added symbology left none of them
        // set.
        EXPECT_EQ(p.Code39 + p.UpcA + p.I2of5 + p.Postnet, 0);
    }
    // A number that no symbology has gets the settings of Code 39.
    EXPECT_EQ(SymbologySettings(200), SymbologySettings(kSymCode39));
}

TEST(SymbolOptions, ReadFromTheRatioText)
{
    // An option text is one letter, in either case, and up to two digits: A, L, M, Q, H stand for
    // levels 0 to 4, so "m7" reads as {2, 7}. Whatever doesn't fit entirely, such as a plain ratio
    // "2.5", a trailing x or a third digit, gives the defaults and not a partial result.
    const std::pair<const char*, TSymbolOptions> rows[] = {
        {"2.5", {}},       {"", {}},          {"A", {}},        {"Q", {3, 0}},
        {"m7", {2, 7}},    {"H40", {4, 40}},  {"A12", {0, 12}}, {"L1x", {}},
        {"X3", {}},        {"L123", {}},
    };
    for (const auto& [text, options] : rows) {
        SCOPED_TRACE(text);
        TBarCodeParams p = Params("1");
        p.Ratio.SetText(text);
        EXPECT_EQ(ReadSymbolOptions(p), options);
    }
    // What is written must read back the same, including the defaults and a size without a level,
    // {0, 30}.
    for (const TSymbolOptions o : {TSymbolOptions{}, {1, 0}, {4, 40}, {0, 30}}) {
        TBarCodeParams p = Params("1");
        WriteSymbolOptions(p, o);
        EXPECT_EQ(ReadSymbolOptions(p), o) << p.Ratio.Text();
    }
}

TEST(SymbolOptions, ChoicesOfTheDialog)
{
    // The position in the list is the stored value: entry 4 is level H, and size entry 40 is
    // version 40, whose side is 17 + 4 x 40 = 177 modules. Entry 0 is the one that fixes nothing,
    // hence 5 and 41 entries.
    const auto qrLevels = ErrorCorrectionChoices(kSymQrCode);
    ASSERT_EQ(qrLevels.size(), 5u);
    EXPECT_EQ(qrLevels[4].Caption, "H (30 %)");
    const auto qrSizes = SymbolSizeChoices(kSymQrCode);
    ASSERT_EQ(qrSizes.size(), 41u);
    EXPECT_EQ(qrSizes[40].Caption, "40 (177 x 177)");
    const auto dmSizes = SymbolSizeChoices(kSymDataMatrix);
    // Entry 0, then 24 square sizes ending with 144 x 144 at 24, then 6 rectangular ones ending
    // with 16 x 48 at 30.
    ASSERT_EQ(dmSizes.size(), 31u);
    EXPECT_EQ(dmSizes[24].Caption, "144 x 144");
    EXPECT_EQ(dmSizes[30].Caption, "16 x 48");
    // DataMatrix still gets a list with a single level, while symbologies without such options get
    // an empty one.
    EXPECT_EQ(ErrorCorrectionChoices(kSymDataMatrix).size(), 1u);
    EXPECT_TRUE(SymbolSizeChoices(kSymCode128).empty());
    EXPECT_TRUE(ErrorCorrectionChoices(kSymCode39).empty());
}

TEST(BarCodeRefusal, TheLibrarysMessageOrNothing)
{
    struct Row {
        const char* data;
        uint8_t symbology;
        const char* options;
        const char* message;  // a part of it; empty = accepted
    };
    // For EAN-13, 12 digits are enough and the check digit is worked out; a thirteenth must match
    // it, and for 590123412345 that is 7, so the 8 is refused. The 15 letters fit QR version 1 at
    // level L, which takes 25, but not at H, which takes 10. Empty data, UPC-A and the unknown
    // number 200 give no message.
    const Row rows[] = {
        {"590123412345", kSymEan13, "2.5", ""},
        {"59012341234A", kSymEan13, "2.5", "Invalid character in data"},
        {"5901234123458", kSymEan13, "2.5", "check digit"},
        {"12345", kSymEan13, "2.5", "EAN-13 needs 12 digits"},
        {"96385074", kSymEan8, "2.5", ""},
        {"963850", kSymEan8, "2.5", "EAN-8 needs 7 digits"},
        {"ABCDEFGHIJKLMNO", kSymQrCode, "H1", "too long"},
        {"ABCDEFGHIJKLMNO", kSymQrCode, "L1", ""},
        {"1234", kSymCodabar, "2.5", "Error "},
        {"any text", kSymCode128, "2.5", ""},
        {"", kSymEan13, "2.5", ""},
        {"ABC", kSymUpcA, "2.5", ""},
        {"ABC", 200, "2.5", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.data) + " / " + SymbologyName(r.symbology));
        TBarCodeParams p = Params(r.data, TSymbology(r.symbology));
        p.Ratio.SetText(r.options);
        const std::string message = BarCodeRefusal(r.symbology, p);
        // Acceptance means exactly an empty message; for a refusal only a part is compared, so the
        // rest of the wording may vary.
        if (*r.message == 0) {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_NE(message.find(r.message), std::string::npos) << message;
        }
    }
}

// Sizes in world units: the modules the table gives, the bars as tall as the own.
TEST(EncodeAddedSymbol, MeasuresInWorldUnitsWithoutQuietZone)
{
    const auto qr = EncodeAddedSymbol(kSymQrCode, "1", Params("1", TSymbology(kSymQrCode)));
    ASSERT_TRUE(qr.Ok());
    // One digit fits the smallest QR Code, 21 x 21 modules, at 20 units a module: 420 each way.
    EXPECT_DOUBLE_EQ(qr.Symbol.Width, 21 * 20.0);
    EXPECT_DOUBLE_EQ(qr.Symbol.Height, 21 * 20.0);

    TBarCodeParams p = Params("590123412345", TSymbology(kSymEan13));
    p.XScale.SetText("2");
    p.YScale.SetText("0.5");
    const auto ean = EncodeAddedSymbol(kSymEan13, "590123412345", p);
    ASSERT_TRUE(ean.Ok());
    // An EAN-13 is 95 modules wide from first to last bar. At an X scale of 2 a module takes 26
    // units, so the width is 2470; any quiet zone would make it larger.
    EXPECT_DOUBLE_EQ(ean.Symbol.Width, 95 * 26.0);
    double tallest = 0, left = 1e9;
    // Collects the tallest bar and the leftmost edge over all rectangles. A left edge of exactly 0
    // shows that no margin is included in the positions either.
    for (const auto& r : ean.Symbol.Rects) tallest = std::max(tallest, r.height), left = std::min(left, r.x);
    EXPECT_DOUBLE_EQ(left, 0.0);
    EXPECT_GE(tallest, 250.0);
    // The text under the bars includes the check digit 7, though only 12 digits were given.
    EXPECT_EQ(ean.Symbol.Text, "5901234123457");
}

} // namespace
} // namespace tabulon
