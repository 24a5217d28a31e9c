/*
 * Hops from chunk to chunk by their big-endian lengths, without looking at the data, and stops at
 * the first IEND.
 */
#include "core/picture/png_chunks.h"

#include <algorithm>

namespace tabulon {

bool PngChunksComplete(std::span<const uint8_t> bytes)
{
    constexpr size_t kSignature = 8;
    constexpr size_t kChunkOverhead = 12;  // length, type, CRC
    static constexpr uint8_t kEnd[4] = {'I', 'E', 'N', 'D'};
    size_t at = kSignature;
    while (at + kChunkOverhead <= bytes.size()) {
        const uint64_t length = uint64_t(bytes[at]) << 24 | uint64_t(bytes[at + 1]) << 16 |
                                uint64_t(bytes[at + 2]) << 8 | uint64_t(bytes[at + 3]);
        // The loop condition keeps this subtraction from wrapping; with 30 bytes and at 8, a
        // length above 10 fails.
        if (length > bytes.size() - at - kChunkOverhead) return false;
        if (std::equal(kEnd, kEnd + 4, bytes.begin() + std::ptrdiff_t(at + 4))) return true;
        at += kChunkOverhead + size_t(length);
    }
    return false;
}

} // namespace tabulon
