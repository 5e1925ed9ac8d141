#include "runtime/rounding.hpp"

#include <cfenv>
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

}  // namespace

long double nearest(long double x) {
    // nearbyint follows the current rounding mode; the program never changes it from
    // round-to-nearest-even, but sets it rather than rely on that silently.
    if (std::fegetround() != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    return std::nearbyint(x);
}

std::optional<std::int16_t> nearest16(long double x) { return nearest_as<std::int16_t>(x); }
std::optional<std::int32_t> nearest32(long double x) { return nearest_as<std::int32_t>(x); }

std::int16_t round16(long double x) {
    if (auto v = nearest16(x)) return *v;
    throw std::overflow_error("value does not fit a 16-bit integer");
}

std::int32_t round32(long double x) {
    if (auto v = nearest32(x)) return *v;
    throw std::overflow_error("value does not fit a 32-bit integer");
}

long double floor_of(long double x) { return std::floor(x); }
long double ceiling_of(long double x) { return -std::floor(-x); }

}  // namespace kelvaro::runtime
