/*
 * Checks the way between a label stock and the texts of its edit fields, in both directions.
 * FormatStockFields makes one padded text per field, and ForControl finds a text by control id.
 * ParseStockField goes the other way: it reads one field's text into a stock, reports whether it
 * was taken and leaves the stock alone when it was not. The parse tests are driven by a table,
 * with Member picking out the value to compare.
 */
#include "core/stock/stock_fields.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(StockFields, FormatsTheActiveStock)
{
    TLabelSpec s = DefaultLabelSpec();
    s.FrameCurve = 10;
    s.Spare1 = 0.0004;
    s.Spare2 = 1.2345678;
    const TStockFieldTexts t = FormatStockFields(s);
    // Width and height are padded to six characters, the other measures to five and the counts to
    // three, all with three decimals except the counts.
    EXPECT_EQ(t.Width, " 2.625");
    EXPECT_EQ(t.Height, " 1.000");
    EXPECT_EQ(t.HorzSpacing, "0.125");
    EXPECT_EQ(t.VertSpacing, "0.000");
    EXPECT_EQ(t.TopMargin, "0.500");
    EXPECT_EQ(t.LeftMargin, "0.188");
    EXPECT_EQ(t.Spare1, "0.000");
    EXPECT_EQ(t.Spare2, "1.235");
    EXPECT_EQ(t.FrameCurve, "10.000") << "wider than 5: written in full";
    EXPECT_EQ(t.Columns, "  3");
    EXPECT_EQ(t.Rows, " 10");
    EXPECT_EQ(t.Name, s.Name);

    // Padding is a minimum: 100.000 takes seven characters and is not cut.
    s.Width = 100;
    s.Columns = 2.5;
    s.Rows = 100;
    const TStockFieldTexts u = FormatStockFields(s);
    EXPECT_EQ(u.Width, "100.000");
    EXPECT_EQ(u.Columns, "  2") << "rounded, halves to even";
    EXPECT_EQ(u.Rows, "100");
}

TEST(StockFields, TextsByControlId)
{
    const TStockFieldTexts t = FormatStockFields(DefaultLabelSpec());
    EXPECT_EQ(t.ForControl(kStockFieldWidth), &t.Width);
    EXPECT_EQ(t.ForControl(kStockFieldLeftMargin), &t.LeftMargin);
    EXPECT_EQ(t.ForControl(kStockFieldRows), &t.Rows);
    EXPECT_EQ(t.ForControl(kStockFieldName), &t.Name);
    // An id that belongs to no field gives a null pointer, so callers must test the result.
    EXPECT_EQ(t.ForControl(109), nullptr);
}

// One text typed into one field of a fresh default stock.
struct ParseCase {
    int32_t id;
    const char* text;
    bool taken;
    double value;  // of the field's member afterwards (when not taken: its old value)
};

// A new number field needs a case here and in the restoring switch below; otherwise its rows would
// compare against -1.
double Member(const TLabelSpec& s, int32_t id)
{
    switch (id) {
    case kStockFieldWidth: return s.Width;
    case kStockFieldHeight: return s.Height;
    case kStockFieldHorzSpacing: return s.HorzSpacing;
    case kStockFieldVertSpacing: return s.VertSpacing;
    case kStockFieldTopMargin: return s.TopMargin;
    case kStockFieldLeftMargin: return s.LeftMargin;
    case kStockFieldFrameCurve: return s.FrameCurve;
    case kStockFieldColumns: return s.Columns;
    case kStockFieldRows: return s.Rows;
    default: return -1;
    }
}

TEST(StockFields, ParseKeepsTheRangeOfEachField)
{
    // Starting values: 2.625 x 1, gaps 0.125/0, margins 0.5/0.188, curve 0.125, 3 x 10.
    const ParseCase cases[] = {
        {kStockFieldWidth, "0.05", false, 2.625},
        {kStockFieldWidth, "0.1", true, 0.1},
        {kStockFieldWidth, "100", true, 100},
        {kStockFieldWidth, "100.01", false, 2.625},
        {kStockFieldWidth, " 3.000", true, 3},
        {kStockFieldWidth, "3.5 ", true, 3.5},
        {kStockFieldWidth, "1e1", true, 10},
        {kStockFieldWidth, "abc", false, 2.625},
        {kStockFieldWidth, "", false, 2.625},
        {kStockFieldWidth, "2,5", false, 2.625},
        {kStockFieldWidth, "2.5in", false, 2.625},
        {kStockFieldHeight, "0.1", true, 0.1},
        {kStockFieldHeight, "0.099", false, 1},
        {kStockFieldHeight, "100.0", true, 100},
        {kStockFieldHorzSpacing, "0", true, 0},
        {kStockFieldHorzSpacing, "10", true, 10},
        {kStockFieldHorzSpacing, "10.001", false, 0.125},
        {kStockFieldVertSpacing, "-0.001", false, 0},
        {kStockFieldVertSpacing, "0.25", true, 0.25},
        {kStockFieldTopMargin, "10", true, 10},
        {kStockFieldTopMargin, "11", false, 0.5},
        {kStockFieldLeftMargin, "0", true, 0},
        {kStockFieldLeftMargin, "-1", false, 0.188},
        {kStockFieldFrameCurve, "10", true, 10},
        {kStockFieldFrameCurve, "10.5", false, 0.125},
        {kStockFieldColumns, "0", true, 0},
        {kStockFieldColumns, "10", true, 10},
        {kStockFieldColumns, "11", false, 3},
        {kStockFieldColumns, "2.5", true, 2.5},
        {kStockFieldRows, "0", true, 0},
        {kStockFieldRows, "100", true, 100},
        {kStockFieldRows, "101", false, 10},
    };
    // The rows show these ranges: 0.1 to 100 for width and height, 0 to 10 for gaps, margins,
    // curve and columns, 0 to 100 for rows. A count with a fraction, such as 2.5 columns, is
    // stored unrounded.
    for (const auto& c : cases) {
        // Each row starts from the defaults, so an accepted value cannot leak into the next row.
        TLabelSpec s = DefaultLabelSpec();
        const TLabelSpec before = s;
        EXPECT_EQ(ParseStockField(s, c.id, c.text), c.taken) << c.id << " \"" << c.text << "\"";
        EXPECT_EQ(Member(s, c.id), c.value) << c.id << " \"" << c.text << "\"";
        // Nothing but the field's own member moves.
        TLabelSpec restored = s;
        // Puts the old value back into the one field that may change; any difference left in the
        // comparison below is then a side effect.
        switch (c.id) {
        case kStockFieldWidth: restored.Width = before.Width; break;
        case kStockFieldHeight: restored.Height = before.Height; break;
        case kStockFieldHorzSpacing: restored.HorzSpacing = before.HorzSpacing; break;
        case kStockFieldVertSpacing: restored.VertSpacing = before.VertSpacing; break;
        case kStockFieldTopMargin: restored.TopMargin = before.TopMargin; break;
        case kStockFieldLeftMargin: restored.LeftMargin = before.LeftMargin; break;
        case kStockFieldFrameCurve: restored.FrameCurve = before.FrameCurve; break;
        case kStockFieldColumns: restored.Columns = before.Columns; break;
        case kStockFieldRows: restored.Rows = before.Rows; break;
        }
        EXPECT_TRUE(restored == before) << c.id << " \"" << c.text << "\"";
    }
}

TEST(StockFields, ParseReadsFortyCharactersAndOnlyNumberFields)
{
    TLabelSpec s = DefaultLabelSpec();
    // The 4 and 39 blanks fill the 40 characters that are read. Were the 9 read as well, it would
    // be left over after the number.
    EXPECT_TRUE(ParseStockField(s, kStockFieldWidth, "4" + std::string(39, ' ') + "9"));
    EXPECT_EQ(s.Width, 4) << "the 41st character is past the field";
    // Here the digit is the 41st character, so only blanks are read; that is no number, and the 4
    // from before stays.
    EXPECT_FALSE(ParseStockField(s, kStockFieldWidth, std::string(40, ' ') + "5"));
    EXPECT_EQ(s.Width, 4);

    const TLabelSpec before = s;
    EXPECT_FALSE(ParseStockField(s, kStockFieldName, "5")) << "the name is read only on OK";
    EXPECT_FALSE(ParseStockField(s, 109, "5"));
    // Refused ids must leave the entire stock untouched, not just one member.
    EXPECT_TRUE(s == before);
}

} // namespace
} // namespace tabulon
