#include "core/picture/pcx_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/base/byte_reader.h"

namespace tabulon {
namespace {

constexpr size_t kHeaderSize = 128;
constexpr uint8_t kManufacturer = 0x0A;
constexpr uint8_t kVgaPaletteMark = 0x0C;
constexpr size_t kVgaPaletteSize = 1 + 256 * 3;
constexpr uint8_t kVersionWithoutPalette = 3;

struct PcxHeader {
    uint8_t manufacturer = 0;
    uint8_t version = 0;
    uint8_t encoding = 0;
    uint8_t bitsPerPixel = 0;
    uint16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::array<uint8_t, 48> egaPalette{};
    uint8_t planes = 0;
    uint16_t bytesPerLine = 0;
};

PcxHeader ReadHeader(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    PcxHeader h;
    h.manufacturer = in.U8();
    h.version = in.U8();
    h.encoding = in.U8();
    h.bitsPerPixel = in.U8();
    h.xMin = in.U16();
    h.yMin = in.U16();
    h.xMax = in.U16();
    h.yMax = in.U16();
    in.Skip(4);  // resolution
    in.Bytes(h.egaPalette.data(), h.egaPalette.size());
    in.Skip(1);
    h.planes = in.U8();
    h.bytesPerLine = in.U16();
    return h;
}

// The layouts this decoder knows: bits per pixel x planes.
bool IsIndexedLayout(unsigned bits, unsigned planes)
{
    return (bits == 1 && planes >= 1 && planes <= 4) ||
           (planes == 1 && (bits == 2 || bits == 4 || bits == 8));
}
bool IsTrueColourLayout(unsigned bits, unsigned planes)
{
    return bits == 8 && (planes == 3 || planes == 4);
}

// The 16 colours of the EGA's default palette, for files that say they carry none.
constexpr std::array<uint32_t, 16> kEgaDefaultPalette = {
    OpaqueRgb(0x00, 0x00, 0x00), OpaqueRgb(0x00, 0x00, 0xAA), OpaqueRgb(0x00, 0xAA, 0x00),
    OpaqueRgb(0x00, 0xAA, 0xAA), OpaqueRgb(0xAA, 0x00, 0x00), OpaqueRgb(0xAA, 0x00, 0xAA),
    OpaqueRgb(0xAA, 0x55, 0x00), OpaqueRgb(0xAA, 0xAA, 0xAA), OpaqueRgb(0x55, 0x55, 0x55),
    OpaqueRgb(0x55, 0x55, 0xFF), OpaqueRgb(0x55, 0xFF, 0x55), OpaqueRgb(0x55, 0xFF, 0xFF),
    OpaqueRgb(0xFF, 0x55, 0x55), OpaqueRgb(0xFF, 0x55, 0xFF), OpaqueRgb(0xFF, 0xFF, 0x55),
    OpaqueRgb(0xFF, 0xFF, 0xFF),
};

// Scan-line bytes from the encoded stream. Writers let a run go on across the end of a scan
// line, so a run that is not used up waits for the next line.
class ScanLineReader {
public:
    ScanLineReader(std::span<const uint8_t> data, bool runLength) : data_(data), rle_(runLength) {}

    // False when the data ends before n bytes.
    bool Read(uint8_t* out, size_t n)
    {
        if (!rle_) {
            if (data_.size() - pos_ < n) return false;
            std::memcpy(out, data_.data() + pos_, n);
            pos_ += n;
            return true;
        }
        while (n > 0) {
            if (runLeft_ > 0) {
                const size_t k = std::min(runLeft_, n);
                std::memset(out, runValue_, k);
                out += k;
                n -= k;
                runLeft_ -= k;
                continue;
            }
            if (pos_ >= data_.size()) return false;
            const uint8_t code = data_[pos_++];
            if ((code & 0xC0) != 0xC0) {
                *out++ = code;
                --n;
                continue;
            }
            if (pos_ >= data_.size()) return false;
            runValue_ = data_[pos_++];
            runLeft_ = code & 0x3F;
        }
        return true;
    }

    // Where the bytes not yet read start (the palette of an 8-bit picture lies beyond).
    size_t Position() const { return pos_; }

private:
    std::span<const uint8_t> data_;
    bool rle_;
    size_t pos_ = 0;
    uint8_t runValue_ = 0;
    size_t runLeft_ = 0;
};

// The colours for pixel values of bits x planes bits.
std::vector<uint32_t> Palette(const PcxHeader& h, std::span<const uint8_t> bytes, size_t dataEnd)
{
    const unsigned depth = unsigned(h.bitsPerPixel) * h.planes;
    std::vector<uint32_t> palette;
    if (depth == 8) {
        // 256 colours follow the picture data, after a mark byte; without them, grey levels.
        const size_t at = bytes.size() >= kVgaPaletteSize ? bytes.size() - kVgaPaletteSize : 0;
        const bool present = at >= dataEnd && bytes.size() >= kVgaPaletteSize &&
                             bytes[at] == kVgaPaletteMark;
        for (unsigned i = 0; i < 256; ++i) {
            palette.push_back(present ? OpaqueRgb(bytes[at + 1 + 3 * i], bytes[at + 2 + 3 * i],
                                                  bytes[at + 3 + 3 * i])
                                      : OpaqueRgb(i, i, i));
        }
        return palette;
    }
    const unsigned colours = 1u << depth;
    if (h.version == kVersionWithoutPalette) {
        if (depth == 1) return {OpaqueRgb(0, 0, 0), OpaqueRgb(0xFF, 0xFF, 0xFF)};
        return {kEgaDefaultPalette.begin(), kEgaDefaultPalette.begin() + colours};
    }
    const auto& p = h.egaPalette;
    for (unsigned i = 0; i < colours; ++i) palette.push_back(OpaqueRgb(p[3 * i], p[3 * i + 1], p[3 * i + 2]));
    // Some writers leave the header palette of a two-colour picture blank: black and white.
    if (depth == 1 && palette[0] == palette[1]) {
        palette = {OpaqueRgb(0, 0, 0), OpaqueRgb(0xFF, 0xFF, 0xFF)};
    }
    return palette;
}

// The value of pixel x in a plane of packed bits-wide samples, leftmost in the high bits.
unsigned Sample(const uint8_t* plane, unsigned bits, size_t x)
{
    const size_t bit = x * bits;
    return (plane[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

} // namespace

bool LooksLikePcx(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize) return false;
    const PcxHeader h = ReadHeader(bytes);
    const bool knownVersion = h.version == 0 || (h.version >= 2 && h.version <= 5);
    const bool knownDepth = h.bitsPerPixel == 1 || h.bitsPerPixel == 2 || h.bitsPerPixel == 4 ||
                            h.bitsPerPixel == 8;
    return h.manufacturer == kManufacturer && knownVersion && h.encoding <= 1 && knownDepth &&
           h.planes >= 1 && h.planes <= 4 && h.xMax >= h.xMin && h.yMax >= h.yMin;
}

DecodeResult DecodePcx(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize) return DecodeResult::Failure(kImageCorruptedFile);
    const PcxHeader h = ReadHeader(bytes);
    if (h.manufacturer != kManufacturer || h.xMax < h.xMin || h.yMax < h.yMin) {
        return DecodeResult::Failure(kImageCorruptedFile);
    }
    if (h.encoding > 1) return DecodeResult::Failure(kImageFormatNotAllowed);
    const unsigned bits = h.bitsPerPixel;
    const unsigned planes = h.planes;
    const bool trueColour = IsTrueColourLayout(bits, planes);
    if (!trueColour && !IsIndexedLayout(bits, planes)) {
        return DecodeResult::Failure(kImageFormatNotAllowed);
    }

    const uint32_t width = uint32_t(h.xMax - h.xMin) + 1;
    const uint32_t height = uint32_t(h.yMax - h.yMin) + 1;
    if (int32_t e = CheckPictureSize(width, height)) return DecodeResult::Failure(ImageError(e));
    const size_t lineBytes = h.bytesPerLine;
    if (lineBytes * 8 < uint64_t(width) * bits) return DecodeResult::Failure(kImageCorruptedFile);

    // Refuse a picture the data cannot hold before allocating it: a run of two bytes gives at
    // most 63 bytes.
    const std::span<const uint8_t> data = bytes.subspan(kHeaderSize);
    const uint64_t encoded = uint64_t(height) * planes * lineBytes;
    const uint64_t mostDecodable = h.encoding == 1 ? (uint64_t(data.size()) / 2 + 1) * 63 : data.size();
    if (encoded > mostDecodable) return DecodeResult::Failure(kImageCorruptedFile);

    ScanLineReader reader(data, h.encoding == 1);
    std::vector<uint8_t> line(planes * lineBytes);
    TRasterImage image{int32_t(width), int32_t(height), {}};
    image.argb.resize(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y) {
        if (!reader.Read(line.data(), line.size())) return DecodeResult::Failure(kImageCorruptedFile);
        uint32_t* out = image.argb.data() + size_t(y) * width;
        if (trueColour) {
            const uint8_t* r = line.data();
            const uint8_t* g = r + lineBytes;
            const uint8_t* b = g + lineBytes;
            const uint8_t* a = planes == 4 ? b + lineBytes : nullptr;
            for (uint32_t x = 0; x < width; ++x) out[x] = Argb(a ? a[x] : 0xFF, r[x], g[x], b[x]);
            continue;
        }
        // Palette indices for now; the colours replace them once the palette is known.
        for (uint32_t x = 0; x < width; ++x) {
            unsigned value = 0;
            for (unsigned p = 0; p < planes; ++p) {
                value |= Sample(line.data() + p * lineBytes, bits, x) << (p * bits);
            }
            out[x] = value;
        }
    }
    if (!trueColour) {
        // Only now is it known where the picture data ends and the 256-colour palette may begin.
        const std::vector<uint32_t> palette = Palette(h, bytes, kHeaderSize + reader.Position());
        for (uint32_t& pixel : image.argb) pixel = palette[pixel];
    }
    return DecodeResult::Success(std::move(image));
}

} // namespace tabulon
