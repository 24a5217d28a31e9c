/*
 * Checks rounding and truncation of doubles to whole numbers and to 32-bit integers. One table
 * runs each value through the three functions; a second test covers magnitudes beyond 32 bits,
 * infinities and NaN.
 */
#include "core/base/rounding.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double v;
        double rounded;
        double truncated;
    } cases[] = {
        {0.5, 0, 0},   {1.5, 2, 1},   {2.5, 2, 2},     {3.5, 4, 3},    {-0.5, 0, 0},
        {-1.5, -2, -1}, {-2.5, -2, -2}, {2.4999, 2, 2}, {2.5001, 3, 2}, {-7.9, -8, -7},
    };
    for (const auto& c : cases) {
        // For -0.5 a result of negative zero passes too, since it compares equal to 0.
        EXPECT_EQ(RoundHalfEven(c.v), c.rounded) << c.v;
        EXPECT_EQ(RoundToInt32(c.v), static_cast<int32_t>(c.rounded)) << c.v;
        EXPECT_EQ(TruncToInt32(c.v), static_cast<int32_t>(c.truncated)) << c.v;
    }
}

TEST(Rounding, OutOfRangeValuesSaturate)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RoundToInt32(3e9), INT32_MAX);
    EXPECT_EQ(RoundToInt32(-3e9), INT32_MIN);
    EXPECT_EQ(RoundToInt32(inf), INT32_MAX);
    EXPECT_EQ(RoundToInt32(-inf), INT32_MIN);
    EXPECT_EQ(RoundToInt32(std::nan("")), 0);
    // Dropping the fraction leaves exactly the largest 32-bit value, so this input and the next
    // sit at the edge of the range.
    EXPECT_EQ(TruncToInt32(2147483647.9), INT32_MAX);
    EXPECT_EQ(TruncToInt32(-2147483648.9), INT32_MIN);
    EXPECT_EQ(TruncToInt32(std::nan("")), 0);
}

} // namespace
} // namespace tabulon
