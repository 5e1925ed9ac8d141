/*
 * Checks how numbers are written as text, with a space in the sign's place when they are not
 * negative and a space after the digits. Reals and whole_number_form keep seven significant
 * digits, while 32-bit integers and exact_number_form keep every digit. number_text gives the same
 * text without the space at the end.
 */
#include "runtime/number_form.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvaro::runtime {
namespace {

struct RealCase {
    float value;
    const char* form;
};

TEST(NumberForm, RealsTakeSevenSignificantDigitsInFixedOrEForm) {
    // Fixed form is used while the digits fit in seven places: 1e-7 is written .0000001, but 1e-8
    // and 0.01234567 would need eight places after the point and go to E form. Negative zero loses
    // its sign.
    const RealCase cases[] = {
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {52.0f, " 52 "},
        {-3.0f, "-3 "},
        {100.0f, " 100 "},
        {0.5f, " .5 "},
        {-0.25f, "-.25 "},
        {2.0408163f, " 2.040816 "},
        {1500.5f, " 1500.5 "},
        {9999999.0f, " 9999999 "},
        {1e7f, " 1E+07 "},
        {1e-8f, " 1E-08 "},
        {1e-7f, " .0000001 "},
        {0.01234567f, " 1.234567E-02 "},
        {0.1f, " .1 "},
        {1.0f / 3.0f, " .3333333 "},
        {2.0f / 3.0f, " .6666667 "},
        {12345678.0f, " 1.234568E+07 "},
        {10000005.0f, " 1.000001E+07 "},  // a dropped 5 rounds up, never to even
        {9999999.5f, " 1E+07 "},            // the carry runs through every digit
        {1e30f, " 1E+30 "},
        {3.4028235e38f, " 3.402823E+38 "},
        {1e-30f, " 1E-30 "},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(number_form(c.value), c.form) << "value " << c.value;
    }
}

TEST(NumberForm, IntegersAndTextForm) {
    EXPECT_EQ(number_form(std::int32_t{0}), " 0 ");
    EXPECT_EQ(number_form(std::int32_t{600}), " 600 ");
    EXPECT_EQ(number_form(std::int32_t{-17}), "-17 ");
    EXPECT_EQ(number_form(std::int32_t{123456789}), " 123456789 ");
    // The magnitude 2147483648 is one more than an int32_t can hold, so negating the value in 32
    // bits would overflow.
    EXPECT_EQ(number_form(INT32_MIN), "-2147483648 ");
    // Past 32 bits and past seven digits, every digit stays.
    EXPECT_EQ(exact_number_form(0), " 0 ");
    EXPECT_EQ(exact_number_form(3221061634), " 3221061634 ");
    EXPECT_EQ(exact_number_form(INT64_MIN), "-9223372036854775808 ");
    EXPECT_EQ(number_text(std::int32_t{10}), " 10");
    EXPECT_EQ(number_text(5.0f), " 5");
    EXPECT_EQ(number_text(-2.5f), "-2.5");
}

TEST(NumberForm, WholeNumbersRoundFromTheirExactValue) {
    struct Case {
        std::int64_t value;
        const char* form;
    };
    // Halves are rounded away from zero here as well: -99999995 has the digits 9.9999995, which
    // carry all the way up to -1E+08.
    const Case cases[] = {
        {0, " 0 "},
        {4050, " 4050 "},
        {-17, "-17 "},
        {9999999, " 9999999 "},
        {10000000, " 1E+07 "},
        {16777217, " 1.677722E+07 "},
        // The nearest single-precision real is 123456752, which would write 1.234568E+08.
        {123456749, " 1.234567E+08 "},
        {3221061634, " 3.221062E+09 "},  // three 16-bit counts times 16-bit costs, and a hull
        {-99999995, "-1E+08 "},
        {INT64_MIN, "-9.223372E+18 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whole_number_form(c.value), c.form) << "value " << c.value;
    }
}

TEST(NumberForm, ValuesOutsideTheRealsAreNotDigits) {
    // Infinity keeps the sign's place and the space at the end, so it lines up as a number does.
    EXPECT_EQ(number_form(INFINITY), " Inf ");
    EXPECT_EQ(number_form(-INFINITY), "-Inf ");
}

}  // namespace
}  // namespace kelvaro::runtime
