/*
 * Writes opaque 32-bit pixels over lists of rectangles directly in an image's memory, either in
 * one colour or as hatching. Nothing is blended or clipped, and the fills don't check the format
 * themselves: it must be one that TakesRunsDirectly accepts.
 */
#include "qt/surface/image_runs.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "qt/surface/hatch_brush.h"

namespace tabulon {

bool TakesRunsDirectly(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return true;
    default: return false;
    }
}

void FillImageRuns(QImage& image, std::span<const QRect> runs, QRgb colour)
{
    // With full alpha, premultiplied and plain ARGB hold the same word, so one value suits all
    // three formats.
    const QRgb pixel = colour | 0xFF000000u;
    // bits() detaches an image that shares its pixels, so other copies keep theirs; asking once
    // keeps that work out of the loops.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& run : runs) {
        const int width = run.width();
        uchar* start = bits + run.top() * stride + run.left() * qsizetype(sizeof(QRgb));
        // Bars are a few pixels wide and many rows high.
        for (int y = run.top(); y <= run.bottom(); ++y, start += stride) {
            QRgb* row = reinterpret_cast<QRgb*>(start);
            if (width <= 4) {
                for (int x = 0; x < width; ++x) row[x] = pixel;
            } else {
                std::fill_n(row, width, pixel);
            }
        }
    }
}

void HatchImageRuns(QImage& image, std::span<const QRect> runs, HatchPattern pattern, QRgb line,
                    std::optional<QRgb> gap, QPoint origin)
{
    // Bit x of row y: the pattern covers cell position (x, y).
    std::array<uint8_t, kHatchCell> cells{};
    for (int y = 0; y < kHatchCell; ++y) {
        // Worked out once per call, so the pixel loop only tests a bit: for ForwardDiagonal, row 3
        // is 0x08.
        for (int x = 0; x < kHatchCell; ++x) cells[size_t(y)] |= HatchCovers(pattern, x, y) ? uint8_t(1u << x) : 0;
    }
    const QRgb linePixel = line | 0xFF000000u;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& run : runs) {
        for (int y = run.top(); y <= run.bottom(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
            // The mask wraps negative distances too, where % would give a negative index: y 2 with
            // origin 5 is -3, which becomes row 5. It needs kHatchCell to be a power of two.
            const unsigned cell = cells[size_t((y - origin.y()) & (kHatchCell - 1))];
            for (int x = run.left(); x <= run.right(); ++x) {
                if (cell & (1u << ((x - origin.x()) & (kHatchCell - 1)))) row[x] = linePixel;
                else if (gap) row[x] = *gap | 0xFF000000u;
            }
        }
    }
}

} // namespace tabulon
