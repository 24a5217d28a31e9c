#pragma once
// The logical-to-device mapping of a surface, of the anisotropic kind: a logical point p lands
// on the device at
//     viewportOrg + (p - windowOrg) * viewportExt / windowExt
// on each axis by itself. Example: window origin (0, 0) and extent (1000, 500), viewport
// origin (40, 10) and extent (200, -100): logical (500, 250) is device (140, -40), and the
// y axis points up. Lengths (pen widths, font heights, corner sizes) scale by the magnitude
// of their axis' ratio. The default mapping is the identity.
#include <cstdint>

#include "core/base/rect.h"

namespace tabulon {

struct WindowMapping {
    IntPoint windowOrg{0, 0};
    IntPoint windowExt{1, 1};
    IntPoint viewportOrg{0, 0};
    IntPoint viewportExt{1, 1};

    bool operator==(const WindowMapping&) const = default;

    bool IsIdentity() const;
    double XRatio() const { return double(viewportExt.x) / double(windowExt.x); }
    double YRatio() const { return double(viewportExt.y) / double(windowExt.y); }

    // Rounded to the nearest device pixel; results beyond kMaxDeviceCoordinate are held there,
    // so a damaged picture cannot ask the device for coordinates it cannot hold.
    int32_t MapX(int32_t x) const;
    int32_t MapY(int32_t y) const;
    IntPoint Map(IntPoint p) const { return {MapX(p.x), MapY(p.y)}; }
    // A length along one axis, without its sign.
    int32_t ScaleX(int32_t length) const;
    int32_t ScaleY(int32_t length) const;
    // A device length back in logical units (measurements), with its sign.
    int32_t UnscaleX(int32_t length) const;
    int32_t UnscaleY(int32_t length) const;
};

constexpr int32_t kMaxDeviceCoordinate = 1 << 24;

// The setters refuse a zero extent (the mapping would divide by it) and keep the old one.
void SetExtent(IntPoint& extent, int32_t width, int32_t height);

} // namespace tabulon
