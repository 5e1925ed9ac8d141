#pragma once

#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"
#include "game/ship_list.hpp"

namespace kelvaro::ships {

// The whole dialogue of this calculator, pass after pass, until the user declines to go on,
// pricing ships from the built-in list or from a game's.
void ship_builder();
// With the player's turn, each pass begins with the list of the player's starbases: "Any
// starbase" prices as without a turn, a base prices at that base (Esc on the list leaves), its
// tech at the price of host (HOST's 100 MC a level in the first form).
void ship_builder(const game::ShipList& ships, const game::PlayerTurn* turn = nullptr);
void ship_builder(const game::ShipList& ships, const game::PlayerTurn* turn,
                  const game::HostConfiguration& host);

}  // namespace kelvaro::ships
