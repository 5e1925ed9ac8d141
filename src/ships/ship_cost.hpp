#pragma once
// What a ship costs: the hull's own cost plus its engines, beams and torpedo tubes.

#include "ships/catalogue.hpp"
#include "ships/components.hpp"

namespace kelvaro::ships {

// In megacredits and the three minerals.
struct ShipCost {
    float parts = 0;  // engines, beams and tubes
    float ship = 0;   // parts and hull
    float tritanium = 0;
    float duranium = 0;
    float molybdenum = 0;
};

// Each total formed left to right in extended precision and stored single precision. A hull
// without beams or tubes makes the beam or torpedo record irrelevant.
ShipCost ship_cost(const HullRow& hull, const Component& engine, const Component& beam,
                   const TorpedoSystem& torpedo);

// A stock of torpedoes, priced apart from the ship: count x the system's torpedo MC. Any
// count is taken as it is, fractions and negatives included.
float torpedo_order_cost(float count, const TorpedoSystem& torpedo);

}  // namespace kelvaro::ships
