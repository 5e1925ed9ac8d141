#pragma once
// Turning reals into whole numbers the way the program's arithmetic does it.

#include <cstdint>
#include <optional>

namespace kelvaro::runtime {

// The nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
long double nearest(long double x);

// nearest(x) through a 16- or 32-bit signed integer; nothing when it does not fit.
std::optional<std::int16_t> nearest16(long double x);
std::optional<std::int32_t> nearest32(long double x);

// As nearest32, but a value that does not fit throws std::overflow_error. For values that the
// program's own ranges keep small.
std::int32_t round32(long double x);

// Toward minus infinity, and rounding up as the negated floor of the negated value.
long double floor_of(long double x);
long double ceiling_of(long double x);

}  // namespace kelvaro::runtime
