/*
 * Prices a ship as its part counts times their unit figures plus the hull's own, and a torpedo
 * order separately in floating point.
 */
#include "ships/ship_cost.hpp"

namespace kelvaro::ships {

ShipTotals ship_totals(const game::HullRecord& hull, const game::Component& engine,
                       const game::Component& beam, const game::TorpedoSystem& torpedo) {
    const std::int64_t e = hull.engines;
    const std::int64_t b = hull.beams;
    const std::int64_t t = hull.tubes;
    // Taking a pointer to member lets one formula serve the money and each mineral. With 2 engines
    // at 10, 4 beams at 5 and no tubes it gives 40, whatever the torpedo system costs.
    const auto parts = [&](auto cost) {
        return e * (engine.*cost) + b * (beam.*cost) + t * (torpedo.*cost);
    };
    ShipTotals totals;
    totals.parts = parts(&game::Component::mc);
    totals.ship = totals.parts + hull.mc;
    totals.tritanium = parts(&game::Component::tritanium) + hull.tritanium;
    totals.duranium = parts(&game::Component::duranium) + hull.duranium;
    totals.molybdenum = parts(&game::Component::molybdenum) + hull.molybdenum;
    return totals;
}

float torpedo_order_cost(float count, const game::TorpedoSystem& torpedo) {
    // Formed in extended precision and stored single precision, like every typed figure.
    return static_cast<float>(static_cast<long double>(count) * torpedo.torpedo_mc);
}

}  // namespace kelvaro::ships
