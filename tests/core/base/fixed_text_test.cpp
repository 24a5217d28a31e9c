/*
 * Checks text in fixed-size byte fields and the reading of numbers from typed text. The field
 * tests write and read arrays whose spare bytes hold junk, so a read past the terminator or a
 * missed zero shows up. The number tests run tables through the parsers: malformed text counts as
 * 0, and values out of range go to infinity, zero or the nearest 32-bit limit. The last test
 * repeats two readings under a decimal-comma locale and then puts the old locale back.
 */
#include "core/base/fixed_text.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(FixedText, ReadStopsAtTheTerminatorOrTheFieldsEnd)
{
    // The z bytes after the terminator would appear in the result if reading went by the field
    // size alone.
    const std::array<uint8_t, 6> terminated{'a', 'b', 0, 'z', 'z', 0};
    EXPECT_EQ(ReadFixedText(terminated.data(), terminated.size()), "ab");
    const std::array<uint8_t, 4> full{'w', 'x', 'y', 'z'};  // no terminator: ends with the field
    EXPECT_EQ(ReadFixedText(full.data(), full.size()), "wxyz");
    const std::array<uint8_t, 3> empty{0, 'q', 'q'};
    EXPECT_EQ(ReadFixedText(empty.data(), empty.size()), "");
}

TEST(FixedText, WriteCutsToTheFieldAndZeroFillsTheRest)
{
    std::array<uint8_t, 5> field;
    // Filled with a non-zero byte so that the three zeros expected after "ab" must have been
    // written by the call.
    field.fill(0xEE);
    WriteFixedText(field.data(), field.size(), "ab");
    EXPECT_EQ(field, (std::array<uint8_t, 5>{'a', 'b', 0, 0, 0}));
    // Seven characters into five bytes: the field is filled to its end with no terminator, and
    // ReadFixedText still gets "abcde" back because the size bounds it.
    WriteFixedText(field.data(), field.size(), "abcdefg");
    EXPECT_EQ(field, (std::array<uint8_t, 5>{'a', 'b', 'c', 'd', 'e'}));
    EXPECT_EQ(ReadFixedText(field.data(), field.size()), "abcde");
}

TEST(FixedText, RealsTypedAsText)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"2.5", true, 2.5},       {"  0.1 ", true, 0.1},  {"+10", true, 10.0},
        {"-3.25", true, -3.25},   {".5", true, 0.5},      {"7.", true, 7.0},
        {"1e3", true, 1000.0},    {"2E-2", true, 0.02},   {"1e", false, 0.0},
        {"", false, 0.0},         {"   ", false, 0.0},    {"abc", false, 0.0},
        {"2x", false, 0.0},       {"1 2", false, 0.0},    {"-", false, 0.0},
        {"1,5", false, 0.0},      {".", false, 0.0},
    };
    for (const auto& c : cases) {
        // A value that no case expects, so a success that leaves v untouched fails the comparison.
        double v = -99.0;
        EXPECT_EQ(TryParseRealText(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
        // Rejected texts carry 0.0 in the table because ParseRealText has no failure result and
        // gives 0 for them.
        EXPECT_DOUBLE_EQ(ParseRealText(c.text), c.value) << c.text;
    }
}

TEST(FixedText, RealsOutOfTheDoubleRangeOverflowOrUnderflow)
{
    EXPECT_EQ(ParseRealText("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseRealText("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseRealText("1e-999"), 0.0);
    // This is 1e-404, far below the smallest positive double of about 4.9e-324.
    EXPECT_EQ(ParseRealText("0.0001e-400"), 0.0);
}

TEST(FixedText, WholeNumbersTypedAsText)
{
    struct Case {
        const char* text;
        // Text that is not a whole number gives 0, so "6.5" is neither cut to 6 nor rounded to 7.
        int32_t value;
    } cases[] = {
        {"42", 42},      {"  -7 ", -7},   {"+3", 3},        {"6.5", 0},
        {"12a", 0},      {"", 0},         {"0", 0},         {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseIntText(c.text), c.value) << '"' << c.text << '"';
}

// The desktop program runs under the user's locale; a decimal comma locale must not change
// how "2.5" is read.
TEST(FixedText, ReadingIgnoresTheLocalesDecimalSeparator)
{
    // Copied into a string because later setlocale calls may overwrite the buffer the pointer
    // refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR"};
    bool set = false;
    for (const char* n : names) {
        if (std::setlocale(LC_NUMERIC, n)) { set = true; break; }
    }
    if (!set) GTEST_SKIP() << "no decimal-comma locale installed";
    const double v = ParseRealText("2.5");
    const double w = ParseRealText("1,5");
    // The locale is process-wide, so it is restored before the results are checked and before
    // other tests run.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(v, 2.5);
    EXPECT_EQ(w, 0.0);
}

} // namespace
} // namespace tabulon
