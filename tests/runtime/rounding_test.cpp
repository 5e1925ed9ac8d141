/*
 * Checks rounding of long double values: nearest with halves to even, floor_of and ceiling_of, and
 * the forms that narrow to 16 or 32 bits. When the rounded value does not fit, nearest16 and
 * nearest32 give an empty result, while round32 throws.
 */
#include "runtime/rounding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace kelvaro::runtime {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // The large values catch a detour through a narrower type: a double has 53 bits and would drop
    // the half from 2^60 + 0.5, and 2^63 is already one past the largest int64_t.
    const struct {
        long double x;
        long double want;
    } cases[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {1.5L, 2},
        {46.5L, 46}, {21.5L, 22}, {2.4999999L, 2}, {2.5000001L, 3}, {-0.4L, 0},
        // Beyond double's digits, and where every long double is whole already.
        {0x1p60L + 0.5L, 0x1p60L}, {0x1p60L + 1.5L, 0x1p60L + 2}, {-(0x1p60L + 1.5L), -(0x1p60L + 2)},
        {0x1p63L, 0x1p63L}, {-0x1p70L, -0x1p70L}, {1e300L, 1e300L},
    };
    for (const auto& c : cases) EXPECT_EQ(nearest(c.x), c.want) << static_cast<double>(c.x);
}

TEST(Rounding, ZeroKeepsItsSignAndNonNumbersStayAsTheyAre) {
    for (long double x : {-0.4L, -0.5L, -0.0L}) {
        EXPECT_EQ(nearest(x), 0);
        // Negative zero compares equal to 0, so only the sign bit shows that the sign was kept.
        EXPECT_TRUE(std::signbit(nearest(x))) << static_cast<double>(x);
    }
    EXPECT_FALSE(std::signbit(nearest(0.5L)));
    EXPECT_TRUE(std::signbit(floor_of(-0.0L)));
    EXPECT_TRUE(std::isnan(nearest(NAN)));
    EXPECT_TRUE(std::isnan(floor_of(NAN)));
    EXPECT_EQ(nearest(-INFINITY), -INFINITY);
    EXPECT_EQ(floor_of(INFINITY), INFINITY);
}

TEST(Rounding, SixteenAndThirtyTwoBitLimits) {
    // The limit is applied after rounding, so 32767.4 still fits.
    EXPECT_EQ(nearest16(32767.4L), 32767);
    EXPECT_EQ(nearest16(-32768.5L), -32768);  // the half goes to the even -32768
    EXPECT_FALSE(nearest16(32767.5L));        // ... but here to 32768, which does not fit
    EXPECT_FALSE(nearest16(-32769.0L));
    EXPECT_EQ(nearest32(2147483647.0L), 2147483647);
    EXPECT_FALSE(nearest32(2147483647.5L));
    EXPECT_FALSE(nearest32(NAN));
    EXPECT_FALSE(nearest32(INFINITY));
    EXPECT_THROW(round32(3e9L), std::overflow_error);
    EXPECT_EQ(round32(-12.5L), -12);
}

TEST(Rounding, FloorAndRoundingUp) {
    EXPECT_EQ(floor_of(2.5L), 2);
    EXPECT_EQ(floor_of(-2.5L), -3);
    EXPECT_EQ(ceiling_of(2.0L), 2);
    EXPECT_EQ(ceiling_of(2.0001L), 3);
    EXPECT_EQ(ceiling_of(-2.5L), -2);
    EXPECT_EQ(ceiling_of(0.0L), 0);
    // Through a double the half would be lost and the answer would be -2^60, one too high.
    EXPECT_EQ(floor_of(-0x1p60L - 0.5L), -0x1p60L - 1);
    EXPECT_EQ(floor_of(-0x1p64L), -0x1p64L);
}

}  // namespace
}  // namespace kelvaro::runtime
