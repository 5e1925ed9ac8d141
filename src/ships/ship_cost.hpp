#pragma once
// What a ship costs: the hull's own cost plus its engines, beams and torpedo tubes.

#include <cstdint>

#include "game/ship_list.hpp"

namespace kelvaro::ships {

// Exact totals in megacredits and the three minerals: a count times a cost of 16 bits each,
// three of them and the hull's cost, never come near 64 bits.
struct ShipTotals {
    std::int64_t parts = 0;  // engines, beams and tubes
    std::int64_t ship = 0;   // parts and hull
    std::int64_t tritanium = 0;
    std::int64_t duranium = 0;
    std::int64_t molybdenum = 0;
};

// A hull without beams or tubes makes the beam or torpedo system irrelevant.
ShipTotals ship_totals(const game::HullRecord& hull, const game::Component& engine,
                       const game::Component& beam, const game::TorpedoSystem& torpedo);

// A stock of torpedoes, priced apart from the ship: count x the system's torpedo MC. Any
// count is taken as it is, fractions and negatives included.
float torpedo_order_cost(float count, const game::TorpedoSystem& torpedo);

}  // namespace kelvaro::ships
