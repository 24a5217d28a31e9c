/*
 * Checks the mod-10 digit that AppendMod10CheckDigit puts behind a text. Weights 3 and 1 alternate
 * from the rightmost character, and the digit lifts the sum to a multiple of ten. WithCheck runs
 * one text through it and returns the whole result.
 */
#include "core/barcode/check_digit.h"

#include <gtest/gtest.h>

#include "tests/core/barcode/barcode_test_support.h"

namespace tabulon {
namespace {

std::string WithCheck(const char* digits, uint16_t checkDigit = 1)
{
    TBarCodeParams p = testing::Params(digits);
    p.CheckDigit = checkDigit;
    TBarCodeText text;
    text.Append(digits);
    AppendMod10CheckDigit(text, p);
    return std::string(text.View());
}

TEST(Mod10CheckDigit, PublishedExamplesAndHandCalculations)
{
    // Characters count as their code minus '0', with no test for digits, and the remainder keeps
    // the sign of the sum. A negative sum therefore gives a value above 10 and a character past
    // '9'.
    struct Row { const char* text; const char* expected; const char* source; } rows[] = {
        {"03600029145", "036000291452", "UPC-A worked example: weighted sum 58"},
        {"12345", "123457", "3x(1+3+5) + (2+4) = 33"},
        {"400638133393", "4006381333931", "EAN-13 4006381333931: even length, rightmost x3"},
        {"9638507", "96385074", "EAN-8 96385074: 27 + 6 + 9 + 8 + 15 + 0 + 21 = 86"},
        {"1234", "12348", "1 + 3x2 + 3 + 3x4 = 22"},
        {"0", "00", "sum 0: c = 10 becomes 0"},
        {"5", "55", "3x5 = 15 -> 5"},
        {"", "0", "an empty text sums to 0"},
        {"A", "A9", "'A' counts 17: 51 -> 9"},
        {" ", " B", "' ' counts -16: 3x-16 = -48, remainder -8, c = 18 -> '0' + 18"},
    };
    for (const auto& r : rows) EXPECT_EQ(WithCheck(r.text), r.expected) << r.source;
}

TEST(Mod10CheckDigit, NothingWhenTheFieldIsZero)
{
    EXPECT_EQ(WithCheck("12345", 0), "12345");
    EXPECT_EQ(WithCheck("12345", 2), "123457") << "any non-zero value is on";
}

} // namespace
} // namespace tabulon
