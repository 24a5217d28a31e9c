#pragma once
// The 6-byte real of the program's files: byte 0 is the exponent with bias 129 (0 means the
// value 0), bytes 1..5 a 39-bit fraction with the sign in the top bit of byte 5.
//
// Decoding is exact: 40 significant bits fit a double. Encoding rounds the fraction to
// nearest, ties to even. A Real48 keeps the bytes it was read with; assigning a value equal
// to the one it holds leaves them alone, so a value read from a file is written back as the
// same six bytes even where several encodings mean the same number (exponent byte 0).
#include <array>
#include <cstdint>

namespace tabulon {

double DecodeReal48(const uint8_t* bytes);
void EncodeReal48(double value, uint8_t* bytes);

class Real48 {
public:
    Real48() = default;
    Real48(double v) { EncodeReal48(v, bytes_.data()); }  // NOLINT: implicit by design

    static Real48 FromBytes(const uint8_t* b)
    {
        Real48 r;
        for (int i = 0; i < 6; ++i) r.bytes_[i] = b[i];
        return r;
    }

    double Value() const { return DecodeReal48(bytes_.data()); }
    operator double() const { return Value(); }  // NOLINT: implicit by design

    Real48& operator=(double v)
    {
        if (v != Value()) EncodeReal48(v, bytes_.data());
        return *this;
    }
    Real48& operator+=(double d) { return *this = Value() + d; }
    Real48& operator-=(double d) { return *this = Value() - d; }

    const std::array<uint8_t, 6>& Bytes() const { return bytes_; }

private:
    std::array<uint8_t, 6> bytes_{};
};

} // namespace tabulon
