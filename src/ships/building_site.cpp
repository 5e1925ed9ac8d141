#include "ships/building_site.hpp"

#include <algorithm>
#include <array>

#include "ships/base_report.hpp"

namespace kelvaro::ships {

namespace {

// The count at a slot from 1; a slot the base's record has no room for holds nothing.
template <std::size_t N>
int at_slot(const std::array<std::int16_t, N>& counts, int slot) {
    if (slot < 1 || slot > static_cast<int>(N)) return 0;
    return counts[static_cast<std::size_t>(slot - 1)];
}

// The name of the base's planet, empty where its record or the map has none.
std::string_view planet_name(const BuildingSite& site) {
    return site.planet ? std::string_view(site.planet->name) : std::string_view();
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

kit::PanelText site_panel(const BuildingSite& site) {
    const auto stored = [](std::string_view kind, const auto& counts) {
        int total = 0;
        for (const std::int16_t n : counts) total += std::max<int>(n, 0);
        return std::string(kind) + " stored: " + std::to_string(total);
    };
    const PlanetStock stock = planet_stock(site.planet);
    const auto figure = [](std::string_view what, std::int64_t n, std::string_view unit) {
        return std::string(what) + ": " + std::to_string(n) + std::string(unit);
    };
    return {.title = "Starbase " + site_name(site),
            .lines = {"Tech " + tech_line(base_tech(site.base)), stored("Hulls", site.base.hulls),
                      stored("Engines", site.base.engines), stored("Beams", site.base.beams),
                      stored("Launchers", site.base.launchers), figure("Money", stock.money, " MC"),
                      figure("Supplies", stock.supplies, ""),
                      figure("Tritanium", stock.tritanium, " kt"),
                      figure("Duranium", stock.duranium, " kt"),
                      figure("Molybdenum", stock.molybdenum, " kt")}};
}

std::string site_list_item(const BuildingSite& site) {
    return game::planet_label(site.base.id, planet_name(site), game::kListIdWidth) + "  " +
           tech_line(base_tech(site.base));
}

dialogues::SecondPage site_report_page(const BuildingSite& site, const CostAtBase& cost) {
    const std::string name = site_name(site);
    constexpr int kFirstRow = 3;
    report::ReportLines lines =
        base_report({.name = name, .tech = base_tech(site.base)}, cost, kFirstRow);
    const int pause_row = kFirstRow + static_cast<int>(lines.size()) + 1;
    // Room below the lines for the rows their breaking takes, however long the figures, down
    // to the row above the shadow's.
    return {.window = {.top = 3, .left = 4, .bottom = 22, .right = 77},
            .title = "The Starbase",
            .lines = std::move(lines),
            .pause_row = pause_row};
}

std::string site_name(const BuildingSite& site) {
    return game::planet_label(site.base.id, planet_name(site));
}

}  // namespace kelvaro::ships
