#include "core/barcode/bar_pattern.h"

#include <span>

#include "core/model/view_mapping.h"

namespace tabulon {

void TBarPattern::Bar(double width, double height, double advance, double depth)
{
    if (Count < kCapacity) Steps[Count++] = {advance, width, height, depth};
}

void TBarPattern::Space(double width)
{
    if (Count < kCapacity) Steps[Count++] = {width, 0, 0, 0};
}

size_t TBarPattern::BarCount() const
{
    size_t n = 0;
    for (const auto& s : *this) n += s.IsBar() ? 1 : 0;
    return n;
}

void DrawBarPattern(Surface& surface, const TLabelDocument& d, double x, double y,
                    const TBarPattern& pattern)
{
    std::array<IntRect, TBarPattern::kCapacity> bars;
    size_t n = 0;
    for (const auto& s : pattern) {
        // Top-left corner first: the same pixels as the corners (x, y) and (x + width,
        // y - height), without relying on the surface to order them.
        if (s.IsBar()) {
            bars[n++] = {WorldToCanvasX(d, x), WorldToCanvasY(d, y - s.height), WorldToCanvasX(d, x + s.width),
                         WorldToCanvasY(d, y + s.depth)};
        }
        x += s.advance;
    }
    if (n > 0) surface.Rectangles(std::span(bars.data(), n));
}

} // namespace tabulon
