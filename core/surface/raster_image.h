#pragma once
// A decoded raster picture, the common result of the picture decoders.
#include <cstdint>
#include <vector>

namespace tabulon {

// Pixels are 0xAARRGGBB (straight alpha), rows top to bottom: the order Qt's ARGB32 images
// keep in memory, so the drawing side hands them over without converting.
struct TRasterImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> argb;

    uint32_t At(int32_t x, int32_t y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
};

constexpr uint32_t Argb(unsigned a, unsigned r, unsigned g, unsigned b)
{
    return (a & 0xFF) << 24 | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}
constexpr uint32_t OpaqueRgb(unsigned r, unsigned g, unsigned b) { return Argb(0xFF, r, g, b); }
constexpr unsigned AlphaOf(uint32_t argb) { return argb >> 24; }

// A header may claim any size; pictures beyond this many pixels (400 MB decoded) are refused
// before anything is allocated.
constexpr uint64_t kMaxPicturePixels = 100'000'000;

} // namespace tabulon
