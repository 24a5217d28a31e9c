#pragma once
// The 202-byte settings record that heads every layout file. It lives for the whole run:
// set to its start-up values, written as the header of each saved layout and replaced by
// the header of each opened one. Reserved fields are kept exactly as read.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"
#include "core/base/colour.h"
#include "core/base/real48.h"

namespace tabulon {

struct LayoutSettings {
    static constexpr size_t kSize = 202;
    static constexpr int32_t kMagic = 20102;

    uint16_t RecordSize = 0;          // 0: must be 202
    int32_t Magic = 0;                // 2
    int32_t ObjectCountMinus1 = -1;   // 6
    int32_t StyleCountMinus1 = -1;    // 10
    int32_t Reserved14 = 0;           // 14
    int32_t Reserved18 = 0;           // 18
    std::array<int32_t, 2> Reserved22{};  // 22
    uint8_t HandleZone = 0;           // 30
    uint16_t DotGrid = 0;             // 31
    uint16_t MetricUnits = 0;         // 33
    std::array<uint8_t, 5> ExtLOF{};  // 35
    std::array<uint8_t, 5> ExtLBG{};  // 40
    std::array<uint8_t, 5> ExtLDB{};  // 45
    uint16_t DbRecordSize = 0;        // 50
    std::array<uint16_t, 2> Reserved52{};  // 52
    std::array<Real48, 9> ViewWindow{};    // 56
    Real48 Reserved110;               // 110
    Real48 ZoomMax;                   // 116
    Real48 ZoomMin;                   // 122
    Real48 Reserved128;               // 128
    std::array<Real48, 2> Reserved134{};   // 134
    std::array<uint16_t, 2> Reserved146{};  // 146
    int16_t RoundCornerX = 0;         // 150
    int16_t RoundCornerY = 0;         // 152
    int32_t CrossHairSize = 0;        // 154
    std::array<uint8_t, 40> ScaleText{};  // 158
    TColorRef ScreenColor = 0;        // 198

    std::string ExtLofText() const;
    std::string ExtLbgText() const;
    std::string ExtLdbText() const;
    std::string ScaleTextValue() const;
    void SetScaleText(const std::string& text);
};

LayoutSettings StartupLayoutSettings();

LayoutSettings ReadLayoutSettings(ByteReader& in);
void WriteLayoutSettings(ByteWriter& out, const LayoutSettings& s);

} // namespace tabulon
