/*
 * Checks the POSTNET encoder, where the height of a bar carries the data and its width is
 * constant. A symbol is a tall frame bar, five bars per digit, five for a correction digit and a
 * closing frame bar. The tests write heights as T and s and compare them with patterns derived
 * from the weights.
 */
#include "core/barcode/postnet.h"

#include <gtest/gtest.h>

#include "tests/core/barcode/barcode_test_support.h"

namespace tabulon {
namespace {

using testing::Params;

// USPS Publication 25: the five bars of a digit weigh 7, 4, 2, 1, 0; a digit is its two tall
// bars' weights summed, 0 being 7 + 4 = 11.
std::string Digit(int d)
{
    // Tries the ten pairs of weights. Their sums all differ, so the first match is the only one: 7
    // is 7 + 0, tall bars first and last, TsssT.
    const int weights[5] = {7, 4, 2, 1, 0};
    const int target = d == 0 ? 11 : d;
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            if (weights[a] + weights[b] != target) continue;
            std::string s(5, 's');
            s[a] = s[b] = 'T';
            return s;
        }
    }
    return "?";
}

std::string Heights(const TBarPattern& p)
{
    std::string s;
    // Any height other than the two valid ones becomes '?', which no expected string contains.
    for (const auto& step : p) s += step.height == 125.0 ? 'T' : step.height == 50.0 ? 's' : '?';
    return s;
}

TBarPattern Encode(const TBarCodeParams& p, TBarCodeText& text)
{
    TBarPattern pattern;
    EncodePostnet(p, pattern, text);
    return pattern;
}

TEST(Postnet, BarsFollowTheDigitTable)
{
    struct Row { const char* data; int correction; const char* source; } rows[] = {
        {"12345", 5, "sum 15 -> 5; 1 + 25 + 5 + 1 = 32 bars"},
        {"55", 0, "sum 10 is a multiple of ten -> 0"},
        {"0123456789", 5, "sum 45 -> 5"},
        {"1-2", 7, "the dash is skipped: sum 3 -> 7"},
    };
    for (const auto& r : rows) {
        TBarCodeText text;
        const TBarPattern p = Encode(Params(r.data, kSymPostnet), text);
        std::string expected = "T";
        for (const char* c = r.data; *c; ++c) {
            if (*c >= '0' && *c <= '9') expected += Digit(*c - '0');
        }
        // The correction digit lifts the digit sum to a multiple of ten: 15 needs 5, and 10 needs
        // 0.
        expected += Digit(r.correction) + "T";
        EXPECT_EQ(Heights(p), expected) << r.data << ": " << r.source;
        EXPECT_EQ(text.View(), r.data) << "the correction digit is not shown";
    }
    TBarCodeText text;
    EXPECT_EQ(Encode(Params("12345", kSymPostnet), text).Count, 32u);
    EXPECT_EQ(Digit(0), "TTsss");
}

TEST(Postnet, FixedSizesWhateverTheScales)
{
    TBarCodeParams p = Params("12345", kSymPostnet);
    TBarCodeText text;
    const TBarPattern standard = Encode(p, text);
    for (const auto& s : standard) {
        EXPECT_EQ(s.width, 20.0);
        EXPECT_EQ(s.advance, 47.5) << "the pitch";
        EXPECT_EQ(s.depth, 0.0);
    }
    p.XScale.SetText("3");
    p.YScale.SetText("0.5");
    p.Ratio.SetText("2");
    p.CheckDigit = 0;
    p.StartStop = 0;
    // With both switches at 0 the correction digit and the frame bars are still drawn.
    EXPECT_EQ(Encode(p, text).Steps, standard.Steps);
}

} // namespace
} // namespace tabulon
