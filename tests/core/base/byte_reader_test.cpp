/*
 * Checks the pair of classes that read and write binary fields with the low byte first. The reader
 * moves through a byte vector and never fails outright: what lies past the end reads as zero and
 * sets a flag, which callers test with Short. The last test writes fields and reads them back in
 * the same order, as the bytes carry no field marks.
 */
#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(ByteReader, ReadsLittleEndianFields)
{
    const std::vector<uint8_t> bytes{0x34, 0x12, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12,
                                     0x81, 0, 0, 0, 0, 0, 0xAA};
    ByteReader in(bytes);
    EXPECT_EQ(in.U16(), 0x1234);
    EXPECT_EQ(in.I16(), -2);
    EXPECT_EQ(in.U32(), 0x12345678u);
    // A Real takes six bytes, here those from 0x81 on, which leaves 0xAA for the last read.
    EXPECT_EQ(in.Real().Value(), 1.0);
    EXPECT_EQ(in.U8(), 0xAA);
    EXPECT_FALSE(in.Short());
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ByteReader, BytesPastTheEndReadAsZeroAndMarkTheReaderShort)
{
    const std::vector<uint8_t> bytes{0xFF, 0xFF, 0xFF};
    ByteReader in(bytes);
    EXPECT_EQ(in.U16(), 0xFFFF);
    EXPECT_FALSE(in.Short());
    EXPECT_EQ(in.U32(), 0x000000FFu);  // one byte left, three missing
    EXPECT_TRUE(in.Short());
    // Once the end is passed, reads go on giving zero and Remaining stays at 0.
    EXPECT_EQ(in.U16(), 0);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ByteReader, SkipPastTheEndMarksTheReaderShort)
{
    const std::vector<uint8_t> bytes(4, 1);
    ByteReader in(bytes);
    in.Skip(4);
    // Landing exactly on the end is still valid; only the next byte is too far.
    EXPECT_FALSE(in.Short());
    in.Skip(1);
    EXPECT_TRUE(in.Short());
    EXPECT_EQ(in.U8(), 0);
}

TEST(ByteWriter, WritesWhatTheReaderReads)
{
    std::vector<uint8_t> out;
    ByteWriter w(out);
    w.U16(0xBEEF);
    w.I16(-300);
    w.U32(0xDEADBEEF);
    w.I32(-5);
    w.Real(Real48(250.0));
    w.Zeros(2);
    ASSERT_EQ(out.size(), 2u + 2 + 4 + 4 + 6 + 2);
    EXPECT_EQ(out[0], 0xEF);
    EXPECT_EQ(out[1], 0xBE);
    EXPECT_EQ(out[2], 0xD4);  // -300 = 0xFED4
    EXPECT_EQ(out[3], 0xFE);
    ByteReader in(out);
    EXPECT_EQ(in.U16(), 0xBEEF);
    EXPECT_EQ(in.I16(), -300);
    EXPECT_EQ(in.U32(), 0xDEADBEEFu);
    EXPECT_EQ(in.I32(), -5);
    EXPECT_EQ(in.Real().Value(), 250.0);
    // These are the two bytes from Zeros; Short shows below that they were really there.
    EXPECT_EQ(in.U16(), 0);
    EXPECT_FALSE(in.Short());
}

} // namespace
} // namespace tabulon
