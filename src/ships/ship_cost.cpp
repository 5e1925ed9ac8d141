#include "ships/ship_cost.hpp"

namespace kelvaro::ships {

namespace {
using Wide = long double;
}  // namespace

ShipCost ship_cost(const HullRow& hull, const Component& engine, const Component& beam,
                   const TorpedoSystem& torpedo) {
    const Wide e = hull_value(hull, kFieldEngines);
    const Wide b = hull_value(hull, kFieldBeams);
    const Wide t = hull_value(hull, kFieldTubes);
    ShipCost cost;
    cost.parts = static_cast<float>(e * engine.mc + b * beam.mc + t * torpedo.mc);
    cost.ship = static_cast<float>(Wide{cost.parts} + hull_value(hull, kFieldMc));
    cost.tritanium = static_cast<float>(e * engine.tritanium + b * beam.tritanium +
                                        t * torpedo.tritanium + hull_value(hull, kFieldTritanium));
    cost.duranium = static_cast<float>(e * engine.duranium + b * beam.duranium +
                                       t * torpedo.duranium + hull_value(hull, kFieldDuranium));
    cost.molybdenum = static_cast<float>(e * engine.molybdenum + b * beam.molybdenum +
                                         t * torpedo.molybdenum +
                                         hull_value(hull, kFieldMolybdenum));
    return cost;
}

float torpedo_order_cost(float count, const TorpedoSystem& torpedo) {
    return static_cast<float>(Wide{count} * torpedo.torpedo_mc);
}

ShipTotals ship_totals(const game::HullRecord& hull, const game::Component& engine,
                       const game::Component& beam, const game::TorpedoSystem& torpedo) {
    const std::int64_t e = hull.engines;
    const std::int64_t b = hull.beams;
    const std::int64_t t = hull.tubes;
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
    return static_cast<float>(Wide{count} * torpedo.torpedo_mc);
}

}  // namespace kelvaro::ships
