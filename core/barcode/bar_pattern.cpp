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

size_t MapBarPattern(const TLabelDocument& d, double x, double y, const TBarPattern& pattern,
                     std::span<IntRect, TBarPattern::kCapacity> bars)
{
    size_t n = 0;
    // Most bars share their height and depth: their top and bottom map once.
    double height = 0, depth = 0;
    int32_t top = WorldToCanvasY(d, y), bottom = top;
    for (const auto& s : pattern) {
        // Top-left corner first: the same pixels as the corners (x, y) and (x + width,
        // y - height), without relying on the surface to order them.
        if (s.IsBar()) {
            if (s.height != height) {
                height = s.height;
                top = WorldToCanvasY(d, y - height);
            }
            if (s.depth != depth) {
                depth = s.depth;
                bottom = WorldToCanvasY(d, y + depth);
            }
            bars[n++] = {WorldToCanvasX(d, x), top, WorldToCanvasX(d, x + s.width), bottom};
        }
        x += s.advance;
    }
    return n;
}

void DrawBarPattern(Surface& surface, const TLabelDocument& d, double x, double y,
                    const TBarPattern& pattern)
{
    std::array<IntRect, TBarPattern::kCapacity> bars;
    const size_t n = MapBarPattern(d, x, y, pattern, bars);
    if (n > 0) surface.Rectangles(std::span(bars.data(), n));
}

} // namespace tabulon
