#include "core/picture/tga_decoder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/base/byte_reader.h"

namespace tabulon {
namespace {

constexpr size_t kHeaderSize = 18;

enum TgaImageType : uint8_t {
    kNoImage = 0, kColourMapped = 1, kTrueColour = 2, kGrey = 3,
    kRleColourMapped = 9, kRleTrueColour = 10, kRleGrey = 11,
};
constexpr uint8_t kRleFlag = 8;

// Image descriptor bits.
constexpr uint8_t kAlphaBitsMask = 0x0F;
constexpr uint8_t kRightToLeft = 0x10;
constexpr uint8_t kTopToBottom = 0x20;
constexpr uint8_t kInterleaveMask = 0xC0;

struct TgaHeader {
    uint8_t idLength = 0;
    uint8_t colourMapType = 0;
    uint8_t imageType = 0;
    uint16_t mapFirst = 0;
    uint16_t mapLength = 0;
    uint8_t mapEntryBits = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t pixelBits = 0;
    uint8_t descriptor = 0;
};

TgaHeader ReadHeader(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    TgaHeader h;
    h.idLength = in.U8();
    h.colourMapType = in.U8();
    h.imageType = in.U8();
    h.mapFirst = in.U16();
    h.mapLength = in.U16();
    h.mapEntryBits = in.U8();
    in.Skip(4);  // x and y origin: a placement on the screen, not part of the picture
    h.width = in.U16();
    h.height = in.U16();
    h.pixelBits = in.U8();
    h.descriptor = in.U8();
    return h;
}

bool IsKnownImageType(uint8_t t)
{
    return t == kColourMapped || t == kTrueColour || t == kGrey || t == kRleColourMapped ||
           t == kRleTrueColour || t == kRleGrey;
}

bool IsColourBits(unsigned bits) { return bits == 15 || bits == 16 || bits == 24 || bits == 32; }

bool IsValidPixelBits(uint8_t baseType, unsigned bits)
{
    switch (baseType) {
    case kColourMapped: return bits == 8 || bits == 16;
    case kTrueColour: return IsColourBits(bits);
    case kGrey: return bits == 8 || bits == 16;
    default: return false;
    }
}

unsigned BytesFor(unsigned bits) { return (bits + 7) / 8; }

// 5-bit channel to 8 bits, to the nearest level.
unsigned Expand5(unsigned v) { return (v * 255 + 15) / 31; }

// A little-endian colour value of 15, 16, 24 or 32 bits (blue in the low bits). A 16-bit value
// keeps its top bit as alpha only when the descriptor counts an alpha bit.
uint32_t ColourOf(const uint8_t* p, unsigned bits, bool alphaBit)
{
    switch (bits) {
    case 15:
    case 16: {
        const unsigned v = PeekU16(p);
        const unsigned a = (bits == 16 && alphaBit && !(v & 0x8000)) ? 0 : 0xFF;
        return Argb(a, Expand5((v >> 10) & 31), Expand5((v >> 5) & 31), Expand5(v & 31));
    }
    case 24: return OpaqueRgb(p[2], p[1], p[0]);
    default: return Argb(p[3], p[2], p[1], p[0]);
    }
}

// Turns the raw pixel values into colours: through the colour map, as grey, or directly.
class PixelFormat {
public:
    PixelFormat(uint8_t baseType, unsigned bits, bool alphaBit, const std::vector<uint32_t>& map,
                uint16_t mapFirst)
        : type_(baseType), bits_(bits), alphaBit_(alphaBit), map_(map), mapFirst_(mapFirst) {}

    unsigned Bytes() const { return BytesFor(bits_); }

    // False for an index outside the colour map.
    bool Convert(const uint8_t* p, uint32_t& out) const
    {
        switch (type_) {
        case kColourMapped: {
            const unsigned index = bits_ == 8 ? p[0] : PeekU16(p);
            if (index < mapFirst_ || index - mapFirst_ >= map_.size()) return false;
            out = map_[index - mapFirst_];
            return true;
        }
        case kGrey: out = Argb(bits_ == 16 ? p[1] : 0xFF, p[0], p[0], p[0]); return true;
        default: out = ColourOf(p, bits_, alphaBit_); return true;
        }
    }

private:
    uint8_t type_;
    unsigned bits_;
    bool alphaBit_;
    const std::vector<uint32_t>& map_;
    unsigned mapFirst_;
};

} // namespace

bool LooksLikeTga(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize) return false;
    const TgaHeader h = ReadHeader(bytes);
    if (!IsKnownImageType(h.imageType) || h.colourMapType > 1) return false;
    const uint8_t baseType = h.imageType & ~kRleFlag;
    if (baseType == kColourMapped && h.colourMapType != 1) return false;
    if (h.colourMapType == 1 && (!IsColourBits(h.mapEntryBits) || h.mapLength == 0)) return false;
    return IsValidPixelBits(baseType, h.pixelBits) && h.width > 0 && h.height > 0;
}

namespace {

// Why the header cannot be decoded, or nothing when it can.
std::optional<ImageError> HeaderError(const TgaHeader& h)
{
    if (h.imageType == kNoImage) return kImageNoBitmapFound;
    if (h.colourMapType > 1) return kImageCorruptedFile;
    if (!IsKnownImageType(h.imageType)) return kImageFormatNotAllowed;
    const uint8_t baseType = h.imageType & ~kRleFlag;
    if (!IsValidPixelBits(baseType, h.pixelBits) || (h.descriptor & kInterleaveMask)) {
        return kImageFormatNotAllowed;
    }
    if (baseType == kColourMapped && h.colourMapType != 1) return kImageCorruptedFile;
    if (h.colourMapType == 1 && !IsColourBits(h.mapEntryBits)) return kImageFormatNotAllowed;
    if (h.width == 0 || h.height == 0) return kImageCorruptedFile;
    if (int32_t e = CheckPictureSize(h.width, h.height)) return ImageError(e);
    return std::nullopt;
}

// The colour map after the header and the image ID; pos is moved past it. False when the
// file ends inside it.
bool ReadColourMap(std::span<const uint8_t> bytes, const TgaHeader& h, bool alphaBit, size_t& pos,
                   std::vector<uint32_t>& map)
{
    if (h.colourMapType != 1) return true;
    const size_t entryBytes = BytesFor(h.mapEntryBits);
    if (pos > bytes.size() || (bytes.size() - pos) / entryBytes < h.mapLength) return false;
    map.reserve(h.mapLength);
    for (size_t i = 0; i < h.mapLength; ++i, pos += entryBytes) {
        map.push_back(ColourOf(bytes.data() + pos, h.mapEntryBits, alphaBit));
    }
    return true;
}

// The pixels in file order, run-length packets unpacked; false when the data ends early or
// holds a pixel the format cannot convert.
bool ReadPixels(std::span<const uint8_t> data, const PixelFormat& format, bool rle,
                std::vector<uint32_t>& pixels)
{
    const size_t pixelBytes = format.Bytes();
    const size_t count = pixels.size();
    size_t in = 0;
    size_t done = 0;
    while (done < count) {
        size_t packet = 1;
        bool repeat = false;
        if (rle) {
            if (in >= data.size()) return false;
            const uint8_t head = data[in++];
            repeat = head & 0x80;
            packet = std::min<size_t>((head & 0x7F) + 1u, count - done);
        }
        const size_t readCount = repeat ? 1 : packet;
        if ((data.size() - in) / pixelBytes < readCount) return false;
        for (size_t i = 0; i < packet; ++i) {
            if (!repeat || i == 0) {
                if (!format.Convert(data.data() + in, pixels[done + i])) return false;
                in += pixelBytes;
            } else {
                pixels[done + i] = pixels[done];
            }
        }
        done += packet;
    }
    return true;
}

// A descriptor without alpha bits may still come with a meaningful fourth byte, or with one
// that is zero throughout; the latter means an opaque picture, not an invisible one.
void MakeOpaqueWhenNoAlphaIsGiven(std::vector<uint32_t>& pixels)
{
    bool anyAlpha = false;
    for (uint32_t p : pixels) anyAlpha |= AlphaOf(p) != 0;
    if (!anyAlpha) {
        for (uint32_t& p : pixels) p |= 0xFF000000u;
    }
}

// The pixels turned from the file's row and column order to top-left order.
TRasterImage InTopLeftOrder(const TgaHeader& h, std::vector<uint32_t> pixels)
{
    const bool topToBottom = h.descriptor & kTopToBottom;
    const bool rightToLeft = h.descriptor & kRightToLeft;
    TRasterImage image{h.width, h.height, {}};
    if (topToBottom && !rightToLeft) {
        image.argb = std::move(pixels);
        return image;
    }
    image.argb.resize(pixels.size());
    for (size_t row = 0; row < h.height; ++row) {
        const size_t destRow = topToBottom ? row : h.height - 1 - row;
        const uint32_t* src = pixels.data() + row * h.width;
        uint32_t* dest = image.argb.data() + destRow * h.width;
        for (size_t x = 0; x < h.width; ++x) dest[rightToLeft ? h.width - 1 - x : x] = src[x];
    }
    return image;
}

} // namespace

DecodeResult DecodeTga(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize) return DecodeResult::Failure(kImageCorruptedFile);
    const TgaHeader h = ReadHeader(bytes);
    if (const auto error = HeaderError(h)) return DecodeResult::Failure(*error);

    const uint8_t baseType = h.imageType & ~kRleFlag;
    const bool rle = h.imageType & kRleFlag;
    const bool alphaBit = (h.descriptor & kAlphaBitsMask) != 0;
    size_t pos = kHeaderSize + h.idLength;
    std::vector<uint32_t> map;
    if (!ReadColourMap(bytes, h, alphaBit, pos, map)) return DecodeResult::Failure(kImageCorruptedFile);
    if (pos > bytes.size()) return DecodeResult::Failure(kImageCorruptedFile);
    const std::span<const uint8_t> data = bytes.subspan(pos);

    const PixelFormat format(baseType, h.pixelBits, alphaBit, map, h.mapFirst);
    const size_t count = size_t(h.width) * h.height;
    // Refuse a picture the data cannot hold before allocating it: a run packet of
    // 1 + pixelBytes bytes gives at most 128 pixels.
    const uint64_t leastBytes = rle ? (count + 127) / 128 * (1 + format.Bytes()) : count * format.Bytes();
    if (data.size() < leastBytes) return DecodeResult::Failure(kImageCorruptedFile);

    std::vector<uint32_t> pixels(count);
    if (!ReadPixels(data, format, rle, pixels)) return DecodeResult::Failure(kImageCorruptedFile);
    if (!alphaBit) MakeOpaqueWhenNoAlphaIsGiven(pixels);
    return DecodeResult::Success(InTopLeftOrder(h, std::move(pixels)));
}

} // namespace tabulon
