#include "core/base/real48.h"

#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

namespace tabulon {
namespace {

using Bytes = std::array<uint8_t, 6>;

Bytes Encode(double v)
{
    Bytes b{};
    EncodeReal48(v, b.data());
    return b;
}

struct Case {
    double value;
    Bytes bytes;
    const char* source;
};

TEST(Real48, EncodesAndDecodesKnownValues)
{
    const Case cases[] = {
        {1.0, {0x81, 0, 0, 0, 0, 0x00}, "format description example"},
        {250.0, {0x88, 0, 0, 0, 0, 0x7A}, "format description example"},
        {4.0, {0x83, 0, 0, 0, 0, 0x00}, "format description example"},
        {0.0, {0, 0, 0, 0, 0, 0}, "exponent 0 is zero"},
        {-1.0, {0x81, 0, 0, 0, 0, 0x80}, "sign in the top bit of byte 5"},
        {0.25, {0x7F, 0, 0, 0, 0, 0x00}, "2^-2: exponent 129 - 2"},
        {0.5, {0x80, 0, 0, 0, 0, 0x00}, "2^-1"},
        {8500.0, {0x8E, 0, 0, 0, 0xD0, 0x04}, "8500 = 2^13 x 1.0375...: hand calculation"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(c.value), c.bytes) << c.value << " (" << c.source << ")";
        EXPECT_EQ(DecodeReal48(c.bytes.data()), c.value) << c.source;
    }
}

TEST(Real48, ExponentZeroIsZeroWhateverTheOtherBytes)
{
    const Bytes junk{0, 0x12, 0x34, 0x56, 0x78, 0x9A};
    EXPECT_EQ(DecodeReal48(junk.data()), 0.0);
    // and a value read with those bytes writes them back unchanged
    Real48 r = Real48::FromBytes(junk.data());
    r = 0.0;
    EXPECT_EQ(r.Bytes(), junk);
    r = 1.0;
    EXPECT_EQ(r.Bytes(), Encode(1.0));
}

TEST(Real48, EveryDecodedValueEncodesToTheSameBytes)
{
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {
        Bytes b{};
        uint64_t x = rng();
        for (int k = 0; k < 6; ++k) b[k] = uint8_t(x >> (8 * k));
        if (b[0] == 0) b[0] = 1;
        const double v = DecodeReal48(b.data());
        ASSERT_EQ(Encode(v), b) << v;
    }
}

TEST(Real48, WholeNumbersRoundTrip)
{
    for (double v = -40000; v <= 40000; v += 1) {
        Bytes b = Encode(v);
        ASSERT_EQ(DecodeReal48(b.data()), v);
    }
}

TEST(Real48, FractionRoundsToNearestTiesToEven)
{
    // 1 + 2^-40 lies exactly half way between 1 and 1 + 2^-39: ties go to the even fraction.
    EXPECT_EQ(Encode(1.0 + std::ldexp(1.0, -40)), Encode(1.0));
    // 1 + 3 * 2^-40 lies half way between 1 + 2^-39 (odd) and 1 + 2^-38 (even).
    EXPECT_EQ(DecodeReal48(Encode(1.0 + 3 * std::ldexp(1.0, -40)).data()), 1.0 + std::ldexp(1.0, -38));
    // Just above half way rounds up.
    EXPECT_EQ(DecodeReal48(Encode(1.0 + std::ldexp(1.0, -40) + std::ldexp(1.0, -50)).data()),
              1.0 + std::ldexp(1.0, -39));
    // A carry out of the fraction moves to the next exponent.
    EXPECT_EQ(DecodeReal48(Encode(2.0 - std::ldexp(1.0, -45)).data()), 2.0);
    // 0.1 is not representable; it lands on the nearest 40-bit value.
    const double d = DecodeReal48(Encode(0.1).data());
    EXPECT_LE(std::fabs(d - 0.1), std::ldexp(0.1, -40));
}

TEST(Real48, OutOfRangeMagnitudes)
{
    EXPECT_EQ(Encode(1e-60), Encode(0.0));
    EXPECT_EQ(Encode(1e60)[0], 0xFF);
    EXPECT_EQ(Encode(std::nan("")), Encode(0.0));
}

} // namespace
} // namespace tabulon
