#pragma once
// The device-independent bitmaps that metafile records carry: a BITMAPINFOHEADER (40 bytes
// or one of its longer versions) or a BITMAPCOREHEADER (12 bytes), the colour table, the
// pixels. 1, 4, 8, 16, 24 and 32 bits a pixel; uncompressed, with bit fields, or run-length
// encoded (8 and 4 bits).
#include <cstdint>
#include <span>

#include "core/surface/raster_image.h"

namespace tabulon {

// What the colour table holds: RGB colours, or 16-bit indices into the palette selected at
// the time (there is none to look in here, so an index is shown as a grey of its value).
enum class DibColours : uint16_t { Rgb = 0, PaletteIndices = 1 };

struct DecodedDib {
    int32_t error = 0;  // 0, or an ImageError
    TRasterImage image;  // top row first; pixels a run-length picture skips are transparent
    // Rows stored bottom row first, as most are: source rectangles count rows from the bottom.
    bool bottomUp = true;

    bool Ok() const { return error == 0; }
};

// rowLimit: at most this many rows are stored (a band of the picture), the rows from the
// start of the stored order.
DecodedDib DecodeDib(std::span<const uint8_t> data, DibColours colours, uint32_t rowLimit = UINT32_MAX);

// A run-length picture may claim a size its data does not need; more than this many pixels
// per byte of data is taken for damage (a blank row of 2,000 pixels takes 2 bytes).
constexpr uint64_t kMaxRlePixelsPerByte = 1024;

} // namespace tabulon
