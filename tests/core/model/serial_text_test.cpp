/*
 * Formats serial numbers from their typed fields and checks the text against values worked out by
 * hand. Params turns a row's strings and padding into TSerialTextParams; FormatSerialText then
 * computes start + increment x counter, pads it to the length and puts it between prefix and
 * suffix. Two further tests cover inputs the table leaves out: how the three radio flags become
 * one padding, and a huge length.
 */
#include "core/model/serial_text.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

struct SerialCase {
    const char* prefix;
    const char* start;
    const char* increment;
    const char* length;
    SerialPadding padding;
    const char* suffix;
    int32_t counter;
    const char* expected;
    const char* why;
};

// Sets exactly one of the three flags for each row, so the cases of no flag and of two flags need
// the separate test below.
TSerialTextParams Params(const SerialCase& c)
{
    TSerialTextParams p;
    p.Prefix.SetText(c.prefix);
    p.Start.SetText(c.start);
    p.Increment.SetText(c.increment);
    p.Length.SetText(c.length);
    p.Suffix.SetText(c.suffix);
    p.PadNone = c.padding == SerialPadding::None;
    p.PadBlank = c.padding == SerialPadding::Blank;
    p.PadZero = c.padding == SerialPadding::Zero;
    return p;
}

TEST(SerialTextTest, FormatsTheLabelsNumber)
{
    using P = SerialPadding;
    const SerialCase cases[] = {
        {"", "1", "1", "6", P::Zero, "", 0, "000001", "consecutive labels, zero padded"},
        {"", "1", "1", "6", P::Zero, "", 1, "000002", "consecutive labels, zero padded"},
        {"", "1", "1", "6", P::Blank, "", 0, "     1", "five blanks and 1"},
        {"", "1", "1", "6", P::None, "", 0, "1", "no padding"},
        {"A-", "100", "5", "4", P::Zero, "/B", 3, "A-0115/B", "100 + 5 x 3 = 115"},
        {"", "10", "-3", "3", P::Blank, "", 5, " -5", "10 - 15: the sign inside the width"},
        {"", "-5", "0", "4", P::Zero, "", 0, "00-5", "zeros before the minus sign"},
        {"", "1234567", "1", "3", P::Zero, "", 0, "1234567", "wider than the length: not cut"},
        {"", "1", "0.5", "1", P::None, "", 3, "2", "1 + 1.5 = 2.5 rounds to even"},
        {"", "1", "0.5", "1", P::None, "", 1, "2", "1.5 rounds to even"},
        {"", " 7", "1", "2", P::Zero, "", 0, "07", "leading blanks skipped"},
        {"", "x", "3", "2", P::Zero, "", 2, "06", "a start that is no number counts as 0"},
        {"", "1", "1", "abc", P::Zero, "", 0, "1", "a length that is no number: no padding"},
        {"", "200000000", "10000000", "1", P::None, "", 2147483647, "2147483647",
         "beyond 32 bits: the largest number"},
        // The counter < 0 of the canvas shows the definition, not a number.
        {"No ", "1", "1", "6", P::Zero, " x", -1, "No ,1, x", "the definition"},
        {"", "abc", "1", "6", P::Zero, "", -1, ",abc,", "the start text as typed"},
    };
    for (const auto& c : cases) {
        // Prints the row's reason on a failure, since all rows share one EXPECT.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FormatSerialText(Params(c), c.counter), c.expected);
    }
}

TEST(SerialTextTest, PaddingFromTheRadioButtons)
{
    TSerialTextParams p;
    EXPECT_EQ(SerialPaddingOf(p), SerialPadding::Zero);  // none pressed
    p.PadNone = 1;
    EXPECT_EQ(SerialPaddingOf(p), SerialPadding::None);
    // PadNone is still 1 here, so this also shows that blanks win when both flags are set.
    p.PadBlank = 1;
    EXPECT_EQ(SerialPaddingOf(p), SerialPadding::Blank);
}

TEST(SerialTextTest, AnOversizedLengthFromAFileIsBounded)
{
    TSerialTextParams p;
    p.Start.SetText("1");
    p.Increment.SetText("1");
    // The value fits a 32-bit integer, so it counts as a number, and the limit of 255 characters
    // is what keeps the padding small.
    p.Length.SetText("2000000000");
    p.PadBlank = 1;
    EXPECT_EQ(FormatSerialText(p, 0).size(), 255u);
}

} // namespace
} // namespace tabulon
