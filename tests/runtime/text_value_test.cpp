/*
 * Checks reading a number from the front of a text, and shortening a text to a width while keeping
 * its end.
 */
#include "runtime/text_value.hpp"

#include <gtest/gtest.h>

namespace kelvaro::runtime {
namespace {

TEST(TextValue, TheNumberTheTextBeginsWith) {
    // Reading stops at the first character that cannot continue the number. An exponent without
    // digits is left out, so 1e+ gives 1, and a text without a leading number gives 0.
    const struct {
        const char* text;
        double want;
    } cases[] = {
        {"55", 55},     {"55\"", 55},   {"", 0},        {"abc", 0},     {"  12x", 12},
        {"-1.5E2x", -150}, {".5", 0.5}, {"5.", 5},      {"1e", 1},      {"1e+", 1},
        {"+7", 7},      {"-", 0},       {".", 0},       {"1D3", 1000},  {"\t 3", 3},
        {"12,5", 12},   {"1 2", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(text_value(c.text), c.want) << '"' << c.text << '"';
}

TEST(TextValue, PrefixLength) {
    EXPECT_EQ(number_prefix_length("12.5e3 "), 6u);
    // Unlike text_value, this does not skip blanks, so a leading one ends the prefix at once.
    EXPECT_EQ(number_prefix_length(" 1"), 0u);
    EXPECT_EQ(number_prefix_length("-.e1"), 0u);
}

TEST(TextValue, KeepEndCutsFromTheLeftToTheWidth) {
    EXPECT_EQ(keep_end("report.txt", 10), "report.txt");                    // fits exactly
    // The three dots count towards the width, which leaves room for the last ten characters.
    EXPECT_EQ(keep_end("reports/turn-12/report.txt", 13), "...report.txt");  // 13 in all
    EXPECT_EQ(keep_end("reports/turn-12/report.txt", 14), ".../report.txt");
}

}  // namespace
}  // namespace kelvaro::runtime
