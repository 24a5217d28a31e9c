/*
 * Walks the chain of records by their lengths alone, starting at the data offset stored in the
 * prefix, and accepts the bytes only when an end record turns up before they run out.
 */
#include "core/picture/wpg_records.h"

#include <optional>

#include "core/base/byte_reader.h"

namespace tabulon {
namespace {

// Moves at past what it reads; nullopt when the bytes end inside the number. FF 34 12 gives
// 0x1234, while FF 01 80 02 00 has the top bit set and gives 1 << 16 | 2 = 65538.
std::optional<uint64_t> VariableLength(std::span<const uint8_t> bytes, uint64_t& at)
{
    if (at >= bytes.size()) return std::nullopt;
    const uint8_t first = bytes[at++];
    if (first != 0xFF) return first;
    if (at + 2 > bytes.size()) return std::nullopt;
    const uint16_t word = PeekU16(&bytes[at]);
    at += 2;
    if (!(word & 0x8000)) return word;
    if (at + 2 > bytes.size()) return std::nullopt;
    const uint16_t low = PeekU16(&bytes[at]);
    at += 2;
    return uint64_t(word & 0x7FFF) << 16 | low;
}

} // namespace

bool WpgRecordsComplete(std::span<const uint8_t> bytes)
{
    constexpr size_t kPrefix = 16;
    if (bytes.size() < kPrefix) return false;
    const bool second = bytes[10] == 2;
    uint64_t at = PeekU32(&bytes[4]);
    while (at < bytes.size()) {
        if (second) ++at;  // the record class
        if (at >= bytes.size()) return false;
        const uint8_t type = bytes[at++];
        if (second && !VariableLength(bytes, at)) return false;  // the extension count
        const auto length = VariableLength(bytes, at);
        if (!length || at + *length > bytes.size()) return false;
        at += *length;
        if (type == (second ? 0x02 : 0x10)) return true;
    }
    return false;
}

} // namespace tabulon
