#include "ships/cost_at_base.hpp"

#include <algorithm>

#include "rules/structures.hpp"

namespace kelvaro::ships {

namespace {

// Parts of one kind: what storage gives of those needed, and what the rest costs.
StorageUse taken_from_storage(std::int64_t needed, std::int64_t stored) {
    return {.taken = std::clamp<std::int64_t>(stored, 0, needed), .needed = needed};
}

// The parts storage does not give, bought at the part's own cost (a hull's or a component's).
template <typename Part>
void add_parts(Bill& bill, const StorageUse& use, const Part& part) {
    const std::int64_t bought = use.needed - use.taken;
    bill.mc += bought * part.mc;
    bill.tritanium += bought * part.tritanium;
    bill.duranium += bought * part.duranium;
    bill.molybdenum += bought * part.molybdenum;
}

std::int64_t lacking(std::int64_t wanted, std::int64_t held) {
    return std::max<std::int64_t>(0, wanted - std::max<std::int64_t>(held, 0));
}

// Tech is what a base needs to build parts; the host mounts whatever storage holds at any
// level. So only an area with a part still to build needs its level, and a weapon the hull
// does not carry needs none.
void add_tech(CostAtBase& cost, const BaseDesign& design, const BuildingBase& base) {
    const game::HullRecord& hull = design.hull;
    const bool beams = hull.beams > 0;
    const bool tubes = hull.tubes > 0;
    const auto to_build = [](const StorageUse& use) { return use.taken < use.needed; };
    const std::array<int, kTechAreas> design_tech{hull.tech, design.engine.tech,
                                                  beams ? design.beam.tech : 0,
                                                  tubes ? design.torpedo.tech : 0};
    const std::array<bool, kTechAreas> building{
        to_build(cost.hull), to_build(cost.engines), to_build(cost.beams),
        to_build(cost.launchers) || to_build(cost.torpedoes)};
    for (std::size_t a = 0; a < kTechAreas; ++a) {
        const int from = base.tech[a];
        const int to = design_tech[a];
        if (to <= from) continue;
        if (!building[a]) {
            cost.storage_spares_tech = true;
            continue;
        }
        const std::int64_t mc = to > kHighestBaseTech ? 0 : rules::tech_price(base.tech_step_cost, from, to);
        cost.tech.push_back({.area = static_cast<TechArea>(a), .from = from, .to = to, .mc = mc});
        cost.tech_mc += mc;
    }
    cost.to_pay.mc += cost.tech_mc;
}

// The design's price, what storage holds of it, and the parts and torpedoes still to buy.
void add_parts_and_torpedoes(CostAtBase& cost, const BaseDesign& design) {
    const game::HullRecord& hull = design.hull;
    const auto design_and_stored = [&](const StorageUse& use, std::int64_t part_mc) {
        cost.design_mc += use.needed * part_mc;
        cost.stored_mc += use.taken * part_mc;
    };
    design_and_stored(cost.hull, hull.mc);
    design_and_stored(cost.engines, design.engine.mc);
    design_and_stored(cost.beams, design.beam.mc);
    design_and_stored(cost.launchers, design.torpedo.mc);

    add_parts(cost.to_pay, cost.hull, hull);
    add_parts(cost.to_pay, cost.engines, design.engine);
    add_parts(cost.to_pay, cost.beams, design.beam);
    add_parts(cost.to_pay, cost.launchers, design.torpedo);
    const std::int64_t torpedoes = cost.torpedoes.needed - cost.torpedoes.taken;
    cost.torpedoes_bought = torpedoes;
    cost.torpedo_mc = design.torpedo.torpedo_mc;
    cost.to_pay.mc += torpedoes * design.torpedo.torpedo_mc;
    cost.to_pay.tritanium += torpedoes;
    cost.to_pay.duranium += torpedoes;
    cost.to_pay.molybdenum += torpedoes;
}

// What the planet lacks of the bill, its supplies sold for the money it is short of.
void add_shortfall(CostAtBase& cost, const PlanetStock& planet) {
    cost.planet = planet;
    cost.money_short = lacking(cost.to_pay.mc, planet.money);
    cost.supplies_to_sell =
        std::min(cost.money_short, std::max<std::int64_t>(planet.supplies, 0));
    cost.missing = {.mc = cost.money_short - cost.supplies_to_sell,
                    .tritanium = lacking(cost.to_pay.tritanium, planet.tritanium),
                    .duranium = lacking(cost.to_pay.duranium, planet.duranium),
                    .molybdenum = lacking(cost.to_pay.molybdenum, planet.molybdenum)};
}

}  // namespace

bool CostAtBase::out_of_reach() const {
    return std::any_of(tech.begin(), tech.end(),
                       [](const TechPurchase& step) { return step.out_of_reach(); });
}

CostAtBase cost_at_base(const BaseDesign& design, const BuildingBase& base) {
    const game::HullRecord& hull = design.hull;
    const bool beams = hull.beams > 0;
    const bool tubes = hull.tubes > 0;
    CostAtBase cost;
    const StoredParts& stored = base.stored;
    cost.hull = taken_from_storage(1, stored.hulls);
    cost.engines = taken_from_storage(hull.engines, stored.engines);
    cost.beams = taken_from_storage(beams ? hull.beams : 0, stored.beams);
    cost.launchers = taken_from_storage(tubes ? hull.tubes : 0, stored.launchers);
    cost.torpedoes = taken_from_storage(tubes ? design.torpedoes : 0, stored.torpedoes);
    add_tech(cost, design, base);
    add_parts_and_torpedoes(cost, design);
    add_shortfall(cost, base.planet);
    return cost;
}

}  // namespace kelvaro::ships
