#pragma once
// Whether a BMP, GIF or JPEG file holds all of its picture, walked before the pixels are
// decoded: Qt's readers draw a file cut short in part (the rest black or grey) and call it
// read, so a file that ends early is told apart here.
#include <cstdint>
#include <span>

namespace tabulon {

// The pixel rows the headers promise lie within the file: every row for uncompressed data,
// the end-of-bitmap code (or the last row's end) for run-length data. Compressions this
// walk does not know are left to the reader.
bool BmpPixelsComplete(std::span<const uint8_t> bytes);

// The first picture's data blocks (the one that is drawn) end within the file.
bool GifFirstImageComplete(std::span<const uint8_t> bytes);

// The segments and the entropy-coded data reach the end-of-image marker.
bool JpegComplete(std::span<const uint8_t> bytes);

} // namespace tabulon
