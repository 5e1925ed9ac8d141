#pragma once

#include "game/player_turn.hpp"
#include "game/ship_list.hpp"

namespace kelvaro::ships {

// The whole dialogue of this calculator, pass after pass, until the user declines to go on,
// pricing ships from the built-in list or from a game's.
void ship_builder();
// With the player's turn, each pass begins with the list of the player's starbases: "Any
// starbase" prices as without a turn, a base prices at that base (Esc on the list leaves).
void ship_builder(const game::ShipList& ships, const game::PlayerTurn* turn = nullptr);

}  // namespace kelvaro::ships
