#pragma once
// The database field layout: the whole content of a ".LBG" file, 604 bytes.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tabulon {

struct TDbFieldDef {
    static constexpr size_t kSize = 27;
    uint16_t Length = 0;    // bytes in a record, terminator included; 0 = not defined
    int16_t Decimals = 0;
    int16_t CellType = 0;
    int32_t Format = 0;
    std::array<uint8_t, 17> Name{};

    std::string NameText() const;
    void SetName(const std::string& name);  // cut to 16 characters
    bool operator==(const TDbFieldDef&) const = default;
};

struct TDbLayout {
    static constexpr size_t kSize = 604;
    static constexpr int kMaxFields = 21;

    uint16_t LayoutSize = kSize;
    std::array<uint8_t, 17> Reserved2{};
    int32_t FileBytes = 0;
    uint16_t RecordLength = 0;
    std::array<uint8_t, 4> Reserved25{};
    int32_t RecordCount = 0;
    int32_t FieldCount = 0;
    std::array<TDbFieldDef, kMaxFields> Fields{};

    bool operator==(const TDbLayout&) const = default;
};

// A layout with every byte zero, LayoutSize included: what a failed load leaves.
TDbLayout ZeroDbLayout();

// True when the layout can describe records of the record buffer: FieldCount within
// 0..21, RecordLength at most the buffer and at least 4 + the fields' lengths (a layout
// without fields may have any RecordLength up to the buffer), every field's span inside the
// buffer. LayoutSize is not looked at.
bool IsSoundDbLayout(const TDbLayout& layout);

// Reading takes any number of bytes: a short buffer leaves the rest zero.
TDbLayout ReadDbLayoutBytes(std::span<const uint8_t> bytes);
std::array<uint8_t, TDbLayout::kSize> WriteDbLayoutBytes(const TDbLayout& layout);

} // namespace tabulon
