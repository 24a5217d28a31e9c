#pragma once
// Where a field lies in a record and what it holds in the current record buffer. The
// renderer, the database window and export read field texts this way.
#include <cstdint>
#include <string>

#include "core/model/db_layout.h"
#include "core/model/record_buffer.h"
#include "core/model/record_access.h"

namespace tabulon {

struct TFieldSpan {
    uint32_t Offset = 0;  // from the start of the field data, byte 4 of the record
    uint32_t Length = 0;
    bool operator==(const TFieldSpan&) const = default;
};

// Field k (0-based): its offset is the sum of the lengths before it. A field outside 0..20,
// or one whose offset lies beyond 1500, has offset 0 and length 0; a length reaching past
// the buffer is cut at its end.
TFieldSpan FieldSpan(const TDbLayout& layout, int k);

// Field k's bytes up to the first zero or the field's length (Windows-1252).
std::string GetFieldText(const TRecordBuffer& buffer, int k, const TDbLayout& layout);

// The renderer's view of the current record.
class TRecordBufferAccess : public RecordAccess {
public:
    TRecordBufferAccess(const TRecordBuffer& buffer, const TDbLayout& layout, bool utf8 = false)
        : buffer_(buffer), layout_(layout), utf8_(utf8) {}
    std::string FieldText(int k) const override { return GetFieldText(buffer_, k, layout_); }
    bool Utf8() const override { return utf8_; }

private:
    const TRecordBuffer& buffer_;
    const TDbLayout& layout_;
    bool utf8_;
};

} // namespace tabulon
