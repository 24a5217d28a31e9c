#pragma once
// A symbol as the encoders produce it: the walk from left to right over its bars and spaces
// in world units, before any mapping to pixels. Drawing walks it from the reference corner,
// so a test can read an encoder's output without a surface.
#include <array>
#include <cstddef>
#include <span>

#include "core/model/label_document.h"
#include "core/surface/surface.h"

namespace tabulon {

// One element of a symbol: a bar drawn at the current x (or a space), after which x moves on
// by advance. A bar covers x .. x + width and reaches height above the reference line and
// depth below it; only the guard bars of UPC-A reach below.
struct TBarStep {
    double advance = 0;
    double width = 0;   // 0 for a space
    double height = 0;
    double depth = 0;

    bool IsBar() const { return width > 0; }
    bool operator==(const TBarStep&) const = default;
};

struct TBarPattern {
    // The longest symbol: Code 39 with 16 data characters, a check character and the two
    // stars, nine elements and a gap each.
    static constexpr size_t kCapacity = 192;

    std::array<TBarStep, kCapacity> Steps{};
    size_t Count = 0;

    // Steps past the capacity are dropped.
    void Bar(double width, double height, double advance, double depth = 0);
    void Bar(double width, double height) { Bar(width, height, width); }
    void Space(double width);
    void Clear() { Count = 0; }

    const TBarStep* begin() const { return Steps.data(); }
    const TBarStep* end() const { return Steps.data() + Count; }
    size_t BarCount() const;
};

// The canvas rectangles of the bars, as DrawBarPattern draws them; returns how many.
size_t MapBarPattern(const TLabelDocument& document, double x, double y, const TBarPattern& pattern,
                     std::span<IntRect, TBarPattern::kCapacity> bars);

// Draws the bars as one call of Rectangles, each bar a rectangle spanning x .. x + width and
// y - height .. y + depth, with x starting at the reference corner and accumulated in world
// units; only the mapping of each corner to canvas pixels rounds. Uses the pen and brush
// selected in the surface.
void DrawBarPattern(Surface& surface, const TLabelDocument& document, double x, double y,
                    const TBarPattern& pattern);

} // namespace tabulon
