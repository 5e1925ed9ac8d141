#pragma once

#include "game/ship_list.hpp"

namespace kelvaro::ships {

// The whole dialogue of this calculator, pass after pass, until the user declines to go on,
// pricing ships from the built-in list or from a game's.
void ship_builder();
void ship_builder(const game::ShipList& ships);

}  // namespace kelvaro::ships
