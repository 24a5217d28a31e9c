#include "app/cli/picture_colours.h"

#include <algorithm>

#include <QColor>

namespace tabulon::cli {

std::optional<PictureColours> ParsePictureColours(const std::string& text)
{
    if (text == "colour") return PictureColours::Colour;
    if (text == "grey") return PictureColours::Grey;
    if (text == "mono") return PictureColours::Mono;
    return std::nullopt;
}

PngPixels PngPixelsOf(PictureColours colours)
{
    switch (colours) {
    case PictureColours::Colour: return PngPixels::Rgb;
    case PictureColours::Grey: return PngPixels::Grey;
    case PictureColours::Mono: return PngPixels::Mono;
    }
    return PngPixels::Rgb;
}

namespace {

// qGray's sum before its division by 32: 11 red, 16 green, 5 blue, as the old printer drivers
// weighed them, so that a colour that is dark in grey prints black.
inline unsigned GreySum(QRgb p) { return qRed(p) * 11u + qGreen(p) * 16u + qBlue(p) * 5u; }

// Grey 128 and lighter (a sum of 32 x 128) is white, bit 1.
inline unsigned Light(QRgb p) { return GreySum(p) >= 4096u ? 1u : 0u; }

} // namespace

const uint8_t* RowInColours(const QRgb* row, int width, PictureColours colours, std::vector<uint8_t>& scratch)
{
    switch (colours) {
    case PictureColours::Colour: return reinterpret_cast<const uint8_t*>(row);
    case PictureColours::Grey:
        scratch.resize(size_t(width));
        for (int x = 0; x < width; ++x) scratch[size_t(x)] = uint8_t(GreySum(row[x]) / 32u);
        return scratch.data();
    case PictureColours::Mono: {
        // Eight pixels a byte, the leftmost in the highest bit; the bits past the row's end 0.
        scratch.resize((size_t(width) + 7) / 8);
        uint8_t* out = scratch.data();
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            unsigned byte = 0;
            for (int k = 0; k < 8; ++k) byte = (byte << 1) | Light(row[x + k]);
            *out++ = uint8_t(byte);
        }
        if (x < width) {
            unsigned byte = 0;
            for (int k = 0; k < 8; ++k) byte = (byte << 1) | (x + k < width ? Light(row[x + k]) : 0u);
            *out = uint8_t(byte);
        }
        return scratch.data();
    }
    }
    return nullptr;
}

} // namespace tabulon::cli
