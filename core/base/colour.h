#pragma once
#include <cstdint>

namespace tabulon {

// Colours are 0x00BBGGRR.
using TColorRef = uint32_t;

constexpr TColorRef RGB(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16;
}
constexpr unsigned RedOf(TColorRef c) { return c & 0xFF; }
constexpr unsigned GreenOf(TColorRef c) { return (c >> 8) & 0xFF; }
constexpr unsigned BlueOf(TColorRef c) { return (c >> 16) & 0xFF; }

// A fill colour that leaves the interior unpainted.
constexpr TColorRef NoFill = 0x01FFFFFF;

} // namespace tabulon
