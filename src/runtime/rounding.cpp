#include "runtime/rounding.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kelvaro::runtime {

namespace {

template <typename Int>
std::optional<Int> nearest_as(long double x) {
    if (!std::isfinite(x)) return std::nullopt;
    long double r = nearest(x);
    if (r < static_cast<long double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<long double>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    return static_cast<Int>(r);
}

// Every long double from 2^63 on is whole already (the format holds 64 digits), and so are
// infinities; a NaN stays what it is.
bool fits_whole(long double x) { return x > -0x1p63L && x < 0x1p63L; }

// Toward zero through a 64-bit integer: the conversion is exact for every x that fits_whole.
long double truncated(long double x) { return static_cast<long double>(static_cast<std::int64_t>(x)); }

bool odd(long double whole) { return (static_cast<std::int64_t>(whole) & 1) != 0; }

}  // namespace

// Worked out here rather than through the maths library, so the programs need none: its
// rounding functions are all they would take from it.
long double nearest(long double x) {
    if (!fits_whole(x)) return x;
    const long double whole = truncated(x);
    const long double fraction = x - whole;  // exact: both lie within x's own digits
    long double r = whole;
    if (fraction > 0.5L || (fraction == 0.5L && odd(whole))) r = whole + 1;
    if (fraction < -0.5L || (fraction == -0.5L && odd(whole))) r = whole - 1;
    // A negative value that rounds to zero keeps its sign, as the hardware's rounding does.
    return std::copysign(r, x);
}

std::optional<std::int16_t> nearest16(long double x) { return nearest_as<std::int16_t>(x); }
std::optional<std::int32_t> nearest32(long double x) { return nearest_as<std::int32_t>(x); }

std::int32_t round32(long double x) {
    if (auto v = nearest32(x)) return *v;
    throw std::overflow_error("value does not fit a 32-bit integer");
}

long double floor_of(long double x) {
    if (!fits_whole(x)) return x;
    const long double whole = truncated(x);
    return std::copysign(whole > x ? whole - 1 : whole, x);
}
long double ceiling_of(long double x) { return -floor_of(-x); }

}  // namespace kelvaro::runtime
