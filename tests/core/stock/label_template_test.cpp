/*
 * Covers the conversion of label templates into stock definitions. Length texts become inches and
 * paper names become numeric codes. ConvertTemplates then sorts whole templates into stocks it can
 * express and skipped entries that carry a reason.
 */
#include <gtest/gtest.h>

#include "core/stock/label_template.h"

namespace tabulon {
namespace {

TEST(LabelTemplate, LengthsInEachUnit)
{
    const std::pair<const char*, double> rows[] = {
        {"2.625in", 2.625}, {"25.4mm", 1.0}, {"2.54cm", 1.0}, {"72pt", 1.0}, {"6pc", 1.0},
        {"36", 0.5},        {" 1in ", 1.0},  {"-0.5in", -0.5},
    };
    // A bare number counts as points, so 36 is 36/72 = 0.5 in; blanks around the text and a minus
    // sign are accepted.
    for (const auto& [text, inches] : rows) {
        SCOPED_TRACE(text);
        const auto v = ParseTemplateLength(text);
        ASSERT_TRUE(v);
        EXPECT_NEAR(*v, inches, 1e-12);
    }
    // The whole text must be a finite number with a known unit, so a unit alone, a blank before
    // the unit and "nan" all fail.
    for (const char* bad : {"", "in", "1 inch", "1ft", "abc", "1,5mm", "nan"}) {
        EXPECT_FALSE(ParseTemplateLength(bad)) << bad;
    }
}

TEST(LabelTemplate, PaperCodes)
{
    EXPECT_EQ(TemplatePaperCode("US-Letter"), 1);
    EXPECT_EQ(TemplatePaperCode("US-Legal"), 5);
    EXPECT_EQ(TemplatePaperCode("A4"), 9);
    EXPECT_EQ(TemplatePaperCode("A5"), 11);
    EXPECT_EQ(TemplatePaperCode("Other"), 256);
    EXPECT_EQ(TemplatePaperCode("roll"), 256);
}

// Templates the stock list cannot hold are named with the reason, not guessed.
TEST(LabelTemplate, SkippedWithTheirReason)
{
    TLabelTemplate good{"B", "1", "A4", "Good", "", {"Label-rectangle"}, "1in", "1in", "", "",
                        {{"2", "2", "0.5in", "0.5in", "1.5in", "1.5in"}}};
    auto overlap = good;
    overlap.Part = "2";
    // A step of 0.5 in is less than the label width of 1 in, so neighbours would overlap.
    overlap.Layouts[0].Dx = "0.5in";
    auto ellipse = good;
    ellipse.Part = "3";
    ellipse.Shapes = {"Label-ellipse"};
    auto orphan = good;
    orphan.Part = "4";
    orphan.Equiv = "99";
    auto noLength = good;
    noLength.Part = "5";
    noLength.Width = "wide";
    const auto c = ConvertTemplates({good, overlap, ellipse, orphan, noLength}, {});
    ASSERT_EQ(c.Stocks.size(), 1u);
    EXPECT_EQ(c.Stocks[0].Name, "B 1 Good");
    // The stock holds the gap, not the step: 1.5 - 1 = 0.5.
    EXPECT_DOUBLE_EQ(c.Stocks[0].HorzSpacing, 0.5);
    ASSERT_EQ(c.Skipped.size(), 4u);
    // Skipped entries keep the input order, so each index here matches the order of the bad
    // templates above.
    EXPECT_EQ(c.Skipped[0].Reason, "labels that overlap");
    EXPECT_EQ(c.Skipped[1].Reason, "a Label-ellipse shape");
    EXPECT_EQ(c.Skipped[2].Reason, "its equivalent 99 is not in the file");
    EXPECT_EQ(c.Skipped[3].Reason, "the label size is no length");
}

} // namespace
} // namespace tabulon
