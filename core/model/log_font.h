#pragma once
// The 50-byte logical font record kept in every style. Height and width are pixels at
// 100 % on the screen: a positive height is the cell height, a negative one the character
// height (cell height minus internal leading).
#include <array>
#include <cstdint>
#include <string>

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"

namespace tabulon {

struct LogFont {
    static constexpr size_t kSize = 50;
    static constexpr size_t kFaceSize = 32;

    int16_t Height = 0;
    int16_t Width = 0;
    int16_t Escapement = 0;
    int16_t Orientation = 0;
    int16_t Weight = 0;
    uint8_t Italic = 0;
    uint8_t Underline = 0;
    uint8_t StrikeOut = 0;
    uint8_t CharSet = 0;
    uint8_t OutPrecision = 0;
    uint8_t ClipPrecision = 0;
    uint8_t Quality = 0;
    uint8_t PitchAndFamily = 0;
    // Kept whole: the bytes after the name's terminator are part of the record.
    std::array<uint8_t, kFaceSize> FaceName{};

    std::string Face() const;              // up to the terminator, Windows-1252
    void SetFace(const std::string& name);  // zero-fills the rest of the field

    bool operator==(const LogFont&) const = default;
};

LogFont ReadLogFont(ByteReader& in);
void WriteLogFont(ByteWriter& out, const LogFont& font);

} // namespace tabulon
