#pragma once
// The two halves of the view mapping: a rectangle of world units (thousandths of an inch) and
// the rectangle of device pixels it is shown in, each with the scale from one to the other.
#include <array>
#include <cstddef>

namespace tabulon {

// The layout file keeps the nine values in this order.
struct TViewWindow {
    static constexpr size_t kValues = 9;

    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double UnitsPerPixelX = 0, UnitsPerPixelY = 0;
    // Kept from the file and written back unchanged; the mapping does not use them.
    std::array<double, 3> Spare{};

    double Width() const { return X2 - X1; }
    double Height() const { return Y2 - Y1; }

    std::array<double, kValues> Values() const
    {
        return {X1, Y1, X2, Y2, UnitsPerPixelX, UnitsPerPixelY, Spare[0], Spare[1], Spare[2]};
    }
    static TViewWindow FromValues(const std::array<double, kValues>& v)
    {
        return {v[0], v[1], v[2], v[3], v[4], v[5], {v[6], v[7], v[8]}};
    }
    bool operator==(const TViewWindow&) const = default;
};

struct TViewport {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double PixelsPerUnitX = 0, PixelsPerUnitY = 0;
    bool operator==(const TViewport&) const = default;
};

} // namespace tabulon
