#include "core/base/real48.h"

#include <cmath>
#include <cstring>

namespace tabulon {

double DecodeReal48(const uint8_t* b)
{
    const unsigned e = b[0];
    if (e == 0) return 0.0;
    uint64_t frac = 0;
    for (int i = 5; i >= 1; --i) frac = (frac << 8) | b[i];
    const bool negative = (frac >> 39) & 1u;
    frac &= (uint64_t{1} << 39) - 1;
    // Binary exponent e - 129 becomes the double's biased exponent e - 129 + 1023; the
    // 39-bit fraction moves into the top of the 52-bit mantissa. Every 48-bit value fits.
    const uint64_t bits = (uint64_t{negative} << 63) | (uint64_t(e + 894) << 52) | (frac << 13);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void EncodeReal48(double v, uint8_t* b)
{
    std::memset(b, 0, 6);
    if (v == 0.0 || std::isnan(v)) return;
    const bool negative = std::signbit(v);
    double m = std::fabs(v);
    int exp2 = 0;
    if (std::isinf(m)) {
        exp2 = 127;  // the largest magnitude the format holds
        m = 2.0 - std::ldexp(1.0, -39);
    } else {
        m = std::frexp(m, &exp2);  // m in [0.5, 1)
        m *= 2.0;                  // m in [1, 2)
        exp2 -= 1;
    }
    // Fraction to 39 bits, rounding to nearest with ties to even (nearbyint's default mode).
    double scaled = std::nearbyint((m - 1.0) * 549755813888.0);  // 2^39
    uint64_t frac = static_cast<uint64_t>(scaled);
    if (frac == (uint64_t{1} << 39)) {
        frac = 0;
        ++exp2;
    }
    int e = exp2 + 129;
    if (e <= 0) return;  // below the smallest magnitude: 0
    if (e > 255) {
        e = 255;
        frac = (uint64_t{1} << 39) - 1;
    }
    if (negative) frac |= uint64_t{1} << 39;
    b[0] = static_cast<uint8_t>(e);
    for (int i = 1; i <= 5; ++i) {
        b[i] = static_cast<uint8_t>(frac & 0xFF);
        frac >>= 8;
    }
}

} // namespace tabulon
