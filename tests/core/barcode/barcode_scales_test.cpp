/*
 * Checks how the scale texts of a bar code parameter block become numbers. X and Y scale are taken
 * from 0.5 to 3 and otherwise turn into 1; the ratio is taken from 2 to 3 and otherwise turns into
 * 2.5. The tests start from the block testing::Params builds, overwrite the texts and compare the
 * result with exact doubles.
 */
#include "core/barcode/barcode_scales.h"

#include <gtest/gtest.h>

#include "tests/core/barcode/barcode_test_support.h"

namespace tabulon {
namespace {

TEST(NormalizeBarCodeScales, OutOfRangeAndNonNumbersFallBack)
{
    struct Row { const char* text; double scale, ratio; const char* source; } rows[] = {
        {"1", 1.0, 2.5, "scale 1; ratio 1 is below 2"},
        {"0.4", 1.0, 2.5, "below 0.5"},
        {"0.5", 0.5, 2.5, "lower bound of the scales is valid"},
        {"3", 3.0, 3.0, "upper bound of both is valid"},
        {"3.5", 1.0, 2.5, "above 3"},
        {"2", 2.0, 2.0, "lower bound of the ratio is valid"},
        {"1.9", 1.9, 2.5, "ratio below 2"},
        {"2.75", 2.75, 2.75, "inside both ranges"},
        {"abc", 1.0, 2.5, "not a number counts as 0"},
        {"", 1.0, 2.5, "empty counts as 0"},
        {"  1.5", 1.5, 2.5, "leading blanks are skipped"},
        {"1.5x", 1.0, 2.5, "trailing garbage: not a number"},
        {"-2", 1.0, 2.5, "negative"},
    };
    for (const auto& r : rows) {
        TBarCodeParams p = testing::Params("1");
        // One text goes into all three fields, so a row tests both ranges at once: "1.9" is kept
        // as a scale but gives ratio 2.5.
        p.XScale.SetText(r.text);
        p.YScale.SetText(r.text);
        p.Ratio.SetText(r.text);
        const TBarCodeParams before = p;
        const TBarCodeScales s = NormalizeBarCodeScales(p);
        EXPECT_EQ(s.XScale, r.scale) << '"' << r.text << "\": " << r.source;
        EXPECT_EQ(s.YScale, r.scale) << '"' << r.text << "\": " << r.source;
        EXPECT_EQ(s.Ratio, r.ratio) << '"' << r.text << "\": " << r.source;
        EXPECT_EQ(p, before) << "the stored texts stay";
    }
}

TEST(NormalizeBarCodeScales, EachTextOnItsOwn)
{
    TBarCodeParams p = testing::Params("1");
    p.XScale.SetText("2");
    p.YScale.SetText("9");
    p.Ratio.SetText("2.2");
    EXPECT_EQ(NormalizeBarCodeScales(p), (TBarCodeScales{2.0, 1.0, 2.2}));
}

TEST(NormalizeBarCodeScales, FullFieldWithoutTerminator)
{
    TBarCodeParams p = testing::Params("1");
    p.XScale.SetText("2.000000");  // eight characters fill the field
    // The last byte is a digit, not a zero, so parsing has to stop at the field's end.
    EXPECT_EQ(p.XScale.bytes[7], '0');
    EXPECT_EQ(NormalizeBarCodeScales(p).XScale, 2.0);
}

} // namespace
} // namespace tabulon
