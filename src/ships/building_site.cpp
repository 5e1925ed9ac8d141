#include "ships/building_site.hpp"

#include <algorithm>
#include <array>

namespace kelvaro::ships {

namespace {

// The count at a slot from 1; a slot the base's record has no room for holds nothing.
template <std::size_t N>
int at_slot(const std::array<std::int16_t, N>& counts, int slot) {
    if (slot < 1 || slot > static_cast<int>(N)) return 0;
    return counts[static_cast<std::size_t>(slot - 1)];
}

}  // namespace

BaseTech base_tech(const game::TurnStarbase& base) {
    return {base.hull_tech, base.engine_tech, base.beam_tech, base.torpedo_tech};
}

StoredParts stored_parts(const game::TurnStarbase& base, const game::RaceHull& hull,
                         const game::Component& engine, const game::Component& beam,
                         const game::TorpedoSystem& torpedo) {
    return {.hulls = at_slot(base.hulls, hull.slot),
            .engines = at_slot(base.engines, engine.slot),
            .beams = at_slot(base.beams, beam.slot),
            .launchers = at_slot(base.launchers, torpedo.slot),
            .torpedoes = at_slot(base.torpedoes, torpedo.slot)};
}

PlanetStock planet_stock(const game::TurnPlanet* planet) {
    if (!planet) return {};
    // A damaged record's negative holding pays nothing, and is shown as nothing.
    const auto held = [](std::int32_t value) { return std::max<std::int64_t>(value, 0); };
    return {.money = held(planet->money),
            .supplies = held(planet->supplies),
            .tritanium = held(planet->mined[game::kTritanium]),
            .duranium = held(planet->mined[game::kDuranium]),
            .molybdenum = held(planet->mined[game::kMolybdenum])};
}

std::string site_name(const BuildingSite& site) {
    std::string name = std::to_string(site.base.id);
    if (site.planet && !site.planet->name.empty()) name += " " + site.planet->name;
    return name;
}

}  // namespace kelvaro::ships
