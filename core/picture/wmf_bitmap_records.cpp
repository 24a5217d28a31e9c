// The bitmap records: device-independent bitmaps stretched or copied onto the surface, block
// fills without a source, and pattern brushes.
#include <algorithm>

#include "core/picture/wmf_dib.h"
#include "core/picture/wmf_playback.h"

namespace tabulon {

namespace {

// The ternary raster operations the records name, by their index (the code's third byte).
constexpr uint8_t kBlackness = 0x00, kNotSrcCopy = 0x33, kDstInvert = 0x55, kSrcInvert = 0x66,
                  kSrcAnd = 0x88, kNop = 0xAA, kSrcCopy = 0xCC, kSrcPaint = 0xEE, kPatCopy = 0xF0,
                  kWhiteness = 0xFF;
constexpr uint32_t kSrcCopyRop = 0x00CC0020;

uint8_t RopIndex(uint32_t rop) { return static_cast<uint8_t>(rop >> 16); }

// Whether the result depends on the source: the index's bits for source 0 (0x33) differ
// from those for source 1.
bool UsesSource(uint8_t index) { return ((index >> 2 ^ index) & 0x33) != 0; }

IntRect Box(int32_t x, int32_t y, int32_t width, int32_t height) { return {x, y, x + width, y + height}; }

TRasterImage Crop(const TRasterImage& image, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (x == 0 && y == 0 && width == image.width && height == image.height) return image;
    TRasterImage part{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    for (int32_t row = 0; row < height; ++row) {
        const auto from = image.argb.begin() + ptrdiff_t(size_t(y + row) * size_t(image.width) + size_t(x));
        std::copy(from, from + width, part.argb.begin() + ptrdiff_t(size_t(row) * size_t(width)));
    }
    return part;
}

void Mirror(TRasterImage& image, bool leftRight, bool upDown)
{
    const size_t w = size_t(image.width), h = size_t(image.height);
    auto row = [&](size_t y) { return image.argb.begin() + ptrdiff_t(y * w); };
    if (leftRight) {
        for (size_t y = 0; y < h; ++y) std::reverse(row(y), row(y + 1));
    }
    if (upDown) {
        for (size_t y = 0; y < h / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(h - 1 - y));
    }
}

// On white paper, which is what a label is, the operations that combine the source with
// the destination come out as the source with the pixels that leave the paper alone taken
// out: white ones for AND, black ones for OR and XOR (the two halves of a masked picture).
void ApplyRop(TRasterImage& image, uint8_t index)
{
    for (uint32_t& px : image.argb) {
        const uint32_t rgb = px & 0xFFFFFF;
        if (index == kNotSrcCopy) px = (px & 0xFF000000) | (~rgb & 0xFFFFFF);
        else if (index == kSrcAnd && rgb == 0xFFFFFF) px = 0;
        else if ((index == kSrcPaint || index == kSrcInvert) && rgb == 0) px = 0;
    }
}

} // namespace

void WmfPlayback::PlayBitmap(uint16_t function, const WmfParams& p)
{
    // The record's high byte is its length without the bitmap: a record of just that length
    // has none, and then a reserved word sits among the parameters.
    const bool withoutBitmap = p.Words() == size_t(function >> 8);
    switch (function) {
    case kWmfPatBlt:
        // operation, height, width, y, x
        if (p.Has(6)) FillWithoutSource(p.U32(0), Box(p.I16(5), p.I16(4), p.I16(3), p.I16(2)));
        break;
    case kWmfStretchDib:
        // operation, colour use, source height, width, y, x, destination height, width, y, x
        if (!p.Has(11)) return;
        DrawDib(p.U32(0), p.From(11), p.U16(2), UINT32_MAX, Box(p.I16(6), p.I16(5), p.I16(4), p.I16(3)), 0,
                Box(p.I16(10), p.I16(9), p.I16(8), p.I16(7)));
        break;
    case kWmfDibStretchBlt:
        // operation, source height, width, y, x, [reserved,] destination height, width, y, x
        if (withoutBitmap) {
            FillWithoutSource(p.U32(0), Box(p.I16(10), p.I16(9), p.I16(8), p.I16(7)));
        } else if (p.Has(10)) {
            DrawDib(p.U32(0), p.From(10), 0, UINT32_MAX, Box(p.I16(5), p.I16(4), p.I16(3), p.I16(2)), 0,
                    Box(p.I16(9), p.I16(8), p.I16(7), p.I16(6)));
        }
        break;
    case kWmfDibBitBlt:
        // operation, source y, x, [reserved,] height, width, destination y, x
        if (withoutBitmap) {
            FillWithoutSource(p.U32(0), Box(p.I16(8), p.I16(7), p.I16(6), p.I16(5)));
        } else if (p.Has(8)) {
            DrawDib(p.U32(0), p.From(8), 0, UINT32_MAX, Box(p.I16(3), p.I16(2), p.I16(5), p.I16(4)), 0,
                    Box(p.I16(7), p.I16(6), p.I16(5), p.I16(4)));
        }
        break;
    case kWmfSetDibToDev: {
        // colour use, rows held, first row held, source y, x, height, width, destination y, x.
        // Not stretched: the destination is as many device pixels as the source.
        if (!p.Has(9)) return;
        const int32_t width = p.I16(6), height = p.I16(5);
        DrawDib(kSrcCopyRop, p.From(9), p.U16(0), p.U16(1), Box(p.I16(4), p.I16(3), width, height), p.U16(2),
                Box(p.I16(8), p.I16(7), dc_.mapping.UnscaleX(width), dc_.mapping.UnscaleY(height)));
        break;
    }
    }
}

void WmfPlayback::FillWithoutSource(uint32_t rop, IntRect dest)
{
    switch (RopIndex(rop)) {
    case kBlackness: surface_.FillRect(dest, kBlackBrush); break;
    case kWhiteness: surface_.FillRect(dest, kWhiteBrush); break;
    case kPatCopy: surface_.FillRect(dest, dc_.brush); break;
    case kDstInvert: surface_.InvertRect(dest); break;
    case kNop: break;
    default: break;  // the rest mix the brush into the paper in ways a copy cannot show
    }
}

void WmfPlayback::DrawDib(uint32_t rop, std::span<const uint8_t> dib, uint16_t colours, uint32_t rowLimit,
                          IntRect source, int32_t sourceFirstRow, IntRect dest)
{
    const uint8_t index = RopIndex(rop);
    if (!UsesSource(index)) {
        FillWithoutSource(rop, dest);
        return;
    }
    if (source.Width() <= 0 || source.Height() <= 0) return;
    const DecodedDib decoded = DecodeDib(dib, colours == 1 ? DibColours::PaletteIndices : DibColours::Rgb, rowLimit);
    if (!decoded.Ok()) return;
    const TRasterImage& image = decoded.image;

    // The source rectangle in the picture's rows, top row first. Rows of a bottom-up
    // picture count from the bottom, from the first row the record holds.
    const int64_t sx = source.left, sw = source.Width(), sh = source.Height();
    const int64_t sy = source.top - int64_t(sourceFirstRow);
    const int64_t top = decoded.bottomUp ? image.height - sy - sh : sy;
    const int64_t x0 = std::max<int64_t>(sx, 0), x1 = std::min<int64_t>(sx + sw, image.width);
    const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(top + sh, image.height);
    if (x0 >= x1 || y0 >= y1) return;

    // The part of the destination the part of the source inside the picture goes to.
    const double dw = dest.Width(), dh = dest.Height();
    auto at = [](int32_t origin, double length, int64_t offset, int64_t whole) {
        return static_cast<int32_t>(origin + length * double(offset) / double(whole));
    };
    const IntRect part{at(dest.left, dw, x0 - sx, sw), at(dest.top, dh, y0 - top, sh), at(dest.left, dw, x1 - sx, sw),
                       at(dest.top, dh, y1 - top, sh)};
    TRasterImage shown = Crop(image, int32_t(x0), int32_t(y0), int32_t(x1 - x0), int32_t(y1 - y0));
    // The surface puts the rectangle in order on the device; a destination that runs the
    // other way there shows the picture mirrored.
    Mirror(shown, dw * dc_.mapping.XRatio() < 0, dh * dc_.mapping.YRatio() < 0);
    if (index != kSrcCopy) ApplyRop(shown, index);
    surface_.DrawRaster(shown, part);
}

Brush WmfPlayback::PatternBrush(std::span<const uint8_t> dib, uint16_t colours) const
{
    // A solid brush of the pattern's average colour stands in for the pattern.
    const DecodedDib decoded = DecodeDib(dib, colours == 1 ? DibColours::PaletteIndices : DibColours::Rgb);
    uint64_t r = 0, g = 0, b = 0, n = 0;
    if (decoded.Ok()) {
        for (uint32_t px : decoded.image.argb) {
            if (AlphaOf(px) == 0) continue;
            r += (px >> 16) & 0xFF;
            g += (px >> 8) & 0xFF;
            b += px & 0xFF;
            ++n;
        }
    }
    if (n == 0) return {BrushKind::Solid, RGB(128, 128, 128)};
    return {BrushKind::Solid, RGB(unsigned((r + n / 2) / n), unsigned((g + n / 2) / n), unsigned((b + n / 2) / n))};
}

} // namespace tabulon
