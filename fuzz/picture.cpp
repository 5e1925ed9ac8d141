// Print pictures: the whole number right-aligned in the picture's width, commas between groups
// of three digits when the picture has one, "%" before a number too long for it.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/picture.hpp"
#include "runtime/rounding.hpp"
#include "support.hpp"

using namespace kelvaro;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    // The calculators picture single-precision figures; nothing larger reaches a picture.
    if (!(std::fabs(value) < 1e39)) return 0;
    const std::string_view pattern(reinterpret_cast<const char*>(data) + sizeof value,
                                   size - sizeof value);

    const std::string out = runtime::picture(pattern, value);
    const bool overflow = !out.empty() && out.front() == '%';
    std::string_view number = out;
    if (overflow) {
        number.remove_prefix(1);
        check(number.size() > pattern.size(), "a number marked too long fits its picture");
    } else {
        check(out.size() == pattern.size(), "a picture's width changed");
        number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
    }

    const long double whole = runtime::nearest(value);
    const bool negative = !number.empty() && number.front() == '-';
    check(negative == (whole < 0), "a picture's sign");
    if (negative) number.remove_prefix(1);

    // Digits in groups of three from the right, the first of one to three, when grouped.
    const bool grouped = pattern.find(',') != std::string_view::npos;
    std::string digits;
    std::size_t since_comma = 0;
    bool seen_comma = false;
    for (char c : number) {
        if (c == ',') {
            check(grouped, "a comma in a picture without one");
            check(since_comma >= 1 && since_comma <= 3 && (!seen_comma || since_comma == 3),
                  "a digit group of the wrong length");
            seen_comma = true;
            since_comma = 0;
        } else {
            check(c >= '0' && c <= '9', "a character in a picture that is no digit");
            digits.push_back(c);
            ++since_comma;
        }
    }
    check(!digits.empty(), "a picture without digits");
    check(!seen_comma || since_comma == 3, "a last digit group of the wrong length");
    check(!grouped || digits.size() <= 3 || seen_comma, "grouping missing from a long number");
    check(digits.size() == 1 || digits.front() != '0', "a leading zero");
    check(std::strtold(digits.c_str(), nullptr) == std::fabs(whole),
          "a picture shows another number than its value rounded");
    return 0;
}
