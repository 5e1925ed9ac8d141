#pragma once
// What the panel beside "Select Planet" shows of the highlighted planet: its turn values, so a
// player sees the planet before its pass.

#include "game/player_turn.hpp"
#include "kit/side_panel.hpp"

namespace kelvaro::planets {

// Rows the panel has: every planet's lines fit, whatever it holds.
inline constexpr int kPlanetPanelRows = 9;

// Colonists (clans and people), their tax and happiness, the natives (race, government,
// clans, tax, happiness), mines, factories, defense posts, temperature, and the tech of the
// planet's starbase when it has one.
kit::PanelText planet_panel(const game::TurnPlanet& planet, const game::TurnStarbase* base);

}  // namespace kelvaro::planets
