#include "travel/ship_choice.hpp"

#include "rules/ship_mass.hpp"

namespace kelvaro::travel {

namespace {

std::string position(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

std::string ship_name(const game::TurnShip& ship, const game::ShipList& list) {
    return ship.name.empty() ? list.hull(ship.hull).name : ship.name;
}

std::string ship_item(const game::TurnShip& ship, const game::ShipList& list) {
    return game::planet_label(ship.id, ship_name(ship, list), game::kListIdWidth) + "  w" +
           std::to_string(ship.warp) + " " + position(ship.x, ship.y);
}

ShipAnswers ship_answers(const game::TurnShip& ship) {
    using dialogues::typed_answer;
    ShipAnswers answers{.start_x = typed_answer(std::int64_t{ship.x}),
                        .start_y = typed_answer(std::int64_t{ship.y}),
                        .end_x = {},
                        .end_y = {},
                        .warp = typed_answer(std::int64_t{ship.warp}),
                        .gravitonic = rules::has_gravitonic_accelerator(ship.hull) ? "y" : "n"};
    if (ship.has_waypoint()) {
        answers.end_x = typed_answer(std::int64_t{ship.waypoint_x()});
        answers.end_y = typed_answer(std::int64_t{ship.waypoint_y()});
    }
    return answers;
}

kit::PanelText ship_panel(const game::TurnShip& ship, const game::ShipList& list) {
    const game::Component* engine = list.engine_of_slot(ship.engine);
    return {.title = "Ship " + std::to_string(ship.id),
            .lines = {"Hull: " + list.hull(ship.hull).name,
                      "Engine: " + (engine ? engine->name : std::string("?")),
                      "Warp " + std::to_string(ship.warp),
                      "At " + position(ship.x, ship.y),
                      ship.has_waypoint() ? "Waypoint " + position(ship.waypoint_x(), ship.waypoint_y())
                                          : std::string("No waypoint"),
                      "Fuel: " + std::to_string(ship.fuel) + " kt",
                      "Mass: " + std::to_string(rules::ship_mass(ship, list)) + " kt"}};
}

ShipChoice::ShipChoice(const TurnShips* ships) : ships_(ships) {
    if (!ships) return;
    // A typed letter looks for a ship by its name, typed digits by its id.
    list_ = dialogues::TurnRecordList("Select Ship");
    for (const game::TurnShip& ship : ships->turn.ships) {
        list_.add(ship_item(ship, ships->list), ship_name(ship, ships->list), ship.id);
    }
    list_.describe_with(
        [ships](std::size_t record) { return ship_panel(ships->turn.ships[record], ships->list); },
        kShipPanelRows);
}

const game::TurnShip* ShipChoice::ship() const {
    const std::optional<std::size_t> record = list_.record();
    return record ? &ships_->turn.ships[*record] : nullptr;
}

}  // namespace kelvaro::travel
