#include "planets/planet_choice.hpp"

#include "kit/list.hpp"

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
    std::string id = std::to_string(planet.id);
    if (id.size() < 3) id.insert(0, 3 - id.size(), ' ');
    return planet.name.empty() ? id : id + " " + planet.name;
}

std::optional<const game::TurnPlanet*> PlanetChoice::choose() {
    const std::optional<int> chosen = kit::choose_from_list({.title = "Select Planet",
                                                             .items = items_,
                                                             .search_texts = names_,
                                                             .place = kit::CellPoint{.row = 3, .col = 12},
                                                             .page_size = kPageRows,
                                                             .start = last_item_});
    if (!chosen) return std::nullopt;
    last_item_ = *chosen;
    if (*chosen == 1) return nullptr;
    return &turn_.planets[static_cast<std::size_t>(*chosen - 2)];
}

}  // namespace kelvaro::planets
