/*
 * Checks the object record, its data block and the operations that create, copy, replace, swap and
 * delete objects. A record states a size and a count, while the block may be absent, shorter, or
 * partly represented by ZeroTail, a number of zero bytes not held in memory. The tests build such
 * mismatches by hand and check that points are read and written only within the block. Copying and
 * replacing must leave a block of the size the record states, since later code relies on the two
 * agreeing.
 */
#include "core/model/label_object.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/model/object_list.h"
#include "core/ui/scripted_ui.h"

namespace tabulon {
namespace {

// The object record laid out by hand from its field table: sizes, kind, undo bookkeeping,
// symbology, flags, style index, then the four 6-byte reals of the box.
const std::vector<uint8_t> kRecordBytes{
    0x18, 0x00,              // DataSize 24
    0x02, 0x00,              // Count 2
    0x08,                    // Kind 8 (line)
    0x04,                    // UndoOp 4
    0xFE, 0xFF, 0xFF, 0xFF,  // UndoIndex -2
    0x03,                    // Symbology 3
    0x01,                    // Flags: selected
    0x04, 0x03, 0x02, 0x01,  // StyleIndex 0x01020304
    0x81, 0, 0, 0, 0, 0x00,  // x1 1.0
    0x88, 0, 0, 0, 0, 0x7A,  // y1 250.0
    0x83, 0, 0, 0, 0, 0x00,  // x2 4.0
    0x81, 0, 0, 0, 0, 0x80,  // y2 -1.0
};

// Reading and then writing has to give back the same 40 bytes. The size is asserted first because
// the field checks mean nothing on a record of another length.
TEST(ObjectRecord, IsFortyBytesAtTheirOffsets)
{
    ASSERT_EQ(kRecordBytes.size(), TObjectRecord::kSize);
    ByteReader in(kRecordBytes);
    const TObjectRecord r = ReadObjectRecord(in);
    EXPECT_FALSE(in.Short());
    EXPECT_EQ(r.DataSize, 24);
    EXPECT_EQ(r.Count, 2);
    EXPECT_EQ(r.Kind, okLine);
    EXPECT_EQ(r.UndoOp, 4);
    EXPECT_EQ(r.UndoIndex, -2);
    EXPECT_EQ(r.Symbology, 3);
    EXPECT_EQ(r.Flags, kSelectedFlag);
    EXPECT_EQ(r.StyleIndex, 0x01020304);
    EXPECT_EQ(r.Bounds.Value(), (RealRect{1.0, 250.0, 4.0, -1.0}));

    std::vector<uint8_t> out;
    ByteWriter w(out);
    WriteObjectRecord(w, r);
    EXPECT_EQ(out, kRecordBytes);
}

TEST(ObjectRecord, KeepsTheBytesOfRealsItWasReadWith)
{
    // Exponent byte 0 means 0 whatever the other bytes hold; they are written back as read.
    std::vector<uint8_t> bytes = kRecordBytes;
    // x1 starts at byte 16, after 2 + 2 + 1 + 1 + 4 + 1 + 1 + 4 bytes of earlier fields. The other
    // five bytes get a non-zero filler that a writer working from the value 0.0 alone would lose.
    for (int k = 0; k < 6; ++k) bytes[16 + k] = k == 0 ? 0 : 0x5A;
    ByteReader in(bytes);
    TObjectRecord r = ReadObjectRecord(in);
    EXPECT_EQ(r.Bounds.x1.Value(), 0.0);
    r.Bounds.x1 = 0.0;  // an unchanged value keeps its bytes
    std::vector<uint8_t> out;
    ByteWriter w(out);
    WriteObjectRecord(w, r);
    EXPECT_EQ(out, bytes);
}

TEST(NewObject, MakesAZeroFilledBlockOfCountTimesElementSize)
{
    auto o = NewObject(okRectangle, 1, 2, 3, 4, 4, kPointSize);
    ASSERT_TRUE(o->HasData());
    EXPECT_EQ(o->Rec.DataSize, 48);
    EXPECT_EQ(o->Rec.Count, 4);
    EXPECT_EQ(o->Rec.Kind, okRectangle);
    EXPECT_EQ(o->Rec.Flags, 0);
    // A new object has no style yet, and -1 cannot be mistaken for entry 0 of a style list.
    EXPECT_EQ(o->Rec.StyleIndex, -1);
    EXPECT_EQ(o->Rec.Bounds.Value(), (RealRect{1, 2, 3, 4}));
    EXPECT_EQ(o->Data, std::vector<uint8_t>(48, 0));
}

TEST(NewObject, ABlockOf64000BytesOrMoreIsNotMade)
{
    // The limit applies to the product of count and element size, not to either one. 65536 x 65536
    // wraps to 0 in 32-bit arithmetic, so the product has to be checked in a wider type or before
    // multiplying.
    struct Case {
        uint32_t count, elementSize;
        bool made;
    } cases[] = {
        {5333, 12, true},         // 63996 bytes
        {5334, 12, false},        // 64008
        {63999, 1, true},
        {64000, 1, false},
        {0x10000, 0x10000, false},  // 2^32 bytes: must not wrap round to an empty block
        {0, 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " x " + std::to_string(c.elementSize));
        auto o = NewObject(okPolygon, 0, 0, 0, 0, c.count, c.elementSize);
        EXPECT_EQ(o->HasData(), c.made) << c.count << " x " << c.elementSize;
        if (!c.made) {
            // The object is still returned when its block is refused, so callers have to ask
            // HasData. Size and count are zeroed to keep the record from claiming data that is not
            // there.
            EXPECT_EQ(o->Rec.DataSize, 0);
            EXPECT_EQ(o->Rec.Count, 0);
        }
    }
}

TEST(HasPointList, HoldsForEveryKindButTheByteBlocks)
{
    // The unknown kind 99 counts as a point kind, because the rule names the byte kinds and lets
    // everything else through. A new byte kind therefore has to be added to that rule.
    const uint8_t pointKinds[] = {okFreehand, okHVLine, okLine,  okSquare, okRoundRect,
                                  okRectangle, okCircle, okEllipse, okArc, okParabola,
                                  okPolygon, 99};
    const uint8_t byteKinds[] = {okClipArt,         okText,           okBarCode, okSerialText,
                                 okFieldLayoutName, okRecordFileName, okDBField};
    for (uint8_t k : pointKinds) {
        EXPECT_TRUE(HasPointList(*NewObject(k, 0, 0, 0, 0, 2, kPointSize))) << int(k);
        EXPECT_FALSE(HasPointList(*NewObject(k, 0, 0, 0, 0, 0, kPointSize))) << "no block";
    }
    for (uint8_t k : byteKinds) {
        // 56 bytes would be room for four whole points, so it is the kind and not the size that
        // makes this false.
        EXPECT_FALSE(HasPointList(*NewObject(k, 0, 0, 0, 0, 56, 1))) << int(k);
    }
}

TEST(LabelObject, PointsOutsideTheBlockReadAsZeroAndAreNotWritten)
{
    auto o = NewObject(okLine, 0, 0, 0, 0, 2, kPointSize);
    o->SetPoint(1, 7, -8);
    EXPECT_EQ(o->Point(1).x, 7);
    EXPECT_EQ(o->Point(1).y, -8);
    o->Rec.Count = 5;  // a record that claims more than its block holds
    // The block decides, not the record: 24 bytes at 12 a point hold two points, whatever Count
    // says.
    EXPECT_EQ(PointCount(*o), 2u);
    // The write is dropped and the block does not grow, although Count = 5 would allow index 4.
    o->SetPoint(4, 1, 1);
    EXPECT_EQ(o->Data.size(), 24u);
    EXPECT_EQ(o->Point(4).x, 0);
}

// A block whose last bytes a layout file did not hold keeps only what it did: the rest
// reads as zeros, counts as block, and becomes real once a point is written there.
TEST(LabelObject, AZeroTailReadsAsZerosUntilWritten)
{
    auto o = NewObject(okPolygon, 0, 0, 0, 0, 3, kPointSize);
    o->SetPoint(0, 4, 5);
    // Only the first point's 12 bytes stay in Data and the other 24 are counted in ZeroTail.
    // Together they are still the 36 bytes of the record's DataSize, which is why BlockSize and
    // PointCount do not change.
    o->Data.resize(kPointSize);
    o->ZeroTail = 2 * kPointSize;
    EXPECT_TRUE(o->HasData());
    EXPECT_EQ(o->BlockSize(), 36u);
    EXPECT_EQ(PointCount(*o), 3u);
    EXPECT_EQ(o->Point(2).x, 0);

    // A copy turns the tail into real zero bytes, so it holds all 36 itself and has a ZeroTail of
    // 0.
    auto copy = CopyObject(*o, 0);
    EXPECT_EQ(copy->Data.size(), 36u);
    EXPECT_EQ(copy->ZeroTail, 0);
    EXPECT_EQ(copy->Point(0).x, 4);

    // Point 2 occupies bytes 24 to 35, inside the tail. Writing it first makes the whole tail
    // real, so point 1 is now stored as zeros and point 0 is kept.
    o->SetPoint(2, 7, 8);
    EXPECT_EQ(o->Data.size(), 36u);
    EXPECT_EQ(o->ZeroTail, 0);
    EXPECT_EQ(o->Point(2).y, 8);
    EXPECT_EQ(o->Point(0).y, 5);
    EXPECT_EQ(o->Point(1).x, 0);

    // The extreme case: all 24 bytes are tail and Data is empty, yet it counts as a block of two
    // points.
    TLabelObject nothingHeld;
    nothingHeld.Rec.Kind = okPolygon;
    nothingHeld.Rec.Count = 2;
    nothingHeld.Rec.DataSize = 24;
    nothingHeld.ZeroTail = 24;
    auto other = NewObject(okPolygon, 0, 0, 0, 0, 1, kPointSize);
    // ZeroTail has to move together with the record and Data. Left behind, it would give the other
    // object a record of two points with no block, and add 24 bytes to a one-point block here.
    SwapObjects(nothingHeld, *other);
    EXPECT_EQ(other->ZeroTail, 24);
    EXPECT_TRUE(other->Data.empty());
    EXPECT_EQ(PointCount(*other), 2u);
    EXPECT_EQ(nothingHeld.ZeroTail, 0);
}

TEST(CopyObject, StoresTheUndoIndexInTheSourceAndCopiesRecordAndBlock)
{
    auto src = NewObject(okText, 10, 20, 30, 40, kTextBlockSize, 1);
    src->Data[0] = 'H';
    src->Rec.Flags = kSelectedFlag;
    src->Rec.StyleIndex = 3;
    // The source is changed too: the index is stored in it before the record is copied, so both
    // carry 17.
    auto copy = CopyObject(*src, 17);
    EXPECT_EQ(src->Rec.UndoIndex, 17);
    EXPECT_EQ(copy->Rec.UndoIndex, 17);
    EXPECT_EQ(copy->Rec.StyleIndex, 3);
    EXPECT_EQ(copy->Rec.Flags, kSelectedFlag);
    EXPECT_EQ(copy->Rec.DataSize, kTextBlockSize);
    EXPECT_EQ(copy->Data, src->Data);
    copy->Data[0] = 'X';
    EXPECT_EQ(src->Data[0], 'H');  // its own block
}

TEST(CopyObject, ACopysBlockIsAlwaysTheSizeItsRecordGives)
{
    TLabelObject src;  // claims two points but has no block
    src.Rec.Kind = okLine;
    src.Rec.DataSize = 24;
    src.Rec.Count = 2;
    // The size comes from the record, not from the source's block, so the missing 24 bytes appear
    // as zeros.
    auto copy = CopyObject(src, 0);
    EXPECT_EQ(copy->Data, std::vector<uint8_t>(24, 0));
}

TEST(ReplaceObject, CopiesTheRecordAndBlock)
{
    ScriptedUi ui;
    auto src = NewObject(okLine, 1, 2, 3, 4, 2, kPointSize);
    src->SetPoint(0, 5, 6);
    auto target = NewObject(okLine, 0, 0, 0, 0, 2, kPointSize);
    ReplaceObject(*src, *target, ui);
    EXPECT_EQ(target->Rec.Bounds.Value(), (RealRect{1, 2, 3, 4}));
    EXPECT_EQ(target->Data, src->Data);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ReplaceObject, ASourceWithoutItsBlockIsReportedAndItsDataNotCopied)
{
    ScriptedUi ui;
    TLabelObject src;
    src.Rec.Kind = okLine;
    src.Rec.DataSize = 24;
    src.Rec.Count = 2;
    // Its 12 bytes are fewer than the 24 the source record claims, so the block has to be resized
    // along with the record. The point (9, 9) must not survive, as it belongs to the replaced
    // object.
    auto target = NewObject(okLine, 0, 0, 0, 0, 1, kPointSize);  // a smaller block
    target->SetPoint(0, 9, 9);
    ReplaceObject(src, *target, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "obj error");
    EXPECT_EQ(ui.messages[0].caption, "Replace Obj");
    EXPECT_EQ(ui.messages[0].buttons, MbButtons::Ok);
    // The record claims 24 bytes, so the block is 24 bytes: nothing can read past it.
    EXPECT_EQ(target->Rec.DataSize, 24);
    EXPECT_EQ(target->Data, std::vector<uint8_t>(24, 0));
}

TEST(SwapObjects, ExchangesRecordsAndBlocks)
{
    auto a = NewObject(okLine, 1, 1, 2, 2, 2, kPointSize);
    auto b = NewObject(okLine, 5, 5, 6, 6, 2, kPointSize);
    a->SetPoint(0, 1, 1);
    b->SetPoint(0, 5, 5);
    // The undo bookkeeping is part of the record, so it travels to the other object instead of
    // staying in place.
    a->Rec.UndoOp = 4;
    SwapObjects(*a, *b);
    EXPECT_EQ(a->Rec.Bounds.Value(), (RealRect{5, 5, 6, 6}));
    EXPECT_EQ(a->Point(0).x, 5);
    EXPECT_EQ(b->Point(0).x, 1);
    EXPECT_EQ(b->Rec.UndoOp, 4);
}

TEST(DeleteObjectAt, RemovesTheObjectAndIgnoresAnIndexAtOrPastTheEnd)
{
    TObjectList list;
    // x1 is set to the index, which lets the checks at the end tell which objects remain.
    for (int i = 0; i < 3; ++i) list.Append(NewObject(okLine, i, 0, i, 0, 2, kPointSize));
    // 3 equals the count, the first index that is out of range, and 1000 is far past it. Both
    // leave the list as it was.
    DeleteObjectAt(list, 3);
    DeleteObjectAt(list, 1000);
    ASSERT_EQ(list.Count(), 3u);
    DeleteObjectAt(list, 1);
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.At(0).Rec.Bounds.x1.Value(), 0);
    EXPECT_EQ(list.At(1).Rec.Bounds.x1.Value(), 2);
}

} // namespace
} // namespace tabulon
