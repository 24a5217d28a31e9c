#include "core/picture/gem_img_decoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tabulon {
namespace {

// The header is big-endian words: version, header length in words, planes, pattern length,
// pixel width and height in microns, line width in pixels, number of lines.
constexpr size_t kBaseHeaderWords = 8;
// An XIMG header goes on with "XIMG", a colour model word and 2^planes palette entries of
// three words each (red, green, blue in thousandths).
constexpr size_t kXimgPaletteWord = 11;
constexpr uint16_t kXimgRgbModel = 0;
constexpr unsigned kMaxDecodedPlanes = 8;
constexpr unsigned kMaxRecognisedPlanes = 32;
// Headers other than XIMG's that extend the eight words stay short; a longer one without the
// mark is more likely some other file.
constexpr uint16_t kMaxUnmarkedHeaderWords = 64;

uint16_t Word(std::span<const uint8_t> bytes, size_t index)
{
    return uint16_t(bytes[2 * index] << 8 | bytes[2 * index + 1]);
}

struct GemHeader {
    uint16_t version = 0;
    uint16_t headerWords = 0;
    uint16_t planes = 0;
    uint16_t patternLength = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};

GemHeader ReadHeader(std::span<const uint8_t> bytes)
{
    GemHeader h;
    h.version = Word(bytes, 0);
    h.headerWords = Word(bytes, 1);
    h.planes = Word(bytes, 2);
    h.patternLength = Word(bytes, 3);
    h.width = Word(bytes, 6);
    h.height = Word(bytes, 7);
    return h;
}

bool IsXimg(std::span<const uint8_t> bytes, const GemHeader& h)
{
    return h.headerWords >= kXimgPaletteWord && std::memcmp(bytes.data() + 16, "XIMG", 4) == 0;
}

unsigned Thousandths(uint16_t v) { return (std::min<unsigned>(v, 1000) * 255 + 500) / 1000; }

// The bytes of one scan line (all planes, one after the other) from the encoded stream.
class ScanLineReader {
public:
    ScanLineReader(std::span<const uint8_t> data, size_t patternLength)
        : data_(data), patternLength_(patternLength) {}

    enum class Result { Ok, Truncated, Malformed };

    // Fills line; repeat is how many times the line stands in the picture. Runs that would go
    // past the end of the line are cut there.
    Result Read(std::vector<uint8_t>& line, size_t& repeat)
    {
        repeat = 1;
        size_t at = 0;
        const size_t size = line.size();
        while (at < size) {
            uint8_t code;
            if (!Next(code)) return Result::Truncated;
            if (code == 0x00) {
                uint8_t count;
                if (!Next(count)) return Result::Truncated;
                if (count == 0) {
                    // A scan-line run: 0x00 0x00 0xFF n repeats the line that follows n times.
                    uint8_t flag, times;
                    if (!Next(flag) || !Next(times)) return Result::Truncated;
                    if (flag != 0xFF) return Result::Malformed;
                    repeat = std::max<size_t>(times, 1);
                    continue;
                }
                if (data_.size() - pos_ < patternLength_) return Result::Truncated;
                const uint8_t* pattern = data_.data() + pos_;
                pos_ += patternLength_;
                for (size_t i = 0; i < count && at < size; ++i) {
                    const size_t k = std::min(patternLength_, size - at);
                    std::memcpy(line.data() + at, pattern, k);
                    at += k;
                }
            } else if (code == 0x80) {
                uint8_t count;
                if (!Next(count)) return Result::Truncated;
                if (data_.size() - pos_ < count) return Result::Truncated;
                const size_t k = std::min<size_t>(count, size - at);
                std::memcpy(line.data() + at, data_.data() + pos_, k);
                pos_ += count;
                at += k;
            } else {
                // A solid run: the top bit is the byte value (all set or all clear), the rest
                // the number of bytes.
                const size_t k = std::min<size_t>(code & 0x7F, size - at);
                std::memset(line.data() + at, (code & 0x80) ? 0xFF : 0x00, k);
                at += k;
            }
        }
        return Result::Ok;
    }

private:
    bool Next(uint8_t& b)
    {
        if (pos_ >= data_.size()) return false;
        b = data_[pos_++];
        return true;
    }

    std::span<const uint8_t> data_;
    size_t patternLength_;
    size_t pos_ = 0;
};

} // namespace

bool LooksLikeGemImg(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 2 * kBaseHeaderWords) return false;
    const GemHeader h = ReadHeader(bytes);
    if (h.version < 1 || h.version > 3 || h.headerWords < kBaseHeaderWords ||
        size_t(h.headerWords) * 2 > bytes.size()) {
        return false;
    }
    const bool headerFits = h.headerWords <= kMaxUnmarkedHeaderWords || IsXimg(bytes, h);
    return headerFits && h.planes >= 1 && h.planes <= kMaxRecognisedPlanes && h.width > 0 &&
           h.height > 0;
}

DecodeResult DecodeGemImg(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 2 * kBaseHeaderWords) return DecodeResult::Failure(kImageCorruptedFile);
    const GemHeader h = ReadHeader(bytes);
    const size_t headerBytes = size_t(h.headerWords) * 2;
    if (h.headerWords < kBaseHeaderWords || headerBytes > bytes.size() || h.planes == 0 ||
        h.width == 0 || h.height == 0) {
        return DecodeResult::Failure(kImageCorruptedFile);
    }
    if (h.planes > kMaxDecodedPlanes) return DecodeResult::Failure(kImageFormatNotAllowed);
    if (int32_t e = CheckPictureSize(h.width, h.height)) return DecodeResult::Failure(ImageError(e));

    const size_t colours = size_t(1) << h.planes;
    std::vector<uint32_t> palette;
    if (IsXimg(bytes, h)) {
        if (Word(bytes, 10) != kXimgRgbModel) return DecodeResult::Failure(kImageFormatNotAllowed);
        if (h.headerWords < kXimgPaletteWord + 3 * colours) {
            return DecodeResult::Failure(kImageCorruptedFile);
        }
        for (size_t i = 0; i < colours; ++i) {
            const size_t w = kXimgPaletteWord + 3 * i;
            palette.push_back(OpaqueRgb(Thousandths(Word(bytes, w)), Thousandths(Word(bytes, w + 1)),
                                        Thousandths(Word(bytes, w + 2))));
        }
    } else if (h.planes == 1) {
        palette = {OpaqueRgb(0xFF, 0xFF, 0xFF), OpaqueRgb(0, 0, 0)};  // a set bit is black
    } else {
        // Colour images without the XIMG palette come in several private variants.
        return DecodeResult::Failure(kImageFormatNotAllowed);
    }

    const size_t planeBytes = (size_t(h.width) + 7) / 8;
    std::vector<uint8_t> line(planeBytes * h.planes);
    ScanLineReader reader(bytes.subspan(headerBytes), h.patternLength);
    std::vector<uint32_t> row(h.width);
    TRasterImage image{h.width, h.height, {}};
    // Rows are appended as they decode: a short file fails before the whole picture is held.
    size_t rowsDone = 0;
    while (rowsDone < h.height) {
        size_t repeat = 1;
        switch (reader.Read(line, repeat)) {
        case ScanLineReader::Result::Ok: break;
        case ScanLineReader::Result::Truncated:
        case ScanLineReader::Result::Malformed: return DecodeResult::Failure(kImageCorruptedFile);
        }
        for (size_t x = 0; x < h.width; ++x) {
            const uint8_t mask = uint8_t(0x80 >> (x % 8));
            unsigned value = 0;
            for (size_t p = 0; p < h.planes; ++p) {
                if (line[p * planeBytes + x / 8] & mask) value |= 1u << p;
            }
            row[x] = palette[value];
        }
        repeat = std::min(repeat, h.height - rowsDone);
        for (size_t i = 0; i < repeat; ++i) image.argb.insert(image.argb.end(), row.begin(), row.end());
        rowsDone += repeat;
    }
    return DecodeResult::Success(std::move(image));
}

} // namespace tabulon
