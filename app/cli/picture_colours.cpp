#include "app/cli/picture_colours.h"

#include <cstdint>
#include <cstring>

namespace tabulon::cli {

std::optional<PictureColours> ParsePictureColours(const std::string& text)
{
    if (text == "colour") return PictureColours::Colour;
    if (text == "grey") return PictureColours::Grey;
    if (text == "mono") return PictureColours::Mono;
    return std::nullopt;
}

namespace {

// Both from the drawn pixels' grey as the old printer drivers weighed it (qGray: 11 red,
// 16 green, 5 blue), so that a colour that is dark in grey prints black, and straight from
// the page without a picture between: a page at 600 dpi is tens of megabytes a pass.
QImage Reduced(const QImage& page, QImage::Format format)
{
    const QImage rgb = page.format() == QImage::Format_RGB32 || page.format() == QImage::Format_ARGB32
                           ? page
                           : page.convertToFormat(QImage::Format_RGB32);
    QImage out(rgb.size(), format);
    if (rgb.isNull() || out.isNull()) return QImage();
    out.setDotsPerMeterX(page.dotsPerMeterX());
    out.setDotsPerMeterY(page.dotsPerMeterY());
    const bool mono = format == QImage::Format_Mono;
    if (mono) out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const int width = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uint8_t* row = out.scanLine(y);
        if (!mono) {
            for (int x = 0; x < width; ++x) row[x] = uint8_t(qGray(in[x]));
            continue;
        }
        std::memset(row, 0, size_t(out.bytesPerLine()));
        // Bit 1 (white) for light pixels, the leftmost pixel in the highest bit.
        for (int x = 0; x < width; ++x) {
            if (qGray(in[x]) >= 128) row[x >> 3] |= uint8_t(0x80u >> (x & 7));
        }
    }
    return out;
}

} // namespace

QImage InPictureColours(const QImage& page, PictureColours colours)
{
    switch (colours) {
    case PictureColours::Colour: return page;
    case PictureColours::Grey: return Reduced(page, QImage::Format_Grayscale8);
    case PictureColours::Mono: return Reduced(page, QImage::Format_Mono);
    }
    return page;
}

} // namespace tabulon::cli
