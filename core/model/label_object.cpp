/*
 * Serializes the object record field by field and carries out the basic operations on one drawing
 * object: point access, creation, copying and exchange. Record and block have to agree, so copies
 * size the block from the record's DataSize and NewObject sets both together. A block may be held
 * only in part, with ZeroTail counting the zeros after it; a copy, or a point written into that
 * tail, turns it into held bytes.
 */
#include "core/model/label_object.h"

#include <algorithm>
#include <utility>

#include "core/base/translation.h"
#include "core/base/user_messages.h"

namespace tabulon {

TObjectRecord ReadObjectRecord(ByteReader& in)
{
    TObjectRecord r;
    // Order and widths must match WriteObjectRecord: 2+2+1+1+4+1+1+4 bytes and four 6-byte reals
    // make up kSize, 40.
    r.DataSize = in.U16();
    r.Count = in.U16();
    r.Kind = in.U8();
    r.UndoOp = in.U8();
    r.UndoIndex = in.I32();
    r.Symbology = in.U8();
    r.Flags = in.U8();
    r.StyleIndex = in.I32();
    r.Bounds.x1 = in.Real();
    r.Bounds.y1 = in.Real();
    r.Bounds.x2 = in.Real();
    r.Bounds.y2 = in.Real();
    return r;
}

void WriteObjectRecord(ByteWriter& out, const TObjectRecord& r)
{
    out.U16(r.DataSize);
    out.U16(r.Count);
    out.U8(r.Kind);
    out.U8(r.UndoOp);
    out.I32(r.UndoIndex);
    out.U8(r.Symbology);
    out.U8(r.Flags);
    out.I32(r.StyleIndex);
    out.Real(r.Bounds.x1);
    out.Real(r.Bounds.y1);
    out.Real(r.Bounds.x2);
    out.Real(r.Bounds.y2);
}

TPoint2 TLabelObject::Point(size_t i) const
{
    if (i >= Data.size() / kPointSize) return {};
    const uint8_t* p = Data.data() + i * kPointSize;
    return {DecodeReal48(p), DecodeReal48(p + 6)};
}

void TLabelObject::SetPoint(size_t i, double x, double y)
{
    if (i >= BlockSize() / kPointSize) return;
    if (i >= Data.size() / kPointSize) {
        // BlockSize() includes ZeroTail, so the resize must come before the tail is cleared, or
        // the block would not grow and the write below would run past it. With 24 bytes held and a
        // tail of 12, writing point 2 makes Data 36 bytes.
        Data.resize(BlockSize(), 0);
        ZeroTail = 0;
    }
    uint8_t* p = Data.data() + i * kPointSize;
    // Through Real48 so that an unchanged coordinate keeps the bytes it was read with.
    Real48 rx = Real48::FromBytes(p), ry = Real48::FromBytes(p + 6);
    rx = x;
    ry = y;
    for (int k = 0; k < 6; ++k) {
        p[k] = rx.Bytes()[k];
        p[6 + k] = ry.Bytes()[k];
    }
}

std::unique_ptr<TLabelObject> NewObject(uint8_t kind, double x1, double y1, double x2, double y2,
                                        uint32_t count, uint32_t elementSize)
{
    auto obj = std::make_unique<TLabelObject>();
    obj->Rec.Kind = kind;
    obj->Rec.Bounds.Assign({x1, y1, x2, y2});
    obj->Rec.Flags = 0;
    obj->Rec.StyleIndex = -1;
    // Multiplied in 64 bits so that a large count cannot wrap to a small size; the limit below
    // also keeps both values within the record's 16-bit fields.
    const uint64_t size = uint64_t{count} * elementSize;
    if (size > 0 && size < 64000) {
        obj->Data.assign(size, 0);
        obj->Rec.DataSize = static_cast<uint16_t>(size);
        obj->Rec.Count = static_cast<uint16_t>(count);
    }
    return obj;
}

bool HasPointList(const TLabelObject& object)
{
    return object.HasData() && KindHasPointList(object.Kind());
}

size_t PointCount(const TLabelObject& object)
{
    if (!HasPointList(object)) return 0;
    const size_t held = object.BlockSize() / kPointSize;
    // A Count of 10 over a 60-byte block gives 5, which keeps loops over the points inside the
    // block.
    return object.Count() < held ? object.Count() : held;
}

namespace {

// The target's block is made the size the copied record gives, so record and block always
// agree and nothing reads past a block the record claims. False when the source claims data
// it has no block for (the target's block then stays zero-filled).
bool CopyRecordAndBlock(const TLabelObject& source, TLabelObject& target)
{
    target.Rec = source.Rec;
    const size_t size = source.Rec.DataSize;
    // Source and target must be different objects, since this wipes the target's block before the
    // source's is read.
    target.Data.assign(size, 0);
    target.ZeroTail = 0;
    if (size == 0) return true;
    if (!source.HasData()) return false;
    const size_t n = source.Data.size() < size ? source.Data.size() : size;
    std::copy_n(source.Data.begin(), n, target.Data.begin());
    return true;
}

} // namespace

std::unique_ptr<TLabelObject> CopyObject(TLabelObject& source, int32_t undoIndex)
{
    source.Rec.UndoIndex = undoIndex;
    auto copy = std::make_unique<TLabelObject>();
    CopyRecordAndBlock(source, *copy);
    return copy;
}

void ReplaceObject(const TLabelObject& source, TLabelObject& target, UserMessages& ui)
{
    if (!CopyRecordAndBlock(source, target)) ui.MessageBox(Tr("Messages", "obj error"), Tr("Messages", "Replace Obj"));
}

void SwapObjects(TLabelObject& a, TLabelObject& b)
{
    // DataSize, the held bytes and the tail describe one block, so all three change hands
    // together.
    std::swap(a.Rec, b.Rec);
    std::swap(a.Data, b.Data);
    std::swap(a.ZeroTail, b.ZeroTail);
}

} // namespace tabulon
