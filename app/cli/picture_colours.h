#pragma once
// The colours a rendered page is written in: as drawn, 8-bit grey, or 1-bit black and white
// (what a label printer takes, and far quicker to encode).
#include <optional>
#include <string>

#include <QImage>

namespace tabulon::cli {

enum class PictureColours { Colour, Grey, Mono };

// "colour", "grey" or "mono".
std::optional<PictureColours> ParsePictureColours(const std::string& text);

// The page in those colours, its resolution kept. Grey is qGray's weighing of red, green and
// blue; mono is black where that grey is darker than half and white elsewhere, so bars and
// text keep their edges undithered.
QImage InPictureColours(const QImage& page, PictureColours colours);

} // namespace tabulon::cli
