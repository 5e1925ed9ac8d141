/*
 * Checks that picture writes a number right-aligned in a field as wide as its pattern, rounded to
 * a whole number.
 */
#include "runtime/picture.hpp"

#include <gtest/gtest.h>

namespace kelvaro::runtime {
namespace {

TEST(Picture, RightAlignedWithCommasAndPercentOnOverflow) {
    // A number too wide is written whole after a percent sign: 1,000,000,000 needs 13 places where
    // the pattern has 11. The minus sign takes a place too, so -1,234 fills six of nine.
    const struct {
        const char* pattern;
        double value;
        const char* want;
    } cases[] = {
        {"###,###,###", 5000000, "  5,000,000"},
        {"###,###,###", 20000, "     20,000"},
        {"###,###,###", 0, "          0"},
        {"###,###,###", 999999999, "999,999,999"},
        {"###,###,###", 1000000000, "%1,000,000,000"},
        {"#,###,###", 40000, "   40,000"},
        {"#,###,###", 9999999, "9,999,999"},
        {"#,###,###", 10000000, "%10,000,000"},
        {"#,###,###", 2.5, "        2"},  // halves to even
        {"#,###,###", 3.5, "        4"},
        {"#,###,###", -1234, "   -1,234"},
        {"#####", 123456, "%123456"},
        {"###,###,###", -0.0, "          0"},  // a typed "-0" is no negative number
        {"#,###,###", -0.4, "        0"},
    };
    for (const auto& c : cases) EXPECT_EQ(picture(c.pattern, c.value), c.want) << c.pattern << ' ' << c.value;
}

}  // namespace
}  // namespace kelvaro::runtime
