#pragma once
// The "Select Planet" list a calculator's pass begins with when the player's turn is loaded:
// "Type the values" first, then every planet of the player in id order.

#include <string>

#include "game/player_turn.hpp"
#include "kit/remembered_list.hpp"
#include "report/report_line.hpp"

namespace kelvaro::planets {

class PlanetChoice {
public:
    explicit PlanetChoice(const game::PlayerTurn& turn);

    // The list over the form, opening on the item chosen last; false for Esc.
    bool choose();
    // The planet chosen last; none for "Type the values".
    const game::TurnPlanet* planet() const { return planet_; }

    // A planet's report: the lines of its values under its heading on the row above them.
    report::ReportLines with_heading(report::ReportLines lines) const;

    // "133 Virgo Pegasi": the id right-aligned in three columns.
    static std::string item_of(const game::TurnPlanet& planet);

private:
    const game::PlayerTurn& turn_;
    kit::RememberedList list_;
    const game::TurnPlanet* planet_ = nullptr;
};

}  // namespace kelvaro::planets
