/*
 * Turns a device-independent bitmap held in memory into an ARGB picture with its top row first.
 * DecodeDib reads either header kind into a Layout, settles the channel masks and the colour
 * table, then hands the bytes after the table to DecodeRunLength or DecodeUncompressed. The order
 * matters: where the table and pixels start depends on the header size, the masks and the entry
 * count found before them, and the size checks run before the pixel buffer is allocated. Both
 * decoders write into a buffer already sized to width times rows. A failure carries an error code
 * and no picture.
 */
#include "core/picture/wmf_dib.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/picture/decode_result.h"
#include "core/picture/image_error.h"

namespace tabulon {

namespace {

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;

DecodedDib Failure(int32_t code)
{
    DecodedDib d;
    d.error = code;
    return d;
}

// One colour channel of a bit-field pixel, scaled to 0..255.
class Channel {
public:
    // A zero mask has 32 trailing zeros, and shifting a 32-bit value by 32 is undefined, so its
    // shift is set to 0 and its maximum comes out as 0.
    explicit Channel(uint32_t mask) : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask >> shift_) {}
    unsigned Of(uint32_t pixel) const
    {
        // Mask 0x7C00 gives shift 10 and maximum 31, so a field of 16 becomes 16 * 255 / 31 = 131.
        // The product is 64-bit because a wide field times 255 overflows 32 bits; a zero maximum
        // gives 0 rather than a division by zero.
        return max_ ? static_cast<unsigned>(uint64_t((pixel & mask_) >> shift_) * 255 / max_) : 0;
    }

private:
    // The constructor computes max_ from shift_, so shift_ must stay declared before it.
    uint32_t mask_;
    int shift_;
    uint32_t max_;
};

struct Layout {
    int64_t width = 0, rows = 0;
    bool bottomUp = true;
    uint16_t bits = 0;
    uint32_t compression = kBiRgb;
};

// Rows of packed pixels, stored one after another, each padded to a multiple of 4 bytes.
bool DecodeUncompressed(std::span<const uint8_t> pixels, const Layout& l, const std::vector<uint32_t>& palette,
                        const Channel (&masks)[3], TRasterImage& image)
{
    // Rounds the row's bits up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 units, so 16 bytes.
    const uint64_t stride = (uint64_t(l.width) * l.bits + 31) / 32 * 4;
    if (stride * uint64_t(l.rows) > pixels.size()) return false;
    for (int64_t r = 0; r < l.rows; ++r) {
        const uint8_t* row = pixels.data() + stride * uint64_t(r);
        // The picture keeps its top row first, so with 3 bottom-up rows, stored row 0 goes to
        // output row 2.
        uint32_t* out = &image.argb[size_t(l.bottomUp ? l.rows - 1 - r : r) * size_t(l.width)];
        for (int64_t x = 0; x < l.width; ++x) {
            switch (l.bits) {
            // The leftmost pixel is the highest bit of its byte: x = 9 reads bit 6 of the second
            // byte.
            case 1: out[x] = palette[(row[x / 8] >> (7 - x % 8)) & 1]; break;
            case 4: out[x] = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]; break;
            case 8: out[x] = palette[row[x]]; break;
            case 16: {
                const uint32_t v = PeekU16(row + 2 * x);
                out[x] = OpaqueRgb(masks[0].Of(v), masks[1].Of(v), masks[2].Of(v));
                break;
            }
            case 24: out[x] = OpaqueRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            case 32: {
                const uint32_t v = PeekU32(row + 4 * x);
                out[x] = OpaqueRgb(masks[0].Of(v), masks[1].Of(v), masks[2].Of(v));
                break;
            }
            }
        }
    }
    return true;
}

// Run-length pixels: pairs of (count, index) runs, and escapes after a zero count: end of
// line, end of picture, a move right and up, or a run of literal pixels padded to a word.
// Pixels no run reaches stay transparent; rows count from the bottom.
void DecodeRunLength(std::span<const uint8_t> data, const Layout& l, const std::vector<uint32_t>& palette,
                     TRasterImage& image)
{
    const bool four = l.bits == 4;
    int64_t x = 0, y = 0;
    auto put = [&](unsigned index) {
        // Pixels outside the picture are dropped, but x still advances, so an overlong run is cut
        // at the edge instead of wrapping into the next row.
        if (x < l.width && y < l.rows) {
            image.argb[size_t(l.rows - 1 - y) * size_t(l.width) + size_t(x)] = palette[index];
        }
        ++x;
    };
    size_t pos = 0;
    while (pos + 2 <= data.size() && y < l.rows) {
        const unsigned count = data[pos], value = data[pos + 1];
        pos += 2;
        if (count > 0) {
            // A 4-bit run alternates the two halves of its byte, high half first: count 5 with
            // value 0x1A gives 1, 10, 1, 10, 1.
            for (unsigned i = 0; i < count; ++i) put(four ? (i % 2 ? value & 0xF : value >> 4) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (pos + 2 > data.size()) break;
            x += data[pos];
            y += data[pos + 1];
            pos += 2;
        } else {
            // Here value is the number of literal pixels, 3 or more. Five 4-bit pixels take 3
            // bytes, and the position then moves by 4 to stay on a word boundary.
            const size_t bytes = four ? (value + 1) / 2 : value;
            // A literal run that is cut short ends the decoding, and the pixels drawn so far are
            // kept.
            if (pos + bytes > data.size()) break;
            for (unsigned i = 0; i < value; ++i) {
                const uint8_t b = data[pos + (four ? i / 2 : i)];
                put(four ? (i % 2 ? b & 0xF : b >> 4) : b);
            }
            pos += bytes + (bytes & 1);
        }
    }
}

} // namespace

DecodedDib DecodeDib(std::span<const uint8_t> data, DibColours colours, uint32_t rowLimit)
{
    ByteReader in(data);
    const uint32_t headerSize = in.U32();
    const bool core = headerSize == 12;
    Layout l;
    uint32_t tableEntries = 0;
    if (core) {
        l.width = in.U16();
        l.rows = in.U16();
        in.U16();  // planes
        l.bits = in.U16();
    } else if (headerSize >= 40 && headerSize <= data.size()) {
        l.width = in.I32();
        l.rows = in.I32();
        in.U16();  // planes
        l.bits = in.U16();
        l.compression = in.U32();
        in.Skip(12);  // image size, resolution
        tableEntries = in.U32();
    } else {
        return Failure(kImageCorruptedFile);
    }
    if (in.Short() || l.width <= 0 || l.rows == 0) return Failure(kImageCorruptedFile);
    l.bottomUp = l.rows > 0;
    // Negating in 64 bits keeps the lowest 32-bit height from overflowing. The limit comes after
    // the direction is noted, so the later size checks apply to the requested band alone.
    l.rows = std::min<int64_t>(l.rows < 0 ? -l.rows : l.rows, rowLimit);
    if (l.rows == 0) return Failure(kImageCorruptedFile);

    const bool paletted = l.bits == 1 || l.bits == 4 || l.bits == 8;
    const bool masked = l.bits == 16 || l.bits == 32;
    const bool known = (l.compression == kBiRgb && (paletted || masked || l.bits == 24)) ||
                       (l.compression == kBiBitfields && masked) || (l.compression == kBiRle8 && l.bits == 8) ||
                       (l.compression == kBiRle4 && l.bits == 4);
    if (!known) return Failure(kImageFormatNotAllowed);
    const bool runLength = l.compression == kBiRle8 || l.compression == kBiRle4;
    // DecodeRunLength counts rows from the bottom, so a top-down run-length picture is refused.
    if (runLength && !l.bottomUp) return Failure(kImageCorruptedFile);
    if (CheckPictureSize(uint64_t(l.width), uint64_t(l.rows)) != 0) return Failure(kImageOutOfMemory);

    size_t offset = headerSize;
    uint32_t maskBits[3] = {0x7C00, 0x03E0, 0x001F};
    if (l.bits == 32) {
        maskBits[0] = 0xFF0000;
        maskBits[1] = 0xFF00;
        maskBits[2] = 0xFF;
    }
    // These masks replace the defaults set above, which are 5 bits a channel for 16-bit pixels and
    // 8 for 32-bit ones.
    if (l.compression == kBiBitfields) {
        // Inside the longer headers; after the 40-byte one.
        const size_t at = headerSize >= 52 ? 40 : headerSize;
        if (at + 12 > data.size()) return Failure(kImageCorruptedFile);
        for (int i = 0; i < 3; ++i) maskBits[i] = PeekU32(&data[at + 4 * size_t(i)]);
        // Masks that follow the header push the colour table back by three 4-byte values.
        if (headerSize < 52) offset += 12;
    }
    const Channel masks[3] = {Channel(maskBits[0]), Channel(maskBits[1]), Channel(maskBits[2])};

    const size_t paletteSize = paletted ? size_t(1) << l.bits : 0;
    // The short header has no entry count, and a count of 0 means a full table, such as 256
    // entries at 8 bits.
    if (paletted && (core || tableEntries == 0)) tableEntries = uint32_t(paletteSize);
    if (core && !paletted) tableEntries = 0;
    const size_t entrySize = colours == DibColours::PaletteIndices ? 2 : core ? 3 : 4;
    const uint64_t tableBytes = uint64_t(tableEntries) * entrySize;
    // Testing the offset first keeps the subtraction from wrapping around.
    if (offset > data.size() || tableBytes > data.size() - offset) return Failure(kImageCorruptedFile);
    // Entries the table leaves out stay black, so every index that fits the pixel depth finds a
    // colour. Entries beyond that depth are not read, yet their bytes still count towards where
    // the pixels start.
    std::vector<uint32_t> palette(paletteSize, OpaqueRgb(0, 0, 0));
    for (size_t i = 0; i < std::min<size_t>(tableEntries, paletteSize); ++i) {
        const uint8_t* e = &data[offset + i * entrySize];
        if (colours == DibColours::PaletteIndices) {
            // At 4 bits, index 5 becomes 5 * 255 / 15 = 85; an index past the depth's highest is
            // capped at 255.
            const unsigned grey = static_cast<unsigned>(std::min<size_t>(255, PeekU16(e) * 255 / (paletteSize - 1)));
            palette[i] = OpaqueRgb(grey, grey, grey);
        } else {
            palette[i] = OpaqueRgb(e[2], e[1], e[0]);
        }
    }
    const std::span<const uint8_t> pixels = data.subspan(offset + size_t(tableBytes));

    DecodedDib d;
    d.bottomUp = l.bottomUp;
    d.image.width = static_cast<int32_t>(l.width);
    d.image.height = static_cast<int32_t>(l.rows);
    if (runLength) {
        // Ten bytes of data allow at most 10,240 pixels, so a tiny record cannot cause a huge
        // allocation.
        if (uint64_t(l.width) * uint64_t(l.rows) > kMaxRlePixelsPerByte * pixels.size()) {
            return Failure(kImageCorruptedFile);
        }
        d.image.argb.assign(size_t(l.width) * size_t(l.rows), 0);
        DecodeRunLength(pixels, l, palette, d.image);
        return d;
    }
    // Uncompressed rows must all be there; checked before the picture is allocated.
    if ((uint64_t(l.width) * l.bits + 31) / 32 * 4 * uint64_t(l.rows) > pixels.size()) {
        return Failure(kImageCorruptedFile);
    }
    d.image.argb.resize(size_t(l.width) * size_t(l.rows));
    if (!DecodeUncompressed(pixels, l, palette, masks, d.image)) return Failure(kImageCorruptedFile);
    return d;
}

} // namespace tabulon
