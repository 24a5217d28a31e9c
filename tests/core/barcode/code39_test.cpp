/*
 * Checks the Code 39 encoder from single characters up to whole symbols. Each encoding yields two
 * results that are tested apart: the steps to draw, and the text with its stars and check
 * character. A character takes ten steps, five bars and four spaces in turn and then a gap, and
 * the tests use this to find a character by its step number. Expected patterns are written as wide
 * and narrow letters, which the steps are translated into before comparing.
 */
#include "core/barcode/code39.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "tests/core/barcode/barcode_test_support.h"

namespace tabulon {
namespace {

using testing::Params;
using testing::WideNarrow;

// WideNarrow calls every advance above this value wide, so patterns can be compared this way only
// at X scale 1; at scale 2 even a narrow element, 37.5, would read as wide.
constexpr double kNarrow = 18.75;  // 75 x 0.25 at X scale 1
// A wide element is 42 (168 x 0.25): every element not narrow is wide.
constexpr double kGap = 27.5;      // 110 x 0.25

TBarPattern Encode(const TBarCodeParams& p, TBarCodeText& text)
{
    TBarPattern pattern;
    EncodeCode39(p, pattern, text);
    return pattern;
}

// Turns off the check character and the stars, so that step 0 is the first bar of the data and one
// character gives exactly ten steps.
TBarPattern EncodeBare(const std::string& data, TBarCodeText& text)
{
    TBarCodeParams p = Params(data);
    p.CheckDigit = 0;
    p.StartStop = 0;
    return Encode(p, text);
}

TEST(Code39, IndexIsThePositionInTheCharacterString)
{
    // Positions count from 1 and the check sum uses the position less one: 'A' is at 11 and counts
    // 10. A character outside the set gives -1, which must not be taken for a value.
    struct Row { char ch; int index; const char* source; } rows[] = {
        {'0', 1, "first character"},
        {'9', 10, "digits 1..10"},
        {'A', 11, "letters follow the digits"},
        {'a', 11, "lower case takes the upper-case position"},
        {'z', 36, "Z is the 36th"},
        {'-', 37, "then - . space $ / + % *"},
        {' ', 39, "space"},
        {'%', 43, "value 42"},
        {'*', 44, "the star, value 43"},
        {'#', -1, "not in the character set"},
        {'\xE9', -1, "no accented letters"},
    };
    for (const auto& r : rows) EXPECT_EQ(Code39Index(r.ch), r.index) << r.ch << ": " << r.source;
}

TEST(Code39, EveryCharacterHasThePatternOfTheStandard)
{
    // ANSI/AIM BC1-1995 table of character patterns: bar, space, ..., bar.
    struct Row { char ch; const char* elements; } rows[] = {
        {'0', "nnnwwnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"}, {'3', "wnwwnnnnn"},
        {'4', "nnnwwnnnw"}, {'5', "wnnwwnnnn"}, {'6', "nnwwwnnnn"}, {'7', "nnnwnnwnw"},
        {'8', "wnnwnnwnn"}, {'9', "nnwwnnwnn"}, {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"},
        {'C', "wnwnnwnnn"}, {'D', "nnnnwwnnw"}, {'E', "wnnnwwnnn"}, {'F', "nnwnwwnnn"},
        {'G', "nnnnnwwnw"}, {'H', "wnnnnwwnn"}, {'I', "nnwnnwwnn"}, {'J', "nnnnwwwnn"},
        {'K', "wnnnnnnww"}, {'L', "nnwnnnnww"}, {'M', "wnwnnnnwn"}, {'N', "nnnnwnnww"},
        {'O', "wnnnwnnwn"}, {'P', "nnwnwnnwn"}, {'Q', "nnnnnnwww"}, {'R', "wnnnnnwwn"},
        {'S', "nnwnnnwwn"}, {'T', "nnnnwnwwn"}, {'U', "wwnnnnnnw"}, {'V', "nwwnnnnnw"},
        {'W', "wwwnnnnnn"}, {'X', "nwnnwnnnw"}, {'Y', "wwnnwnnnn"}, {'Z', "nwwnwnnnn"},
        {'-', "nwnnnnwnw"}, {'.', "wwnnnnwnn"}, {' ', "nwwnnnwnn"}, {'$', "nwnwnwnnn"},
        {'/', "nwnwnnnwn"}, {'+', "nwnnnwnwn"}, {'%', "nnnwnwnwn"}, {'*', "nwnnwnwnn"},
    };
    // 43 characters that can carry data or a check, plus the star; a row lost from the table would
    // otherwise go unnoticed.
    ASSERT_EQ(std::size(rows), 44u);
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(1, r.ch));
        TBarCodeText text;
        const TBarPattern p = EncodeBare(std::string(1, r.ch), text);
        // The count is asserted first because the lines below read steps 0 to 9 by number.
        ASSERT_EQ(p.Count, 10u) << r.ch;
        EXPECT_EQ(WideNarrow(p, 0, 9, kNarrow), r.elements) << "character " << r.ch;
        // Elements start and end with a bar, so even steps are bars. Step 9 is then a space, which
        // keeps the last bar apart from the next character.
        for (size_t i = 0; i < 9; ++i) EXPECT_EQ(p.Steps[i].IsBar(), i % 2 == 0) << r.ch;
        EXPECT_FALSE(p.Steps[9].IsBar());
        EXPECT_EQ(p.Steps[9].advance, kGap) << "the inter-character gap";
    }
}

TEST(Code39, ElementSizesAtEachScale)
{
    struct Row {
        const char* x;
        const char* y;
        double narrow, wide, gap, height;
        const char* source;
    }
    // Each width is the quarter-mil figure x 0.25 x X scale: a narrow element at 0.5 is 75 x 0.25
    // x 0.5 = 9.375. All the values are multiples of 1/8 and so exact in a double, which is why
    // plain equality works.
    rows[] = {
        {"1", "1", 18.75, 42.0, 27.5, 500.0, "75, 168, 110 quarter-mils; 500 mils"},
        {"2", "1", 37.5, 84.0, 55.0, 500.0, "X scale doubles the widths only"},
        {"1", "2", 18.75, 42.0, 27.5, 1000.0, "Y scale doubles the height only"},
        {"0.5", "3", 9.375, 21.0, 13.75, 1500.0, "both bounds are valid"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        TBarCodeParams p = Params("0");
        p.CheckDigit = 0;
        p.StartStop = 0;
        p.XScale.SetText(r.x);
        p.YScale.SetText(r.y);
        TBarCodeText text;
        const TBarPattern pat = Encode(p, text);
        // "0" is nnnwwnwnn: narrow bar first, wide bar at element 5, wide space at element 4.
        EXPECT_EQ(pat.Steps[0].width, r.narrow) << r.source;
        EXPECT_EQ(pat.Steps[0].advance, r.narrow) << r.source;
        EXPECT_EQ(pat.Steps[4].width, r.wide) << r.source;
        EXPECT_EQ(pat.Steps[3].advance, r.wide) << r.source;
        // A space is a step of width 0 that still advances; its size is found in advance alone.
        EXPECT_EQ(pat.Steps[3].width, 0.0) << r.source;
        EXPECT_EQ(pat.Steps[9].advance, r.gap) << r.source;
        EXPECT_EQ(pat.Steps[0].height, r.height) << r.source;
        EXPECT_EQ(pat.Steps[0].depth, 0.0);
    }
}

TEST(Code39, CheckCharacterAndText)
{
    struct Row {
        const char* data;
        uint16_t check, startStop;
        const char* text;
        const char* source;
    }
    // The check character stands after the data and inside the closing star. It is the character
    // whose value is the sum modulo 43, so the result lies between 0 and 42 and can't reach the
    // star's 43. The two switches are read differently: StartStop 2 means off, while CheckDigit 7
    // means on.
    rows[] = {
        {"ABC", 1, 1, "*ABCX*", "10 + 11 + 12 = 33 -> X"},
        {"abc", 1, 1, "*abcX*", "lower case sums as upper case and stays as typed"},
        {"ABC", 1, 0, "ABCX", "start/stop off: no stars"},
        {"ABC", 0, 1, "*ABC*", "check digit off"},
        {"ABC", 1, 2, "ABCX", "start/stop on only when exactly 1"},
        {"ABC", 7, 1, "*ABCX*", "any non-zero check digit value is on"},
        {"ZZ", 1, 1, "*ZZR*", "35 + 35 = 70, mod 43 = 27 -> R"},
        {"%1", 1, 1, "*%10*", "42 + 1 = 43, mod 43 = 0: the star is never a check character"},
        {"A#B", 1, 1, "*A#BL*", "# is ignored by the sum (10 + 11 = 21 -> L) and kept"},
        {"CODE 39", 1, 0, "CODE 39R", "12 + 24 + 13 + 14 + 38 + 3 + 9 = 113, mod 43 = 27 -> R"},
    };
    for (const auto& r : rows) {
        TBarCodeParams p = Params(r.data);
        p.CheckDigit = r.check;
        p.StartStop = r.startStop;
        TBarCodeText text;
        Encode(p, text);
        EXPECT_EQ(text.View(), r.text) << r.data << ": " << r.source;
    }
}

TEST(Code39, LowerCaseDrawsTheBarsOfUpperCase)
{
    TBarCodeText lower, upper;
    const TBarPattern a = Encode(Params("abc"), lower);
    const TBarPattern b = Encode(Params("ABC"), upper);
    // Both symbols hold star, three letters, check character and star. The texts differ in case,
    // yet the steps must be equal one by one.
    ASSERT_EQ(a.Count, 60u) << "six characters of nine elements and a gap";
    EXPECT_EQ(a.Steps, b.Steps);
    // Five bars in each of the six characters.
    EXPECT_EQ(a.BarCount(), 30u);
}

TEST(Code39, CharacterOutsideTheTableDrawsNothingNotEvenAGap)
{
    TBarCodeText withHash, without;
    const TBarPattern a = EncodeBare("A#B", withHash);
    const TBarPattern b = EncodeBare("AB", without);
    // Two characters of ten steps; a gap left behind for '#' would make it 21 and push 'B' to the
    // right.
    EXPECT_EQ(a.Count, 20u);
    EXPECT_EQ(a.Steps, b.Steps);
    EXPECT_EQ(withHash.View(), "A#B");
}

TEST(Code39, WithoutStartStopTheSymbolIsDataAndCheckOnly)
{
    TBarCodeParams p = Params("ABC");
    p.StartStop = 0;
    TBarCodeText text;
    const TBarPattern bare = Encode(p, text);
    const TBarPattern framed = Encode(Params("ABC"), text);
    ASSERT_EQ(bare.Count, 40u);
    ASSERT_EQ(framed.Count, 60u);
    // The framed symbol opens with the ten steps of the star, so bare step i is found at 10 + i.
    // Steps 50 to 59 are the closing star and have no counterpart.
    for (size_t i = 0; i < 40; ++i) EXPECT_EQ(bare.Steps[i], framed.Steps[10 + i]) << i;
}

TEST(Code39, RatioDoesNotApply)
{
    TBarCodeParams p = Params("TBLN42");
    TBarCodeText text;
    const TBarPattern standard = Encode(p, text);
    // Covers two valid ratios and one text that falls back to 2.5. In each case a wide element has
    // to stay at 42 against 18.75, a fixed 2.24 times the narrow one.
    for (const char* ratio : {"3", "2", "abc"}) {
        p.Ratio.SetText(ratio);
        EXPECT_EQ(Encode(p, text).Steps, standard.Steps) << ratio;
    }
}

TEST(Code39, TheFortyFourPatternsAreDistinctWithThreeWideElements)
{
    std::set<std::string> seen;
    // Runs over the encoder's own character string, so a character added there is tested here too.
    // Two characters with the same pattern would leave the set smaller than 44.
    for (const char* c = kCode39Characters; *c; ++c) {
        TBarCodeText text;
        const TBarPattern p = EncodeBare(std::string(1, *c), text);
        const std::string s = WideNarrow(p, 0, 9, kNarrow);
        EXPECT_EQ(std::count(s.begin(), s.end(), 'w'), 3) << *c;
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 44u);
}

} // namespace
} // namespace tabulon
