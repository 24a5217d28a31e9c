#include "core/picture/jpeg_frame.h"

#include <algorithm>

namespace tabulon {

std::optional<JpegFrame> JpegFrameOf(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        const size_t length = size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) return std::nullopt;
        // Start of frame: C0-CF but for C4 (Huffman tables), C8 (reserved), CC (arithmetic
        // conditioning).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8) return std::nullopt;
            const uint8_t* f = &bytes[at + 4];
            return JpegFrame{f[0], int(f[3]) << 8 | f[4], int(f[1]) << 8 | f[2], f[5]};
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // a scan before any frame
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> PaddedJpeg(std::span<const uint8_t> bytes, size_t size)
{
    if (bytes.size() < 2 || size < bytes.size()) return std::nullopt;
    size_t room = size - bytes.size();
    if (room != 0 && room < 4) return std::nullopt;
    std::vector<uint8_t> out(bytes.begin(), bytes.begin() + 2);
    out.reserve(size);
    constexpr size_t kLargest = 2 + 65535;  // a marker and the largest length
    while (room > 0) {
        // Leave no rest too small for a comment of its own.
        size_t segment = std::min(room, kLargest);
        if (room - segment != 0 && room - segment < 4) segment -= 4;
        const size_t length = segment - 2;
        out.insert(out.end(), {0xFF, 0xFE, uint8_t(length >> 8), uint8_t(length)});
        out.insert(out.end(), length - 2, 0);
        room -= segment;
    }
    out.insert(out.end(), bytes.begin() + 2, bytes.end());
    return out;
}

} // namespace tabulon
