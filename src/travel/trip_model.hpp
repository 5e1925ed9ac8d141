#pragma once
// The figures of one trip between two points of the star map: straight-line distance, the
// turns it takes at the chosen warp, and the turns at every warp from 1 to 9.

#include <array>
#include <cstdint>

namespace kelvaro::travel {

struct TripRequest {
    float x1 = 0, y1 = 0;  // starting point
    float x2 = 0, y2 = 0;  // ending point
    float warp = 1;        // fractions allowed; 0 (a ship's pass only) for a ship that stays
    bool gravitonic = false;
};

struct Trip {
    float distance = 0;
    // Through a 32-bit integer: coordinates from a planet file are not range-checked, and two
    // far-apart records lie further apart than a 16-bit integer holds.
    std::int32_t rounded_distance = 0;
    // Either time is +infinity when a tiny warp takes it past what single precision holds.
    float time_in_theory = 0;
    float actual_time = 0;
    std::array<float, 9> turns_at_warp{};  // [0] is warp 1
    // At warp 0 a ship with somewhere to go never gets there: both times are left at 0 and
    // tell nothing.
    bool never_arrives = false;
};

Trip plan_trip(const TripRequest& request);

}  // namespace kelvaro::travel
