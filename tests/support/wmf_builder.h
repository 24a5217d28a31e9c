#pragma once
// Classic Windows metafiles for the tests, written word by word from the published layout:
// the 18-byte header (type, header size 9, version 0x0300, size in words, number of
// objects, largest record, 0), records of size in words, function and parameter words, and
// the end record (size 3, function 0). Parameters are given in the order the file holds them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tabulon::wmf_test {

class WmfBuilder {
public:
    explicit WmfBuilder(uint16_t objects = 8) : objects_(objects) {}

    // Parameter words; negative values are written as their 16-bit two's complement.
    WmfBuilder& Record(uint16_t function, std::initializer_list<int> words);
    WmfBuilder& Record(uint16_t function, const std::vector<uint16_t>& words);
    // Parameter words, then raw bytes (a bitmap), padded to a whole word.
    WmfBuilder& Record(uint16_t function, const std::vector<uint16_t>& words, const std::vector<uint8_t>& bytes);

    // The header, the records and the end record.
    std::vector<uint8_t> Bytes() const;
    // Without the end record.
    std::vector<uint8_t> BytesWithoutEnd() const;

private:
    uint16_t objects_;
    std::vector<uint8_t> records_;
    uint32_t largest_ = 3;
};

// The low and high words of a 32-bit value (colours, raster operations), as records hold them.
uint16_t Low(uint32_t v);
uint16_t High(uint32_t v);

// Characters as words, two to a word, the last padded with 0.
std::vector<uint16_t> TextWords(const std::string& text);

// A placeable header (key 0x9AC6CDD7, handle 0, the box, units per inch, reserved 0, the
// checksum of the ten words before it) in front of metafile.
std::vector<uint8_t> WithPlaceableHeader(const std::vector<uint8_t>& metafile, int16_t left, int16_t top,
                                         int16_t right, int16_t bottom, uint16_t unitsPerInch = 1440,
                                         uint32_t key = 0x9AC6CDD7);

// A 24-bit device-independent bitmap: the 40-byte header, then the rows bottom row first,
// blue, green, red, each row padded to 4 bytes. rowsTopFirst holds 0xRRGGBB colours; the
// header states declaredHeight rows (all of them when 0), for records that carry a band.
std::vector<uint8_t> Dib24(const std::vector<std::vector<uint32_t>>& rowsTopFirst, int32_t declaredHeight = 0);

// Definitions.

namespace detail {

inline void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    detail::Put16(out, uint16_t(v));
    detail::Put16(out, uint16_t(v >> 16));
}

} // namespace detail

inline uint16_t Low(uint32_t v) { return uint16_t(v); }
inline uint16_t High(uint32_t v) { return uint16_t(v >> 16); }

inline std::vector<uint16_t> TextWords(const std::string& text)
{
    std::vector<uint16_t> words;
    for (size_t i = 0; i < text.size(); i += 2) {
        const uint8_t lo = uint8_t(text[i]), hi = i + 1 < text.size() ? uint8_t(text[i + 1]) : 0;
        words.push_back(uint16_t(lo | hi << 8));
    }
    return words;
}

inline WmfBuilder& WmfBuilder::Record(uint16_t function, std::initializer_list<int> words)
{
    std::vector<uint16_t> w;
    for (int v : words) w.push_back(uint16_t(v));
    return Record(function, w);
}

inline WmfBuilder& WmfBuilder::Record(uint16_t function, const std::vector<uint16_t>& words)
{
    return Record(function, words, {});
}

inline WmfBuilder& WmfBuilder::Record(uint16_t function, const std::vector<uint16_t>& words,
                                      const std::vector<uint8_t>& bytes)
{
    const uint32_t size = uint32_t(3 + words.size() + (bytes.size() + 1) / 2);
    detail::Put32(records_, size);
    detail::Put16(records_, function);
    for (uint16_t w : words) detail::Put16(records_, w);
    records_.insert(records_.end(), bytes.begin(), bytes.end());
    if (bytes.size() % 2) records_.push_back(0);
    if (size > largest_) largest_ = size;
    return *this;
}

inline std::vector<uint8_t> WmfBuilder::BytesWithoutEnd() const
{
    std::vector<uint8_t> out;
    detail::Put16(out, 1);       // in memory
    detail::Put16(out, 9);       // header words
    detail::Put16(out, 0x0300);  // version
    detail::Put32(out, uint32_t(9 + records_.size() / 2 + 3));
    detail::Put16(out, objects_);
    detail::Put32(out, largest_);
    detail::Put16(out, 0);
    out.insert(out.end(), records_.begin(), records_.end());
    return out;
}

inline std::vector<uint8_t> WmfBuilder::Bytes() const
{
    std::vector<uint8_t> out = BytesWithoutEnd();
    detail::Put32(out, 3);
    detail::Put16(out, 0);
    return out;
}

inline std::vector<uint8_t> Dib24(const std::vector<std::vector<uint32_t>>& rowsTopFirst, int32_t declaredHeight)
{
    const uint32_t width = rowsTopFirst.empty() ? 0 : uint32_t(rowsTopFirst[0].size());
    std::vector<uint8_t> out;
    detail::Put32(out, 40);
    detail::Put32(out, width);
    detail::Put32(out, uint32_t(declaredHeight ? declaredHeight : int32_t(rowsTopFirst.size())));
    detail::Put16(out, 1);   // planes
    detail::Put16(out, 24);  // bits
    for (int i = 0; i < 6; ++i) detail::Put32(out, 0);  // BI_RGB, sizes, resolution, colours
    for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row) {
        for (uint32_t rgb : *row) out.insert(out.end(), {uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16)});
        out.resize(out.size() + (4 - width * 3 % 4) % 4, 0);
    }
    return out;
}

inline std::vector<uint8_t> WithPlaceableHeader(const std::vector<uint8_t>& metafile, int16_t left, int16_t top,
                                                int16_t right, int16_t bottom, uint16_t unitsPerInch, uint32_t key)
{
    std::vector<uint8_t> out;
    detail::Put32(out, key);
    detail::Put16(out, 0);
    detail::Put16(out, uint16_t(left));
    detail::Put16(out, uint16_t(top));
    detail::Put16(out, uint16_t(right));
    detail::Put16(out, uint16_t(bottom));
    detail::Put16(out, unitsPerInch);
    detail::Put32(out, 0);
    uint16_t sum = 0;
    for (size_t i = 0; i < out.size(); i += 2) sum ^= uint16_t(out[i] | out[i + 1] << 8);
    detail::Put16(out, sum);
    out.insert(out.end(), metafile.begin(), metafile.end());
    return out;
}

} // namespace tabulon::wmf_test
