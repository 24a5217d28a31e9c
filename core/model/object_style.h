#pragma once
// The 94-byte style record that objects share by index. Styles are compared as a whole,
// reserved bytes and the bytes after the face name's terminator included.
#include <array>
#include <cstdint>

#include "core/base/colour.h"
#include "core/model/log_font.h"

namespace tabulon {

struct TObjectStyle {
    static constexpr size_t kSize = 94;

    LogFont Font;
    int32_t PenWidth = 0;   // pixels at 100 %; 0 or less draws no line
    int32_t PenStyle = 0;   // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    TColorRef TextColor = 0;
    TColorRef PenColor = 0;
    TColorRef FillColor = 0;  // NoFill leaves the interior unpainted
    TColorRef BackColor = 0;
    int32_t HatchStyle = 0;  // 0 solid; n >= 1 hatch pattern n - 1
    int32_t BackMode = 0;    // 1 transparent, 2 opaque
    std::array<uint8_t, 12> Reserved{};

    bool operator==(const TObjectStyle&) const = default;
};

constexpr int32_t kBackTransparent = 1;
constexpr int32_t kBackOpaque = 2;

TObjectStyle ReadObjectStyle(ByteReader& in);
void WriteObjectStyle(ByteWriter& out, const TObjectStyle& style);

// The style a new program run starts with: Arial 16 x 8, black 1-pixel solid pen,
// teal solid fill, maroon background, opaque.
TObjectStyle StartupStyle();

} // namespace tabulon
