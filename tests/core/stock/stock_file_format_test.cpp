/*
 * Pins the text form of label stock definitions in both directions. ParseStockText turns text into
 * stocks plus a list of skipped definitions, while FormatStockLine and FormatStockText turn stocks
 * back into text. Most cases start from one sample stock and change a few fields, so a row shows
 * just what differs. Later tests join the two directions, requiring the same bytes after reading
 * and writing, and check how a roll is marked within the same thirteen numbers.
 */
#include "core/stock/stock_file_format.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/print/page_cells.h"
#include "core/stock/label_stock.h"

#include "support/label_stock_print.h"

namespace tabulon {
namespace {

// The example line of the written form, typed from the format's description.
const std::string kSampleLine =
    "E  1  2.625  1.000   3  10  0.000  0.000  0.125  0.000  0.500  0.188  0.000  0.000 "
    "Sample 30 per sheet\r\n";

// The same stock as kSampleLine. Fields not set here, such as FrameCurve, VertSpacing and the
// spares, must default to zero, or the comparison with the parsed line would fail.
TLabelSpec Sample()
{
    TLabelSpec s;
    s.Kind = 'E';
    s.TypeCode = 1;
    s.Width = 2.625;
    s.Height = 1.0;
    s.Columns = 3;
    s.Rows = 10;
    s.HorzSpacing = 0.125;
    s.TopMargin = 0.5;
    s.LeftMargin = 0.188;
    s.Name = "Sample 30 per sheet";
    return s;
}

// Takes the stock by value, so a change in one row can't leak into another. The plain function
// pointer accepts lambdas without captures, so the changes must use constants.
TLabelSpec With(TLabelSpec s, void (*change)(TLabelSpec&))
{
    change(s);
    return s;
}

struct ReadCase {
    const char* what;
    std::string text;
    std::vector<TLabelSpec> stocks;
    std::vector<int32_t> skippedLines;
};

TEST(StockFileFormat, ReadsDefinitionsCommentsAndStrayCharacters)
{
    // The thirteen numbers without tag or name, so a row can choose what comes before and after
    // them.
    const std::string numbers =
        " 1  2.625  1.000   3  10  0.000  0.000  0.125  0.000  0.500  0.188  0.000  0.000";
    // Twenty characters over the limit of 80. In its row a complete-looking D definition follows
    // on the same line and must vanish with the cut part, not become a second stock.
    const std::string longName(100, 'n');
    const ReadCase cases[] = {
        {"the example line", kSampleLine, {Sample()}, {}},
        {"tag D reads the same and keeps its letter", "D" + kSampleLine.substr(1),
         {With(Sample(), [](TLabelSpec& s) { s.Kind = 'D'; })}, {}},
        {"comments are skipped, tags inside them too",
         "C E 1 2 3 4 5 6 7 8 9 10 11 12 13 Not a stock\r\n" + kSampleLine + "C end\r\n",
         {Sample()}, {}},
        {"numbers run on over line ends",
         "E 1\r\n 2.625\r\n\r\n1.000 3 10 0 0\r\n0.125 0 0.5 0.188 0 0 Sample 30 per sheet\r\n",
         {Sample()}, {}},
        {"other characters where a tag belongs are skipped one at a time (tags are case-sensitive)",
         "\r\n  x#e\td 1 2 3\r\n" + kSampleLine,
         {Sample()}, {}},
        {"a name longer than 80 characters is cut, the rest of its line dropped",
         "E" + numbers + " " + longName + " D 1 2 3 4 5 6 7 8 9 10 11 12 13 x\r\n",
         {With(Sample(), [](TLabelSpec& s) { s.Name = std::string(80, 'n'); })}, {}},
        {"a line that ends right after the numbers has an empty name",
         "E" + numbers + "\r\n" + kSampleLine,
         {With(Sample(), [](TLabelSpec& s) { s.Name.clear(); }), Sample()}, {}},
        {"exactly one character separates the name", "E" + numbers + "\t  Sample\r\n",
         {With(Sample(), [](TLabelSpec& s) { s.Name = "  Sample"; })}, {}},
        {"line feeds alone end lines too", "E" + numbers + " A\nE" + numbers + " B\n",
         {With(Sample(), [](TLabelSpec& s) { s.Name = "A"; }),
          With(Sample(), [](TLabelSpec& s) { s.Name = "B"; })}, {}},
        {"signs, exponents and further decimals are numbers",
         "D -7 +2.6254 1e0 3 10 0 0 0.125 -0.5 0.5 0.188 0 0 x\r\n",
         {With(Sample(), [](TLabelSpec& s) {
             // Reading keeps the fourth decimal of 2.6254; rounding to three happens on writing.
             s.Kind = 'D'; s.TypeCode = -7; s.Width = 2.6254; s.VertSpacing = -0.5; s.Name = "x";
         })}, {}},
        {"a word among the numbers: the definition is skipped, the next line read",
         "E 1 2.625 one 3 10 0 0 0.125 0 0.5 0.188 0 0 Bad\r\n" + kSampleLine, {Sample()}, {1}},
        {"a decimal comma is not a number",
         "C note\r\nC note\r\nE 1 2,625 1 3 10 0 0 0.125 0 0.5 0.188 0 0 Bad\r\n" + kSampleLine,
         {Sample()}, {3}},
        {"a type code with decimals", "E 1.5 2.625 1 3 10 0 0 0.125 0 0.5 0.188 0 0 Bad\r\n",
         {}, {1}},
        {"a type code beyond 16 bits", "E 40000 2.625 1 3 10 0 0 0.125 0 0.5 0.188 0 0 Bad\r\n",
         {}, {1}},
        {"a definition cut short by the end of the file", kSampleLine + "E 1 2.625 1.0\r\n",
         {Sample()}, {2}},
        {"a thousand across is the most a definition may ask for",
         "E 1 2.625 1 1000 10 0 0 0.125 0 0.5 0.188 0 0 Sample 30 per sheet\r\n"
         "E 1 2.625 1 3 1001 0 0 0.125 0 0.5 0.188 0 0 Too many\r\n"
         "E 1 2.625 1 -1 10 0 0 0.125 0 0.5 0.188 0 0 Negative\r\n",
         {With(Sample(), [](TLabelSpec& s) { s.Columns = 1000; })}, {2, 3}},
        {"an empty file", "", {}, {}},
    };
    for (const auto& c : cases) {
        // A bad definition does not stop the reading: good ones around it still arrive in Stocks,
        // in file order.
        const TStockText got = ParseStockText(c.text);
        EXPECT_EQ(got.Stocks, c.stocks) << c.what;
        std::vector<int32_t> lines;
        // Lines alone are compared here; the reasons have their own test below.
        for (const auto& p : got.Skipped) lines.push_back(p.Line);
        EXPECT_EQ(lines, c.skippedLines) << c.what;
    }
}

TEST(StockFileFormat, SkippedDefinitionsSayWhy)
{
    // One definition for each kind of refusal shown: a word in place of a number, a count above
    // 1000, and too few numbers. The last one must end the text, because numbers may continue on
    // following lines and a further definition would be read as part of it.
    const TStockText got = ParseStockText(
        "E 1 2.625 one 3 10 0 0 0.125 0 0.5 0.188 0 0 Bad\r\n"
        "E 1 2.625 1 3 1001 0 0 0.125 0 0.5 0.188 0 0 Bad\r\n"
        "E 1 2.625\r\n");
    // Stops here on a wrong size, as the indexing below would run past the end.
    ASSERT_EQ(got.Skipped.size(), 3u);
    EXPECT_EQ(got.Skipped[0].Reason, "\"one\" is not a number");
    EXPECT_EQ(got.Skipped[1].Reason, "a count of 1001 labels across or down is out of range");
    EXPECT_EQ(got.Skipped[2].Reason, "the file ends before its last number");
}

struct WriteCase {
    const char* what;
    TLabelSpec stock;
    std::string line;
};

TEST(StockFileFormat, WritesTheExactForm)
{
    // Numbers are padded to fixed columns, and one too wide pushes the rest to the right instead
    // of being cut. The last row drops 21 characters from the sample line, the 19 of its name plus
    // \r\n, and then appends the name with two blanks, one for \r and one for \n.
    const WriteCase cases[] = {
        {"the example line", Sample(), kSampleLine},
        {"more decimals are rounded to three; 3/16 becomes 0.188",
         With(Sample(), [](TLabelSpec& s) { s.LeftMargin = 0.1875; s.Width = 2.62549; }),
         "E  1  2.625  1.000   3  10  0.000  0.000  0.125  0.000  0.500  0.188  0.000  0.000 "
         "Sample 30 per sheet\r\n"},
        {"counts are rounded, halves to the even neighbour",
         With(Sample(), [](TLabelSpec& s) { s.Columns = 2.5; s.Rows = 3.5; }),
         "E  1  2.625  1.000   2   4  0.000  0.000  0.125  0.000  0.500  0.188  0.000  0.000 "
         "Sample 30 per sheet\r\n"},
        {"values wider than their columns are written in full",
         With(Sample(), [](TLabelSpec& s) {
             // Width 123.4567 becomes 123.457, and 1000 takes four places where the sample's 3 is
             // padded to three.
             s.TypeCode = -123; s.Width = 123.4567; s.Columns = 1000; s.Spare2 = -10.25;
         }),
         "E -123 123.457  1.000 1000  10  0.000  0.000  0.125  0.000  0.500  0.188  0.000 -10.250 "
         "Sample 30 per sheet\r\n"},
        {"every spare and the corner curve in its place",
         With(Sample(), [](TLabelSpec& s) {
             // Different values show the order after the two counts: FrameCurve, Spare3,
             // HorzSpacing, VertSpacing, TopMargin, LeftMargin, Spare1, Spare2. Swapping two of
             // the changed fields would alter the line.
             s.FrameCurve = 0.25; s.Spare3 = 1; s.VertSpacing = 0.063; s.Spare1 = 2; s.Spare2 = 3;
         }),
         "E  1  2.625  1.000   3  10  0.250  1.000  0.125  0.063  0.500  0.188  2.000  3.000 "
         "Sample 30 per sheet\r\n"},
        {"a value that rounds to zero is written without a sign",
         With(Sample(), [](TLabelSpec& s) { s.Spare1 = -0.0004; s.VertSpacing = -0.0; }),
         kSampleLine},
        {"a tag other than D or E is written as D, so the line stays a definition",
         With(Sample(), [](TLabelSpec& s) { s.Kind = 'C'; }),
         "D" + kSampleLine.substr(1)},
        {"line ends in a name become blanks, so the line stays one",
         With(Sample(), [](TLabelSpec& s) { s.Name = "Two\r\nlines"; }),
         kSampleLine.substr(0, kSampleLine.size() - 21) + "Two  lines\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatStockLine(c.stock), c.line) << c.what;
}

TEST(StockFileFormat, WrittenFileReadsBackToTheSameBytes)
{
    // The text must already be in the exact written form, or the byte comparison would fail for
    // layout alone. It covers a negative type code, name bytes above 127, counts of zero, and an
    // empty name, whose line still ends with the separating blank.
    const std::string text = kSampleLine +
        "D 12  8.500 11.000   1   1  0.000  0.000  0.000  0.000  0.000  0.000  0.000  0.000 Full\r\n"
        "E -3  0.750  0.750   9  12  0.750  1.250  0.125  0.125  0.312  0.375  9.999 -1.000 "
        "Caf\xE9 labels \x80 5\r\n"
        "D  0  1.000  1.000   0   0  0.000  0.000  0.000  0.000  0.000  0.000  0.000  0.000 \r\n";
    const TStockText read = ParseStockText(text);
    ASSERT_EQ(read.Stocks.size(), 4u);
    EXPECT_TRUE(read.Skipped.empty());
    EXPECT_EQ(read.Stocks[2].Name, "Caf\xE9 labels \x80 5");
    EXPECT_EQ(read.Stocks[3].Name, "");
    EXPECT_EQ(FormatStockText(read.Stocks), text);
    // Compares values as well as bytes, so a field lost equally in both directions is not the only
    // thing ruled out by the text.
    EXPECT_EQ(ParseStockText(FormatStockText(read.Stocks)).Stocks, read.Stocks);
}

TEST(StockFileFormat, ARollIsMarkedInSpare3AndSheetsKeepTheirBytes)
{
    // The mark is exactly -1 in Spare3, the seventh number. The near misses must stay sheets:
    // 1.250 and -0.500 in Spare3, and -1.000 in Spare2, the last number.
    const struct {
        const char* line;
        bool roll;
    } cases[] = {
        {"D  1  2.625  1.000   3  10  0.125  0.000  0.125  0.000  0.500  0.188  0.000  0.000 Sheet", false},
        {"E  2  2.625  1.000   3  10  0.125  1.250  0.125  0.000  0.500  0.188  0.000  0.000 Sheet", false},
        {"D  3  2.625  1.000   3  10  0.125 -0.500  0.125  0.000  0.500  0.188  0.000 -1.000 Sheet", false},
        {"D 50  4.000  6.000   1   1  0.000 -1.000  0.000  0.125  0.000  0.000  0.000  0.000 Roll 4 x 6", true},
    };
    for (const auto& c : cases) {
        const TStockText read = ParseStockText(std::string(c.line) + "\r\n");
        ASSERT_EQ(read.Stocks.size(), 1u) << c.line;
        TLabelSpec s = read.Stocks[0];
        EXPECT_EQ(IsContinuous(s), c.roll) << c.line;
        // A sheet has 3 columns by 10 rows, so 30 cells; the roll's line has 1 by 1.
        EXPECT_EQ(PageCellsOf(s).Count(), c.roll ? 1 : 30) << c.line;
        EXPECT_EQ(FormatStockLine(s), std::string(c.line) + "\r\n");
        // Turning a sheet's roll choice off changes none of its bytes.
        if (!c.roll) {
            // Spare3 may hold some other value on a sheet, such as 1.250, so switching off must
            // not simply zero it.
            SetContinuous(s, false);
            EXPECT_EQ(FormatStockLine(s), std::string(c.line) + "\r\n");
        }
    }

    // On: the mark and one column; off again: a plain sheet of one column.
    TLabelSpec s = ParseStockText(std::string(cases[0].line)).Stocks.at(0);
    // The previous column count is not remembered: 3 becomes 1 here and is still 1 after switching
    // off, while the 10 rows stay. The line parsed above has no line end, so the end of the text
    // closes its name.
    SetContinuous(s, true);
    EXPECT_EQ(FormatStockLine(s),
              "D  1  2.625  1.000   1  10  0.125 -1.000  0.125  0.000  0.500  0.188  0.000  0.000 Sheet\r\n");
    // The mark has to survive writing and reading, since the text has no separate field for it.
    EXPECT_TRUE(IsContinuous(ParseStockText(FormatStockLine(s)).Stocks.at(0)));
    // The page is as wide as the label: neither the 0.125 horizontal spacing nor the 0.188 left
    // margin is added. Its height is 1.0 plus a vertical gap of 0, and for the roll further down
    // 6.0 plus 0.125.
    EXPECT_DOUBLE_EQ(RollPageWidth(s), 2.625);
    EXPECT_DOUBLE_EQ(RollPageHeight(s), 1.0);
    SetContinuous(s, false);
    EXPECT_EQ(FormatStockLine(s),
              "D  1  2.625  1.000   1  10  0.125  0.000  0.125  0.000  0.500  0.188  0.000  0.000 Sheet\r\n");
    // The page of a roll's label takes the gap after it.
    EXPECT_DOUBLE_EQ(RollPageHeight(ParseStockText(std::string(cases[3].line)).Stocks.at(0)), 6.125);
}

} // namespace
} // namespace tabulon
