#pragma once

#include "game/star_map.hpp"

namespace kelvaro::travel {

// The whole dialogue of this calculator, pass after pass, until the user declines to go on,
// planet numbers looked up in planetxy.dat (when there is one) or in a game's map.
void travel_calculator();
void travel_calculator(const game::StarMap& map);

}  // namespace kelvaro::travel
