/*
 * Carries coordinates and lengths between logical and device units, each axis on its own. The work
 * is done in doubles, and Clamped brings the results back to int32_t.
 */
#include "core/surface/window_mapping.h"

#include <algorithm>
#include <cmath>

#include "core/base/rounding.h"

namespace tabulon {

namespace {

int32_t Clamped(double v)
{
    // The limit is applied before the rounding, so the value fits int32_t.
    const double limit = kMaxDeviceCoordinate;
    return RoundToInt32(std::clamp(v, -limit, limit));
}

} // namespace

bool WindowMapping::IsIdentity() const
{
    return windowOrg == viewportOrg && windowExt == viewportExt;
}

int32_t WindowMapping::MapX(int32_t x) const
{
    // Widened before subtracting, since the difference of two int32_t values can overflow.
    return Clamped(viewportOrg.x + (double(x) - windowOrg.x) * XRatio());
}

int32_t WindowMapping::MapY(int32_t y) const
{
    return Clamped(viewportOrg.y + (double(y) - windowOrg.y) * YRatio());
}

int32_t WindowMapping::ScaleX(int32_t length) const { return Clamped(std::fabs(length * XRatio())); }
int32_t WindowMapping::ScaleY(int32_t length) const { return Clamped(std::fabs(length * YRatio())); }
int32_t WindowMapping::UnscaleX(int32_t length) const { return Clamped(length / XRatio()); }
int32_t WindowMapping::UnscaleY(int32_t length) const { return Clamped(length / YRatio()); }

void SetExtent(IntPoint& extent, int32_t width, int32_t height)
{
    // One zero refuses both parts, so neither ratio becomes zero, which UnscaleX and UnscaleY
    // divide by.
    if (width == 0 || height == 0) return;
    extent = {width, height};
}

} // namespace tabulon
