#pragma once
// What a ship weighs as the host weighs it for its fuel, and the hull functions that change how
// it moves: the standard list's, which HOST fixes (PHost's hullfunc.txt can move them; a game
// that does is not read).

#include <cstdint>

#include "game/ship_list.hpp"
#include "game/turn_ship.hpp"

namespace kelvaro::rules {

// Hull, beams, torpedo launchers, fuel, cargo (minerals, supplies, colonists) and torpedoes or
// fighters, in kt; engines and megacredits weigh nothing. The ship's parts must be in list
// (game::leave_out_ships_unknown_to). In 64 bits: a damaged file's counts and masses can make
// more than 32 bits hold.
std::int64_t ship_mass(const game::TurnShip& ship, const game::ShipList& list);

// Gravitonic accelerators double a warp's way.
bool has_gravitonic_accelerator(int hull);
// Jumps 350 ly with friendly code HYP.
bool has_hyperdrive(int hull);
// Cloaks with mission 10, burning fuel each turn; the advanced cloak burns none.
bool can_cloak(int hull);
bool has_advanced_cloak(int hull);

}  // namespace kelvaro::rules
