#include "planets/planet_choice.hpp"

#include "kit/list.hpp"
#include "planets/planet_answers.hpp"

namespace kelvaro::planets {

namespace {

constexpr std::string_view kTypeTheValues = "Type the values";
// A page that stays over the form and clear of the status line.
constexpr int kPageRows = 15;

}  // namespace

PlanetChoice::PlanetChoice(const game::PlayerTurn& turn) : turn_(turn) {
    items_.emplace_back(kTypeTheValues);
    names_.emplace_back(kTypeTheValues);
    for (const game::TurnPlanet& planet : turn.planets) {
        items_.push_back(item_of(planet));
        names_.push_back(planet.name);
    }
}

std::string PlanetChoice::item_of(const game::TurnPlanet& planet) {
    return game::planet_label(planet.id, planet.name, game::kListIdWidth);
}

bool PlanetChoice::choose() {
    const std::optional<int> chosen = kit::choose_from_list({.title = "Select Planet",
                                                             .items = items_,
                                                             .search_texts = names_,
                                                             .place = kit::CellPoint{.row = 3, .col = 12},
                                                             .page_size = kPageRows,
                                                             .start = last_item_});
    if (!chosen) return false;
    last_item_ = *chosen;
    planet_ = *chosen == 1 ? nullptr : &turn_.planets[static_cast<std::size_t>(*chosen - 2)];
    return true;
}

report::ReportLines PlanetChoice::with_heading(report::ReportLines lines) const {
    const int row = lines.front().row - 1;
    lines.insert(lines.begin(), {row, 5, planet_heading(*planet_, turn_.turn)});
    return lines;
}

}  // namespace kelvaro::planets
