/*
 * Tests a record by one field's text. The matcher works out the field's byte range once; for each
 * record it then cuts the text at the first zero, compares it with the search text and lets the
 * operator judge the sign of the result.
 */
#include "core/database/locate_criteria.h"

#include <algorithm>
#include <cstring>

#include "core/base/byte_reader.h"
#include "core/database/field_access.h"
#include "core/model/record_buffer.h"

namespace tabulon {

namespace {

uint8_t UpperAscii(uint8_t c) { return c >= 'a' && c <= 'z' ? uint8_t(c - 'a' + 'A') : c; }

// c compares the search text with the field, not the other way round: searching for "M" in a field
// holding "A" gives 1, so Less holds.
bool Holds(LocateOp op, int c)
{
    switch (op) {
    case LocateOp::Equal: return c == 0;
    case LocateOp::Less: return c > 0;      // the field's text sorts before LocateText
    case LocateOp::Greater: return c < 0;   // and here after it
    case LocateOp::NotEqual: return c != 0;
    }
    return false;
}

} // namespace

LocateOp LocateOpFromChoice(std::string_view choice)
{
    if (choice.empty()) return LocateOp::Equal;
    switch (choice.front()) {
    case '!': return LocateOp::NotEqual;
    case '<': return LocateOp::Less;
    case '>': return LocateOp::Greater;
    default: return LocateOp::Equal;
    }
}

// "ab" against "ABC" agrees over two bytes, so the shorter length decides and the result is -1.
// Bytes are compared unsigned, which puts codes above 127 after ASCII.
int CompareLocateText(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const uint8_t x = UpperAscii(static_cast<uint8_t>(a[i]));
        const uint8_t y = UpperAscii(static_cast<uint8_t>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

TLocateMatcher::TLocateMatcher(const TLocateCriteria& criteria, const TDbLayout& layout)
    : op_(criteria.Op), text_(criteria.LocateText)
{
    // Returning here leaves the matcher inactive, and it then refuses every record whatever the
    // operator.
    if (criteria.LocateText.empty() || criteria.LocateField < 1) return;
    active_ = true;
    const TFieldSpan span = FieldSpan(layout, criteria.LocateField - 1);
    offset_ = kRecordNumberSize + span.Offset;
    length_ = span.Length;
}

bool TLocateMatcher::Matches(std::span<const uint8_t> record) const
{
    if (!active_) return false;
    // Tested before the operator, as NotEqual could otherwise let a deleted record through.
    if (record.size() >= kRecordNumberSize && PeekI32(record.data()) == kDeletedRecordNumber) return false;
    std::string_view field;
    // A record that ends before the field counts as having empty text there.
    if (offset_ < record.size()) {
        const auto* start = reinterpret_cast<const char*>(record.data() + offset_);
        const size_t room = std::min(length_, record.size() - offset_);
        const void* zero = std::memchr(start, 0, room);
        field = std::string_view(start, zero ? static_cast<const char*>(zero) - start : room);
    }
    return Holds(op_, CompareLocateText(text_, field));
}

bool MatchesLocate(const TLocateCriteria& criteria, const TDbLayout& layout,
                   std::span<const uint8_t> record)
{
    return TLocateMatcher(criteria, layout).Matches(record);
}

} // namespace tabulon
