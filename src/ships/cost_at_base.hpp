#pragma once
// What a ship costs at one starbase: the tech the base still has to buy, the parts its storage
// already holds, what is left to pay, and whether the planet below can pay it this turn.

#include <array>
#include <cstdint>
#include <vector>

#include "game/ship_list.hpp"

namespace kelvaro::ships {

// A base's four tech areas, in the order the base's tech line names them (H E B T).
enum class TechArea { hull, engine, beam, torpedo };
inline constexpr std::size_t kTechAreas = 4;
// No base raises a level above this.
inline constexpr int kHighestBaseTech = 10;

// The base's levels, 1 to 10, indexed by TechArea.
using BaseTech = std::array<int, kTechAreas>;

// How many of each part of the design the base has in storage: of its hull (by the race's
// slot), its engine, beam and torpedo system (by their records), and of that system's torpedoes.
struct StoredParts {
    int hulls = 0;
    int engines = 0;
    int beams = 0;
    int launchers = 0;
    int torpedoes = 0;
};

// What the planet of the base holds to pay with.
struct PlanetStock {
    std::int64_t money = 0;
    std::int64_t supplies = 0;
    std::int64_t tritanium = 0;
    std::int64_t duranium = 0;
    std::int64_t molybdenum = 0;
};

// The design as the builder priced it, and the torpedoes ordered with it.
struct BaseDesign {
    const game::HullRecord& hull;
    const game::Component& engine;
    const game::Component& beam;
    const game::TorpedoSystem& torpedo;
    std::int64_t torpedoes = 0;
};

// The base a ship is built at.
struct BuildingBase {
    BaseTech tech{1, 1, 1, 1};
    StoredParts stored;
    PlanetStock planet;
    // MC per level of a tech step, the host's BaseTechCost.
    std::int64_t tech_step_cost = 100;
};

// Megacredits and the three minerals.
struct Bill {
    std::int64_t mc = 0;
    std::int64_t tritanium = 0;
    std::int64_t duranium = 0;
    std::int64_t molybdenum = 0;

    bool operator==(const Bill&) const = default;
};

// One area's tech raised from the base's level to the level the design needs; a level above
// kHighestBaseTech (a game's ship list may give a hull one) is out of reach and priced at 0.
struct TechPurchase {
    TechArea area = TechArea::hull;
    int from = 1;
    int to = 1;
    std::int64_t mc = 0;

    bool out_of_reach() const { return to > kHighestBaseTech; }
    bool operator==(const TechPurchase&) const = default;
};

// How many of the parts the design needs come from storage.
struct StorageUse {
    std::int64_t taken = 0;
    std::int64_t needed = 0;

    bool operator==(const StorageUse&) const = default;
};

struct CostAtBase {
    // Only the areas with a part still to build whose level is short, hull first.
    std::vector<TechPurchase> tech;
    // An area's level is short of a part that storage gives, which therefore needs no tech.
    bool storage_spares_tech = false;
    StorageUse hull, engines, beams, launchers, torpedoes;
    // The parts storage lacks, the tech and the torpedoes storage lacks, each torpedo with its
    // 1 kt of each mineral.
    Bill to_pay;
    // Why to_pay differs from the design's own cost (hull, engines, beams and launchers, as
    // the builder prices it without a base): the tech bought, the parts storage gives, and the
    // torpedoes bought at their price each.
    std::int64_t design_mc = 0;
    std::int64_t tech_mc = 0;
    std::int64_t stored_mc = 0;
    std::int64_t torpedoes_bought = 0;
    std::int64_t torpedo_mc = 0;
    PlanetStock planet;
    // What the planet lacks. Money short first counts against supplies sold 1 MC each: those
    // are what the planet would have to sell, and whatever money is still missing after that
    // is truly short.
    std::int64_t money_short = 0;
    std::int64_t supplies_to_sell = 0;
    Bill missing;  // mc is the money still short once every supply that helps is sold

    // A level no base reaches: the ship cannot be built here, whatever the planet holds.
    bool out_of_reach() const;
    bool enough() const { return missing == Bill{} && !out_of_reach(); }
};

CostAtBase cost_at_base(const BaseDesign& design, const BuildingBase& base);

}  // namespace kelvaro::ships
