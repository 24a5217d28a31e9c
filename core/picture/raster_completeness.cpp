#include "core/picture/raster_completeness.h"

#include <cstdlib>

#include "core/base/byte_reader.h"

namespace tabulon {
namespace {

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6;

// Run-length data from offset on: complete when the end-of-bitmap code comes, or the end of
// the last row, before the file ends.
bool RleComplete(std::span<const uint8_t> bytes, uint64_t at, uint64_t rows, bool fourBit)
{
    uint64_t rowsEnded = 0;
    while (at + 2 <= bytes.size()) {
        const uint8_t count = bytes[at], code = bytes[at + 1];
        at += 2;
        if (count != 0) continue;  // a run of count pixels
        if (code == 0) {           // end of row
            if (++rowsEnded >= rows) return true;
        } else if (code == 1) {    // end of bitmap
            return true;
        } else if (code == 2) {    // move by the next two bytes
            at += 2;
        } else {                   // code pixels as they are, padded to a 16-bit word
            const uint64_t n = fourBit ? (uint64_t(code) + 1) / 2 : code;
            at += (n + 1) / 2 * 2;
        }
    }
    return false;
}

} // namespace

bool BmpPixelsComplete(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 26) return false;
    const uint64_t offset = PeekU32(&bytes[10]);
    const uint32_t infoSize = PeekU32(&bytes[14]);
    uint64_t width = 0, height = 0, bits = 0;
    uint32_t compression = kBiRgb;
    if (infoSize == 12) {
        width = PeekU16(&bytes[18]);
        height = PeekU16(&bytes[20]);
        bits = PeekU16(&bytes[24]);
    } else {
        if (bytes.size() < 34) return false;
        width = uint64_t(std::abs(int64_t(PeekI32(&bytes[18]))));
        height = uint64_t(std::abs(int64_t(PeekI32(&bytes[22]))));
        bits = PeekU16(&bytes[28]);
        compression = PeekU32(&bytes[30]);
    }
    if (width == 0 || height == 0) return true;  // no pixels to miss; the reader decides
    switch (compression) {
    case kBiRgb:
    case kBiBitfields:
    case kBiAlphaBitfields: {
        // Rows are padded to 32 bits; a writer may leave the last row's padding out.
        const uint64_t stride = (width * bits + 31) / 32 * 4;
        const uint64_t lastRow = (width * bits + 7) / 8;
        return offset + stride * (height - 1) + lastRow <= bytes.size();
    }
    case kBiRle8: return RleComplete(bytes, offset, height, false);
    case kBiRle4: return RleComplete(bytes, offset, height, true);
    default: return true;
    }
}

bool GifFirstImageComplete(std::span<const uint8_t> bytes)
{
    constexpr size_t kHeader = 13;  // signature and logical screen descriptor
    if (bytes.size() < kHeader) return false;
    uint64_t at = kHeader;
    if (bytes[10] & 0x80) at += 3ull << ((bytes[10] & 7) + 1);
    // Data sub-blocks: a length byte and as many bytes, ended by an empty one.
    const auto skipSubBlocks = [&]() {
        while (at < bytes.size()) {
            const uint8_t n = bytes[at++];
            if (n == 0) return true;
            at += n;
        }
        return false;
    };
    while (at < bytes.size()) {
        const uint8_t introducer = bytes[at++];
        if (introducer == 0x21) {  // an extension: its label, then sub-blocks
            ++at;
            if (!skipSubBlocks()) return false;
        } else if (introducer == 0x2C) {  // the image descriptor
            if (at + 9 > bytes.size()) return false;
            const uint8_t packed = bytes[at + 8];
            at += 9;
            if (packed & 0x80) at += 3ull << ((packed & 7) + 1);
            ++at;  // the LZW minimum code size
            return skipSubBlocks();
        } else {
            return introducer == 0x3B;  // the trailer before any image: nothing to miss
        }
    }
    return false;
}

bool JpegComplete(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    uint64_t at = 2;
    bool inScan = false;
    while (at < bytes.size()) {
        if (inScan) {
            // Entropy-coded data: a 0xFF there is followed by 0 (a stuffed byte) or a restart.
            if (bytes[at] != 0xFF) {
                ++at;
                continue;
            }
            if (at + 1 >= bytes.size()) return false;
            const uint8_t next = bytes[at + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF) {
                at += next == 0xFF ? 1 : 2;
                continue;
            }
            inScan = false;
            continue;
        }
        if (bytes[at] != 0xFF) return false;
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return false;
        const uint8_t marker = bytes[at++];
        if (marker == 0xD9) return true;  // end of image
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (at + 2 > bytes.size()) return false;
        const uint16_t length = uint16_t(bytes[at] << 8 | bytes[at + 1]);
        if (length < 2) return false;
        at += length;
        if (marker == 0xDA) inScan = true;  // start of scan: entropy-coded data follows
    }
    return false;
}

} // namespace tabulon
