#pragma once

#include "game/star_map.hpp"

namespace kelvaro::travel {

// The whole dialogue of this calculator, pass after pass, until the user declines to go on,
// planet numbers looked up in a game's map, or without one in planetxy.dat (when there is one).
void travel_calculator(const game::StarMap* map = nullptr);

}  // namespace kelvaro::travel
