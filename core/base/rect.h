#pragma once
#include <cstdint>

namespace tabulon {

// A rectangle of reals: selection frames, bounding boxes, page extent (x1, y1, x2, y2).
struct RealRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const RealRect&) const = default;
};

// A rectangle of device pixels, left/top/right/bottom as the drawing calls take them.
struct IntRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const IntRect&) const = default;
};

struct IntPoint {
    int32_t x = 0, y = 0;
    bool operator==(const IntPoint&) const = default;
};

} // namespace tabulon
