/*
 * Checks that the parameter blocks of bar codes, serial text and database fields are read from
 * fixed byte offsets and written back unchanged. Each block is built by hand, read into its
 * struct, compared field by field and written again. Text sits in fixed-width fields that end at a
 * zero byte or at the field's full width.
 */
#include "core/model/object_params.h"

#include <vector>

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// The values run from 0x30 to 0x75 and then repeat, so no byte is zero and no text field finds a
// terminator.
template <size_t N>
std::vector<uint8_t> Pattern()
{
    std::vector<uint8_t> v(N);
    for (size_t i = 0; i < N; ++i) v[i] = static_cast<uint8_t>(0x30 + i % 70);
    return v;
}

// Copies the writer's fixed-size array into a vector, so that it can be compared with the block
// the test built.
template <size_t N>
std::vector<uint8_t> ToVector(const std::array<uint8_t, N>& a)
{
    return {a.begin(), a.end()};
}

TEST(ObjectParams, BarCodeBlockFieldsSitAtTheirOffsets)
{
    std::vector<uint8_t> b(TBarCodeParams::kSize, 0);
    const char data[] = "12345678901";
    std::copy(data, data + 11, b.begin());
    b[16] = 1;  // Code39
    b[18] = 0;  // UPC-A
    b[24] = 1;  // print digits
    b[26] = 7;  // check digit: any non-zero
    b[28] = 1;  // start/stop
    b[30] = '2';
    b[38] = '3';
    b[46] = '2', b[47] = '.', b[48] = '5';
    const TBarCodeParams p = ReadBarCodeParams(b);
    EXPECT_EQ(p.Data.Text(), "12345678901");
    EXPECT_EQ(p.Code39, 1);
    EXPECT_EQ(p.PrintDigits, 1);
    EXPECT_EQ(p.CheckDigit, 7);
    EXPECT_EQ(p.StartStop, 1);
    EXPECT_EQ(p.XScale.Text(), "2");
    EXPECT_EQ(p.YScale.Text(), "3");
    EXPECT_EQ(p.Ratio.Text(), "2.5");
    // Comparing the whole block also covers the bytes no check above names: they were zero and
    // must stay zero.
    EXPECT_EQ(ToVector(WriteBarCodeParams(p)), b);
}

TEST(ObjectParams, SerialTextAndFieldBlocksSitAtTheirOffsets)
{
    std::vector<uint8_t> s(TSerialTextParams::kSize, 0);
    s[0] = 'A';   // prefix
    s[16] = '7';  // start
    s[32] = 'Z';  // suffix
    s[48] = '6';  // length
    s[64] = '2';  // increment
    s[80] = 1;    // no padding
    s[84] = 1;    // zero padding
    const TSerialTextParams sp = ReadSerialTextParams(s);
    EXPECT_EQ(sp.Prefix.Text(), "A");
    EXPECT_EQ(sp.Start.Text(), "7");
    EXPECT_EQ(sp.Suffix.Text(), "Z");
    EXPECT_EQ(sp.Length.Text(), "6");
    EXPECT_EQ(sp.Increment.Text(), "2");
    // Two padding flags are set at once on purpose. They are read as separate values, and the
    // reader does not reduce them to one choice.
    EXPECT_EQ(sp.PadNone, 1);
    EXPECT_EQ(sp.PadBlank, 0);
    EXPECT_EQ(sp.PadZero, 1);
    EXPECT_EQ(ToVector(WriteSerialTextParams(sp)), s);

    std::vector<uint8_t> f(TDbFieldParams::kSize, 0);
    f[0] = 'N';
    f[40] = '1', f[41] = '2';
    f[48] = '2', f[49] = '0';
    const TDbFieldParams fp = ReadDbFieldParams(f);
    EXPECT_EQ(fp.Name.Text(), "N");
    EXPECT_EQ(fp.Length.Text(), "12");
    EXPECT_EQ(fp.Height.Text(), "20");
    EXPECT_EQ(ToVector(WriteDbFieldParams(fp)), f);
}

TEST(ObjectParams, EveryByteSurvivesARoundTrip)
{
    // No terminators at all: full fields, and whatever follows a terminator, are kept.
    const auto b = Pattern<TBarCodeParams::kSize>();
    EXPECT_EQ(ToVector(WriteBarCodeParams(ReadBarCodeParams(b))), b);
    const auto s = Pattern<TSerialTextParams::kSize>();
    EXPECT_EQ(ToVector(WriteSerialTextParams(ReadSerialTextParams(s))), s);
    const auto f = Pattern<TDbFieldParams::kSize>();
    EXPECT_EQ(ToVector(WriteDbFieldParams(ReadDbFieldParams(f))), f);
    // Without a terminator the text has to stop at the field's 40 bytes and not run on into the
    // length field that starts at byte 40.
    EXPECT_EQ(ReadDbFieldParams(f).Name.Text().size(), 40u);  // a full field: no terminator
}

TEST(ObjectParams, AShortBlockReadsItsMissingBytesAsZero)
{
    const std::vector<uint8_t> shortBlock{'A', 'B'};
    const TDbFieldParams p = ReadDbFieldParams(shortBlock);
    EXPECT_EQ(p.Name.Text(), "AB");
    EXPECT_EQ(p.Length.Text(), "");
    // An empty block is the limit of a short one and gives the same as default parameters.
    const TBarCodeParams none = ReadBarCodeParams({});
    EXPECT_EQ(none, TBarCodeParams{});
}

TEST(ObjectParams, SetTextCutsToTheField)
{
    FixedField<8> f;
    f.SetText("123456789");
    EXPECT_EQ(f.Text(), "12345678");
    // The rest of the field must be cleared when a shorter text replaces a longer one. If only the
    // first byte were written, the field would still read "12345678".
    f.SetText("1");
    EXPECT_EQ(f.bytes[1], 0);
    EXPECT_EQ(f.Text(), "1");
}

} // namespace
} // namespace tabulon
