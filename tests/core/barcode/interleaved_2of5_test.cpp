/*
 * Checks the Interleaved 2 of 5 encoder, which draws digits in pairs: the first digit of a pair
 * sets five bars, the second the five spaces between them. The text is completed before drawing,
 * first with the check digit if it is on, then with a zero if the count is odd. Expected symbols
 * are built by Pair from a digit table kept in this test and compared as wide and narrow letters.
 */
#include "core/barcode/interleaved_2of5.h"

#include <gtest/gtest.h>

#include "tests/core/barcode/barcode_test_support.h"

namespace tabulon {
namespace {

using testing::Params;
using testing::WideNarrow;

constexpr double kNarrow = 10.0;

TBarPattern Encode(const TBarCodeParams& p, TBarCodeText& text)
{
    TBarPattern pattern;
    EncodeInterleaved2of5(p, pattern, text);
    return pattern;
}

TBarCodeParams I25(const char* data, uint16_t check)
{
    TBarCodeParams p = Params(data, kSymInterleaved2of5);
    p.CheckDigit = check;
    return p;
}

// ISO/IEC 16390 digit patterns: wide elements carry the weights 1, 2, 4, 7, parity; 0 is 4 + 7.
const char* const kDigit[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

// A pair as the standard interleaves it: bars from the first digit, spaces from the second.
std::string Pair(char a, char b)
{
    // Takes one element from each digit in turn: '1' is wnnnw and '2' is nwnnw, which gives
    // wnnwnnnnww. Both arguments have to be digits, because they index the table directly.
    std::string s;
    for (int k = 0; k < 5; ++k) {
        s += kDigit[a - '0'][k];
        s += kDigit[b - '0'][k];
    }
    return s;
}

TEST(Interleaved2of5, TextCheckDigitAndPadding)
{
    // The order matters: "1234" first gets its check digit 8 and only then, at five characters,
    // the padding zero. Padding before the check digit would change the sum's weights and leave an
    // odd count.
    struct Row {
        const char* data;
        uint16_t check;
        const char* text;
        const char* source;
    } rows[] = {
        {"12345", 1, "123457", "3x(1+3+5) + (2+4) = 33 -> 7"},
        {"12345", 0, "123450", "odd count: the zero goes at the end"},
        {"1234", 0, "1234", "even count stays"},
        {"1234", 1, "123480", "rightmost weighs 3: 1 + 3x2 + 3 + 3x4 = 22 -> 8, then the zero"},
        {"400638133393", 1, "40063813339310", "EAN-13 4006381333931 uses the same mod-10 rule"},
        {"1A", 1, "1A80", "A enters as 17: 1 + 3x17 = 52 -> 8"},
        {"/", 1, "/=", "'/' enters as -1: 3x-1 = -3 leaves remainder -3 -> 13, drawn as nothing"},
    };
    for (const auto& r : rows) {
        TBarCodeText text;
        Encode(I25(r.data, r.check), text);
        EXPECT_EQ(text.View(), r.text) << r.data << ": " << r.source;
    }
}

TEST(Interleaved2of5, SymbolIsStartPairsStop)
{
    TBarCodeText text;
    const TBarPattern p = Encode(I25("12345", 1), text);
    // Start takes 4 steps, each of the three pairs 10 and stop 3, 37 in all. An odd total lets the
    // symbol both begin and end with a bar.
    ASSERT_EQ(p.Count, 4u + 3 * 10 + 3);
    EXPECT_EQ(WideNarrow(p, 0, 4, kNarrow), "nnnn") << "start";
    EXPECT_EQ(WideNarrow(p, 4, 30, kNarrow), Pair('1', '2') + Pair('3', '4') + Pair('5', '7'));
    EXPECT_EQ(WideNarrow(p, 34, 3, kNarrow), "wnn") << "stop";
    for (size_t i = 0; i < p.Count; ++i) {
        EXPECT_EQ(p.Steps[i].IsBar(), i % 2 == 0) << "bars and spaces alternate, " << i;
    }
    EXPECT_TRUE(p.Steps[p.Count - 1].IsBar());
}

TEST(Interleaved2of5, WideIsNarrowTimesRatio)
{
    struct Row {
        const char* x;
        const char* ratio;
        double narrow, wide;
        const char* source;
    } rows[] = {
        {"1", "2.5", 10.0, 25.0, "narrow 10 mils"},
        {"1", "3", 10.0, 30.0, "ratio 3 is valid"},
        {"1", "2", 10.0, 20.0, "ratio 2 is valid"},
        {"1", "1.9", 10.0, 25.0, "ratio below 2 -> 2.5"},
        {"2", "3", 20.0, 60.0, "X scale widens both"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        TBarCodeParams p = I25("12", 0);
        p.XScale.SetText(r.x);
        p.Ratio.SetText(r.ratio);
        TBarCodeText text;
        const TBarPattern pat = Encode(p, text);
        EXPECT_EQ(pat.Steps[0].width, r.narrow) << r.source;
        // The data begins at step 4, behind the start pattern. Steps 4, 6, 8 and so on are the
        // bars of '1'; steps 5, 7, 9 and so on are the spaces of '2'.
        EXPECT_EQ(pat.Steps[4].width, r.wide) << "1 starts with a wide bar; " << r.source;
        EXPECT_EQ(pat.Steps[5].advance, r.narrow) << "2 starts with a narrow space";
        EXPECT_EQ(pat.Steps[7].advance, r.wide) << "then a wide one";
        EXPECT_EQ(pat.Steps[0].height, 500.0);
    }
}

TEST(Interleaved2of5, PairWithANonDigitIsSkipped)
{
    TBarCodeText text;
    const TBarPattern p = Encode(I25("12A4", 0), text);
    EXPECT_EQ(text.View(), "12A4");
    // The 4 is lost along with the A, since its spaces have no bars to lie between; the text still
    // shows both.
    ASSERT_EQ(p.Count, 4u + 10 + 3);
    EXPECT_EQ(WideNarrow(p, 4, 10, kNarrow), Pair('1', '2'));

    // The check character '=' makes the count even, so no zero is added, and only 4 + 3 frame
    // steps remain.
    const TBarPattern onlyFrame = Encode(I25("/", 1), text);
    EXPECT_EQ(onlyFrame.Count, 7u) << "the pair /= draws nothing";
}

} // namespace
} // namespace tabulon
