#pragma once
// The colours a rendered page is written in: as drawn, 8-bit grey, or 1-bit black and white
// (what a label printer takes, and far quicker to encode).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QRgb>

#include "qt/surface/png_row_writer.h"

namespace tabulon::cli {

enum class PictureColours { Colour, Grey, Mono };

// "colour", "grey" or "mono".
std::optional<PictureColours> ParsePictureColours(const std::string& text);

// How the PNG of a page in those colours holds its pixels.
PngPixels PngPixelsOf(PictureColours colours);

// A row of the drawn page (RGB32 pixels, width of them) in those colours, as PngPixelsOf's
// rows hold them: the row itself for colour, else made in scratch. Grey is qGray's weighing
// of red, green and blue; mono is black where that grey is darker than half and white
// elsewhere, so bars and text keep their edges undithered.
const uint8_t* RowInColours(const QRgb* row, int width, PictureColours colours, std::vector<uint8_t>& scratch);

} // namespace tabulon::cli
