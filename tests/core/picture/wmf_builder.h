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

} // namespace tabulon::wmf_test
