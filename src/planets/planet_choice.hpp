#pragma once
// The "Select Planet" list a calculator's pass begins with when the player's turn is loaded:
// "Type the values" first, then every planet of the player in id order.

#include <optional>
#include <string>
#include <vector>

#include "game/player_turn.hpp"

namespace kelvaro::planets {

class PlanetChoice {
public:
    explicit PlanetChoice(const game::PlayerTurn& turn);

    // The list over the form, opening on the item chosen last. Nothing for Esc; otherwise the
    // planet chosen, or no planet for "Type the values".
    std::optional<const game::TurnPlanet*> choose();

    // "133 Virgo Pegasi": the id right-aligned in three columns.
    static std::string item_of(const game::TurnPlanet& planet);

private:
    const game::PlayerTurn& turn_;
    std::vector<std::string> items_;
    std::vector<std::string> names_;  // what letters are looked for in
    int last_item_ = 0;
};

}  // namespace kelvaro::planets
