#pragma once
// The passes of a calculator when the player's turn is loaded: each begins with the "Select
// Planet" list over the form, "Type the values" first, then every planet of the player in id
// order.

#include <functional>

#include "dialogues/calculator_pass.hpp"
#include "game/player_turn.hpp"
#include "kit/cells.hpp"
#include "report/report_line.hpp"

namespace kelvaro::planets {

// fill_form asks a pass's questions and gives its report lines, for the planet chosen or for
// none ("Type the values").
using PlanetPass = std::function<report::ReportLines(dialogues::PassMemory& memory,
                                                     const game::TurnPlanet* planet)>;

// The calculator's passes, the list opening on the item chosen last (Esc there ends them). A
// planet's report begins with its heading on the row above the lines, and stands in
// planet_window, which has room for it.
void run_planet_passes(const game::PlayerTurn& turn, const dialogues::PassFrame& frame,
                       const kit::Rect& planet_window, const PlanetPass& fill_form);

}  // namespace kelvaro::planets
