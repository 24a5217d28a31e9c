#pragma once
// round() and trunc() as the whole program uses them: halves go to the even neighbour,
// which is the floating-point unit's default rounding mode.
#include <cmath>
#include <cstdint>

namespace tabulon {

inline double RoundHalfEven(double v) { return std::nearbyint(v); }

// Rounded value as a 32-bit integer; values outside the range saturate instead of being
// undefined, so damaged input can never trap.
inline int32_t RoundToInt32(double v)
{
    double r = std::nearbyint(v);
    if (!(r >= -2147483648.0)) return r != r ? 0 : INT32_MIN;
    if (r > 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(r);
}

inline int32_t TruncToInt32(double v)
{
    double r = std::trunc(v);
    if (!(r >= -2147483648.0)) return r != r ? 0 : INT32_MIN;
    if (r > 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(r);
}

} // namespace tabulon
