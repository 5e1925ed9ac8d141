/*
 * Formats a rounded value right-aligned to the pattern's length; of the pattern's characters, only
 * a comma matters, turning on grouping.
 */
#include "runtime/picture.hpp"

#include <cmath>
#include <cstdio>

#include "runtime/rounding.hpp"

namespace kelvaro::runtime {

namespace {

std::string grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234 gives 1,234.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::string picture(std::string_view pattern, double value) {
    long double whole = nearest(value);  // an exact half goes to the even neighbour
    bool negative = whole < 0;
    if (whole == 0) whole = 0;  // -0, and anything rounding to it, is shown as 0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0Lf", negative ? -whole : whole);
    std::string digits = buf;
    if (pattern.find(',') != std::string_view::npos) digits = grouped(digits);
    if (negative) digits = "-" + digits;
    std::size_t width = pattern.size();
    // The sign and commas count towards the width: -1234 under "#,###" needs six places, giving
    // "%-1,234".
    if (digits.size() > width) return "%" + digits;
    return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace kelvaro::runtime
