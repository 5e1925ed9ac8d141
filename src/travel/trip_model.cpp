#include "travel/trip_model.hpp"

#include <cmath>
#include <limits>

#include "runtime/rounding.hpp"

namespace kelvaro::travel {

namespace {

// Stored as single precision; a quotient past its range becomes +infinity rather than relying
// on an out-of-range conversion.
float stored(double value) {
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

float turns(float distance, double warp, float factor) {
    // A distance of 100 at warp 9 takes 100 / 81 = 1.23 turns, which whole_turns makes 2; with
    // accelerators it is 100 / 162 = 0.62, made 1.
    return stored(static_cast<double>(distance) / (warp * warp * factor));
}

float whole_turns(float time) {
    // Infinity has no whole number above it, so it skips the rounding.
    if (std::isinf(time)) return time;
    return static_cast<float>(runtime::ceiling_of(time));
}

float gravitonic_factor(bool gravitonic) { return gravitonic ? 2.0f : 1.0f; }

}  // namespace

Trip plan_trip(const TripRequest& r) {
    Trip trip;
    if (r.x1 == r.x2 && r.y1 == r.y2) return trip;

    const double dx = static_cast<double>(r.x2) - r.x1;
    const double dy = static_cast<double>(r.y2) - r.y1;
    const float factor = gravitonic_factor(r.gravitonic);

    trip.distance = stored(std::sqrt(dx * dx + dy * dy));
    trip.rounded_distance = runtime::round32(trip.distance);
    trip.never_arrives = r.warp == 0;
    if (!trip.never_arrives) {
        trip.time_in_theory = turns(trip.distance, r.warp, factor);
        trip.actual_time = whole_turns(trip.time_in_theory);
    }
    for (int w = 1; w <= 9; ++w) {
        trip.turns_at_warp[static_cast<std::size_t>(w - 1)] = whole_turns(turns(trip.distance, w, factor));
    }
    return trip;
}

}  // namespace kelvaro::travel
