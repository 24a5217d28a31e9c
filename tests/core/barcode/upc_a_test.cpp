/*
 * Checks the UPC-A encoder by turning its steps into a string of modules, 1 for bar and 0 for
 * space, and comparing that with a symbol composed from the digit tables in this test. Eleven
 * characters go in; the encoder adds the check digit, and six characters stand on each side of the
 * centre pattern. Further tests cover the longer guard bars, the scales, the settings that have no
 * effect, and data that is not all digits.
 */
#include "core/barcode/upc_a.h"

#include <gtest/gtest.h>

#include "tests/core/barcode/barcode_test_support.h"

namespace tabulon {
namespace {

using testing::Modules;
using testing::Params;

constexpr double kModule = 13.0;

// ISO/IEC 15420 number set A (left half) and C (right half), in module notation.
const char* const kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
// Each entry is the one above in set A with bars and spaces exchanged: 0 is 0001101 on the left
// and 1110010 on the right. Both take seven modules.
const char* const kSetC[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                               "1001110", "1010000", "1000100", "1001000", "1110100"};

// The symbol of twelve digits as the standard composes it.
std::string StandardModules(const std::string& digits)
{
    // The parts add up to 3 + 42 + 5 + 42 + 3 = 95 modules. The argument needs twelve digits,
    // since each character indexes a table.
    std::string s = "101";
    for (size_t i = 0; i < 6; ++i) s += kSetA[digits[i] - '0'];
    s += "01010";
    for (size_t i = 6; i < 12; ++i) s += kSetC[digits[i] - '0'];
    return s + "101";
}

TBarPattern Encode(const TBarCodeParams& p, TBarCodeText& text)
{
    TBarPattern pattern;
    EncodeUpcA(p, pattern, text);
    return pattern;
}

double TotalAdvance(const TBarPattern& p)
{
    double x = 0;
    for (const auto& s : p) x += s.advance;
    return x;
}

TEST(UpcA, SymbolsMatchTheStandardsNumberSets)
{
    struct Row { const char* data; const char* text; const char* source; } rows[] = {
        {"03600029145", "036000291452", "check digit 2: the worked example (sum 58)"},
        {"01234567890", "012345678905", "3 x (0+2+4+6+8+0) + (1+3+5+7+9) = 85 -> 5"},
        {"99999999999", "999999999993", "3x54 + 45 = 207 -> 3"},
    };
    for (const auto& r : rows) {
        TBarCodeText text;
        const TBarPattern p = Encode(Params(r.data, kSymUpcA), text);
        EXPECT_EQ(text.View(), r.text) << r.source;
        EXPECT_EQ(Modules(p, kModule), StandardModules(r.text)) << r.source;
        // Modules rounds every step to whole modules, so a slightly wrong width could pass the
        // comparison above; the exact sum, 95 x 13 = 1235, would show it.
        EXPECT_EQ(TotalAdvance(p), 95 * kModule) << "95 modules";
        EXPECT_EQ(p.BarCount(), 30u) << "2 x 3 guard bars + 2 per digit";
    }
}

TEST(UpcA, GuardBarsReachFivePercentPastBothEndsOfTheDigitBars)
{
    TBarCodeText text;
    const TBarPattern p = Encode(Params("03600029145", kSymUpcA), text);
    size_t guards = 0, digitBars = 0;
    for (const auto& s : p) {
        if (!s.IsBar()) continue;
        // Depth tells the two kinds of bar apart: a guard bar gains 25 at one end through its
        // height and 25 at the other through its depth, while a digit bar has depth 0.
        if (s.depth > 0) {
            ++guards;
            EXPECT_EQ(s.height, 525.0) << "1.05 x 500";
            EXPECT_EQ(s.depth, 25.0) << "0.05 x 500";
            EXPECT_EQ(s.width, kModule);
        } else {
            ++digitBars;
            EXPECT_EQ(s.height, 500.0);
        }
    }
    // Two bars in each of the three guard patterns, and two in each of the twelve digits.
    EXPECT_EQ(guards, 6u);
    EXPECT_EQ(digitBars, 24u);
}

TEST(UpcA, CheckDigitIsAlwaysAddedAndOtherBoxesDoNotApply)
{
    TBarCodeParams p = Params("03600029145", kSymUpcA);
    TBarCodeText text;
    const TBarPattern standard = Encode(p, text);
    p.CheckDigit = 0;
    p.StartStop = 0;
    p.Ratio.SetText("3");
    EXPECT_EQ(Encode(p, text).Steps, standard.Steps);
    // The text object has been filled twice by now; twelve characters show that encoding replaces
    // the old content instead of adding to it.
    EXPECT_EQ(text.View(), "036000291452");
}

TEST(UpcA, ScalesSetModuleAndHeight)
{
    TBarCodeParams p = Params("03600029145", kSymUpcA);
    p.XScale.SetText("2");
    p.YScale.SetText("0.5");
    TBarCodeText text;
    const TBarPattern pat = Encode(p, text);
    EXPECT_EQ(TotalAdvance(pat), 95 * 26.0) << "module 13 x 2";
    // The first step is a guard bar, so it measures 262.5 and not the 250 of a digit bar.
    EXPECT_EQ(pat.Steps[0].height, 1.05 * 250.0);
    EXPECT_EQ(Modules(pat, 26.0), StandardModules("036000291452"));
}

TEST(UpcA, NonDigitDrawsNothingAndTakesNoRoom)
{
    // A re-edited object's data is not length-checked. '-' (position 5, weight 1) enters the
    // sum as 45 - 48 = -3: 3 x (0 + 6 + 0 + 2 + 1 + 5) + (3 + 0 - 3 + 9 + 4) = 55 -> 5.
    TBarCodeText text;
    const TBarPattern p = Encode(Params("03600-29145", kSymUpcA), text);
    EXPECT_EQ(text.View(), "03600-291455");
    // The dash would have taken seven modules; without them the symbol is 88 x 13 = 1144 wide,
    // while the text keeps the dash.
    EXPECT_EQ(TotalAdvance(p), (95 - 7) * kModule);
    // The centre pattern still comes before the seventh character, whatever it is.
    EXPECT_EQ(Modules(p, kModule), std::string("101") + kSetA[0] + kSetA[3] + kSetA[6] + kSetA[0] +
                                       kSetA[0] + "01010" + kSetC[2] + kSetC[9] + kSetC[1] +
                                       kSetC[4] + kSetC[5] + kSetC[5] + "101");
}

} // namespace
} // namespace tabulon
