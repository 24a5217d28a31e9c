/*
 * Finds a field's byte range by summing the lengths before it and reads its text there; the record
 * number is skipped only at the read.
 */
#include "core/database/field_access.h"

#include <algorithm>

#include "core/base/fixed_text.h"

namespace tabulon {

TFieldSpan FieldSpan(const TDbLayout& layout, int k)
{
    if (k < 0 || k >= TDbLayout::kMaxFields) return {};
    uint64_t offset = 0;
    for (int i = 0; i < k; ++i) offset += layout.Fields[i].Length;
    if (offset > kLastFieldOffset) return {};
    // The check above keeps this unsigned subtraction from wrapping and leaves at least one byte
    // of room.
    const uint64_t room = kRecordDataSize - offset;
    const uint64_t length = std::min<uint64_t>(layout.Fields[k].Length, room);
    return {static_cast<uint32_t>(offset), static_cast<uint32_t>(length)};
}

std::string GetFieldText(const TRecordBuffer& buffer, int k, const TDbLayout& layout)
{
    const TFieldSpan span = FieldSpan(layout, k);
    return ReadFixedText(buffer.data() + kRecordNumberSize + span.Offset, span.Length);
}

} // namespace tabulon
