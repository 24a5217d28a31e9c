/*
 * Checks how a zero-based field number becomes an offset and length in the record buffer, and how
 * the bytes of that span become text. LayoutOf builds a layout from lengths alone and Put places
 * bytes behind the four leading bytes of the record, so each test decides what FieldSpan and
 * GetFieldText will find. The last test reads the same bytes through the RecordAccess interface.
 */
#include "core/database/field_access.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tabulon {
namespace {

TDbLayout LayoutOf(std::initializer_list<uint16_t> lengths)
{
    TDbLayout l;
    int i = 0;
    for (uint16_t n : lengths) l.Fields[i++].Length = n;
    l.FieldCount = i;
    return l;
}

// Copies the text without its terminator, so the zero that ends a short field comes from the
// zeroed buffer.
void Put(TRecordBuffer& b, size_t dataOffset, const char* text)
{
    std::memcpy(b.data() + 4 + dataOffset, text, std::strlen(text));
}

TEST(FieldSpan, OffsetsAreTheSumOfTheLengthsBefore)
{
    const TDbLayout l = LayoutOf({13, 31, 6});
    struct Case {
        int k;
        TFieldSpan span;
    };
    // Fields 3 to 20 are unused slots of length 0 behind 13 + 31 + 6 = 50 bytes; 21 and -1 are no
    // slots at all and give the zero span.
    const Case cases[] = {
        {0, {0, 13}}, {1, {13, 31}},  // the second field starts at byte 4 + 13 = 17 of the record
        {2, {44, 6}}, {3, {50, 0}}, {20, {50, 0}}, {21, {0, 0}}, {-1, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldSpan(l, c.k), c.span) << c.k;
}

TEST(FieldSpan, StaysInsideTheRecordBuffer)
{
    // 5 x 256 + 220 = 1500: the sixth field starts exactly at the last allowed offset
    const TDbLayout l = LayoutOf({256, 256, 256, 256, 256, 220, 1, 9});
    EXPECT_EQ(FieldSpan(l, 6), (TFieldSpan{1500, 1}));
    EXPECT_EQ(FieldSpan(l, 7), (TFieldSpan{0, 0}));  // offset 1501: beyond 1500

    const TDbLayout cut = LayoutOf({1490, 100});
    // The data part has 1501 bytes, so 1501 - 1490 = 11 of the 100 remain.
    EXPECT_EQ(FieldSpan(cut, 1), (TFieldSpan{1490, 11}));  // to the buffer's last byte
}

TEST(GetFieldText, ReadsUpToTheZeroOrTheFieldsLength)
{
    const TDbLayout l = LayoutOf({4, 6, 5});
    TRecordBuffer b{};
    Put(b, 0, "Abcd");    // fills its field: no terminator
    // Directly follows "Abcd", so a read that ignored the field length of 4 would return "AbcdXy".
    Put(b, 4, "Xy");
    Put(b, 10, "Zz");
    EXPECT_EQ(GetFieldText(b, 0, l), "Abcd");
    EXPECT_EQ(GetFieldText(b, 1, l), "Xy");
    EXPECT_EQ(GetFieldText(b, 2, l), "Zz");
    EXPECT_EQ(GetFieldText(b, 3, l), "");
    EXPECT_EQ(GetFieldText(b, 21, l), "");
    EXPECT_EQ(GetFieldText(b, -1, l), "");
}

TEST(GetFieldText, FieldBeyondOffset1500IsEmpty)
{
    // The third field would start at 1000 + 501 = 1501.
    const TDbLayout l = LayoutOf({1000, 501, 4});
    TRecordBuffer b{};
    Put(b, 0, "first");
    EXPECT_EQ(GetFieldText(b, 2, l), "");
}

TEST(GetFieldText, ReachesTheRendererThroughRecordAccess)
{
    TDbLayout l = LayoutOf({4, 6});
    TRecordBuffer b{};
    Put(b, 4, "\xE9t\xE9");  // Windows-1252 bytes pass through unchanged
    const TRecordBufferAccess access(b, l);
    const RecordAccess& records = access;
    EXPECT_EQ(records.FieldText(1), "\xE9t\xE9");
    EXPECT_EQ(records.FieldText(5), "");
}

} // namespace
} // namespace tabulon
