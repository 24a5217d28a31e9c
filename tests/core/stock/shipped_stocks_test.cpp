// The stock list the program ships: every definition reads, every sheet's labels fit on its
// paper, and entry 0 is the sheet the program starts with.
#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/base/rounding.h"
#include "core/commands/stock_file.h"
#include "support/label_stock_print.h"

namespace tabulon {
namespace {

// TABULON_DATA_DIR must be a string defined when the test is compiled.
const std::string kShippedFile = std::string(TABULON_DATA_DIR) + "/LBSPECS.DAT";

// The ending is matched against the stock's name, which is the only place the paper size is
// stated.
struct Paper {
    const char* nameEnding;
    double width, height;  // inches
};

// Letter 8.5 x 11 in; A4 210 x 297 mm.
constexpr Paper kPapers[] = {
    {" per Letter sheet", 8.5, 11.0},
    {" per A4 sheet", 210 / 25.4, 297 / 25.4},
};

bool EndsWith(const std::string& s, const std::string& end)
{
    // The size test must come first: for a shorter name the subtraction would wrap around and
    // compare would throw.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST(ShippedStocks, ReadWithoutComplaintAndEntryZeroIsTheStartingSheet)
{
    const auto text = ReadStockFile(kShippedFile);
    ASSERT_TRUE(text.has_value()) << kShippedFile;
    EXPECT_TRUE(text->Skipped.empty());
    // A lower bound, so stocks can be added without touching the test.
    ASSERT_GE(text->Stocks.size(), 41u);
    // Changing either DefaultLabelSpec or the file's first entry means changing the other.
    EXPECT_EQ(text->Stocks[0], DefaultLabelSpec());
}

TEST(ShippedStocks, EverySheetFitsItsPaper)
{
    const auto text = ReadStockFile(kShippedFile);
    ASSERT_TRUE(text.has_value());
    std::set<std::string> names;
    for (const auto& s : text->Stocks) {
        SCOPED_TRACE(s.Name);
        EXPECT_TRUE(names.insert(s.Name).second) << "names are unique";
        EXPECT_LE(s.Name.size(), kStockNameMax);
        const Paper* paper = nullptr;
        for (const auto& p : kPapers) {
            if (EndsWith(s.Name, p.nameEnding)) paper = &p;
        }
        // Stops the test here, since the paper is dereferenced below.
        ASSERT_NE(paper, nullptr) << "the name says the paper";

        // A count must equal its own rounding, which means a whole number.
        const double across = RoundHalfEven(s.Columns), down = RoundHalfEven(s.Rows);
        EXPECT_EQ(across, s.Columns);
        EXPECT_EQ(down, s.Rows);
        EXPECT_GE(across, 1);
        EXPECT_GE(down, 1);
        EXPECT_GT(s.Width, 0);
        EXPECT_GT(s.Height, 0);
        for (double v : {s.HorzSpacing, s.VertSpacing, s.TopMargin, s.LeftMargin, s.FrameCurve}) {
            EXPECT_GE(v, 0);
        }
        EXPECT_LE(s.FrameCurve, std::min(s.Width, s.Height));
        // There is one gap fewer than labels. For the starting sheet: 0.188 + 3 x 2.625 + 2 x
        // 0.125 = 8.313, within 8.5.
        const double right = s.LeftMargin + across * s.Width + (across - 1) * s.HorzSpacing;
        const double bottom = s.TopMargin + down * s.Height + (down - 1) * s.VertSpacing;
        // The small allowance absorbs floating-point error in the sums and in the converted A4
        // sizes.
        EXPECT_LE(right, paper->width + 1e-9);
        EXPECT_LE(bottom, paper->height + 1e-9);
    }
}

TEST(ShippedStocks, FileIsInTheWrittenForm)
{
    // Saving the list gives the file back, less its comment lines.
    const auto text = ReadStockFile(kShippedFile);
    ASSERT_TRUE(text.has_value());
    // Binary mode keeps the carriage returns; getline drops only the line feed, which is added
    // back below.
    std::ifstream in(kShippedFile, std::ios::binary);
    std::string definitions, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != 'C') definitions += line + "\n";
    }
    EXPECT_EQ(FormatStockText(text->Stocks), definitions);
}

} // namespace
} // namespace tabulon
