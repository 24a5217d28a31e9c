#pragma once
// One drawing object: the 40-byte object record and the data block it owns.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"
#include "core/base/real48.h"
#include "core/base/rect.h"
#include "core/model/object_kinds.h"
#include "core/base/user_messages.h"

namespace tabulon {


struct TRealRect48 {
    Real48 x1, y1, x2, y2;
    RealRect Value() const { return {x1, y1, x2, y2}; }
    void Assign(const RealRect& r) { x1 = r.x1; y1 = r.y1; x2 = r.x2; y2 = r.y2; }
};

// The object record: the unit stored in layout files, copied for undo and the clipboard.
struct TObjectRecord {
    static constexpr size_t kSize = 40;

    uint16_t DataSize = 0;  // bytes in the data block; 0 = no block
    uint16_t Count = 0;     // elements in the data block
    uint8_t Kind = 0;
    uint8_t UndoOp = 0;     // 1 was deleted, 2 was added, 4 was modified
    int32_t UndoIndex = 0;
    uint8_t Symbology = 0;  // bar codes: 0 Code 39, 1 UPC-A, 2 Interleaved 2 of 5, 3 POSTNET,
                            // the added ones as core/barcode/added_symbologies.h numbers them
    uint8_t Flags = 0;      // bit 0 selected, bit 1 close up when empty, bit 2 shrink to fit
    int32_t StyleIndex = -1;
    TRealRect48 Bounds;
};

TObjectRecord ReadObjectRecord(ByteReader& in);
void WriteObjectRecord(ByteWriter& out, const TObjectRecord& record);

constexpr uint8_t kSelectedFlag = 0x01;
// A database field whose value is empty gives its line up to the marked fields below it.
constexpr uint8_t kCloseUpFlag = 0x02;
// A text-like object whose text is wider than its room is drawn in a smaller font.
constexpr uint8_t kShrinkToFitFlag = 0x04;
// The bits the object dialogs' check boxes show; files before them always hold 0 there.
constexpr uint8_t kTextOptionFlags = kCloseUpFlag | kShrinkToFitFlag;
constexpr uint8_t kUndoDeleted = 1;
constexpr uint8_t kUndoAdded = 2;
constexpr uint8_t kUndoModified = 4;

struct TPoint2 {
    double x = 0, y = 0;
};

class TLabelObject {
public:
    TObjectRecord Rec;
    std::vector<uint8_t> Data;  // the data block; empty when the object has none
    // Bytes at the end of the block that are zero and not held in Data. A layout file cut
    // short lacks the last blocks' bytes; they read as zeros without taking memory, so a
    // small file cannot claim a large one. A point written there makes the block whole.
    uint16_t ZeroTail = 0;

    bool HasData() const { return !Data.empty() || ZeroTail > 0; }
    // The block's bytes, those held and the zeros after them.
    size_t BlockSize() const { return Data.size() + ZeroTail; }
    uint8_t Kind() const { return Rec.Kind; }
    uint16_t Count() const { return Rec.Count; }

    // Points of a point-list block. A point the block does not hold reads as (0, 0) and is
    // not written.
    TPoint2 Point(size_t i) const;
    void SetPoint(size_t i, double x, double y);
};

// Makes an object of kind with the given bounds and a zero-filled data block of
// count x elementSize bytes. A block of 64000 bytes or more is not made: the object then has
// no data block and callers drop it.
std::unique_ptr<TLabelObject> NewObject(uint8_t kind, double x1, double y1, double x2, double y2,
                                        uint32_t count, uint32_t elementSize);

// True when the object has a data block and its kind's block is a list of points.
bool HasPointList(const TLabelObject& object);

// The points a point-list object holds: Count, as far as its block reaches; 0 for other
// objects.
size_t PointCount(const TLabelObject& object);

// Copies record and data block; stores undoIndex into the source first, so the copy
// carries it too. The copy's block is DataSize bytes, as ReplaceObject makes it.
std::unique_ptr<TLabelObject> CopyObject(TLabelObject& source, int32_t undoIndex);

// Copies the source's record and data over the target's. A source whose size says it has
// data but which has no block is reported ("obj error") and its data is not copied. The
// target's block always ends up DataSize bytes long (zero-filled where nothing is copied).
void ReplaceObject(const TLabelObject& source, TLabelObject& target, UserMessages& ui);

// Exchanges records and data blocks of two objects.
void SwapObjects(TLabelObject& a, TLabelObject& b);

} // namespace tabulon
