#pragma once
// The parameter blocks of the text-like kinds. Each is, byte for byte, the transfer record
// of the dialog that edits it: fixed zero-terminated texts and 16-bit button states. Texts
// are kept as their whole fields, so the bytes after a terminator survive a round trip.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tabulon {

template <size_t N>
struct FixedField {
    std::array<uint8_t, N> bytes{};
    std::string Text() const;           // up to the terminator or the field's end
    void SetText(const std::string& t);  // cut to N bytes, zero-filled
    bool operator==(const FixedField&) const = default;
};

// Bar code object block and "Bar Code" dialog transfer record (54 bytes).
struct TBarCodeParams {
    static constexpr size_t kSize = 54;
    FixedField<16> Data;
    uint16_t Code39 = 0;
    uint16_t UpcA = 0;
    uint16_t I2of5 = 0;
    uint16_t Postnet = 0;
    uint16_t PrintDigits = 0;  // text printed only when exactly 1
    uint16_t CheckDigit = 0;   // any non-zero value means on
    uint16_t StartStop = 0;    // on only when exactly 1
    FixedField<8> XScale;
    FixedField<8> YScale;
    FixedField<8> Ratio;
    bool operator==(const TBarCodeParams&) const = default;
};

// Serial text object block and "STEXT" dialog transfer record (86 bytes).
struct TSerialTextParams {
    static constexpr size_t kSize = 86;
    FixedField<16> Prefix;
    FixedField<16> Start;
    FixedField<16> Suffix;
    FixedField<16> Length;
    FixedField<16> Increment;
    uint16_t PadNone = 0;
    uint16_t PadBlank = 0;
    uint16_t PadZero = 0;
    // The dialog's check box: kShrinkToFitFlag. Kept in the object record's Flags, not in
    // the block.
    uint8_t Options = 0;
    bool operator==(const TSerialTextParams&) const = default;
};

// Database field object block and "DBFIELD" dialog transfer record (56 bytes).
struct TDbFieldParams {
    static constexpr size_t kSize = 56;
    FixedField<40> Name;
    FixedField<8> Length;  // characters, as text
    FixedField<8> Height;  // pixels, as text
    // The dialog's check boxes: kCloseUpFlag, kShrinkToFitFlag. Kept in the object record's
    // Flags, not in the block.
    uint8_t Options = 0;
    bool operator==(const TDbFieldParams&) const = default;
};

// Reading takes a block of any size: bytes past its end read as zero.
TBarCodeParams ReadBarCodeParams(std::span<const uint8_t> block);
std::array<uint8_t, TBarCodeParams::kSize> WriteBarCodeParams(const TBarCodeParams& p);
TSerialTextParams ReadSerialTextParams(std::span<const uint8_t> block);
std::array<uint8_t, TSerialTextParams::kSize> WriteSerialTextParams(const TSerialTextParams& p);
TDbFieldParams ReadDbFieldParams(std::span<const uint8_t> block);
std::array<uint8_t, TDbFieldParams::kSize> WriteDbFieldParams(const TDbFieldParams& p);

} // namespace tabulon
