#include "planets/planet_choice.hpp"

#include "planets/planet_answers.hpp"

namespace kelvaro::planets {

namespace {

constexpr std::string_view kTypeTheValues = "Type the values";
// A page that stays over the form and clear of the status line.
constexpr int kPageRows = 15;

}  // namespace

PlanetChoice::PlanetChoice(const game::PlayerTurn& turn)
    : turn_(turn), list_("Select Planet", kTypeTheValues, kit::CellPoint{.row = 3, .col = 12}, kPageRows) {
    for (const game::TurnPlanet& planet : turn.planets) list_.add(item_of(planet), planet.name);
}

std::string PlanetChoice::item_of(const game::TurnPlanet& planet) {
    return game::planet_label(planet.id, planet.name, game::kListIdWidth);
}

bool PlanetChoice::choose() {
    if (!list_.choose()) return false;
    const std::optional<std::size_t> record = list_.record();
    planet_ = record ? &turn_.planets[*record] : nullptr;
    return true;
}

report::ReportLines PlanetChoice::with_heading(report::ReportLines lines) const {
    const int row = lines.front().row - 1;
    lines.insert(lines.begin(), {row, 5, planet_heading(*planet_, turn_.turn)});
    return lines;
}

}  // namespace kelvaro::planets
