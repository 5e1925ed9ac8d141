#pragma once

#include <cstddef>
#include <string_view>

#include "game/star_map.hpp"
#include "travel/ship_choice.hpp"

namespace kelvaro::travel {

// The most cells a game directory takes in the note that it holds no map.
inline constexpr std::size_t kMapNoteWidth = 56;

// The whole dialogue of this calculator, pass after pass, until the user declines to go on,
// planet numbers looked up in a game's map, or without one in planetxy.dat (when there is one).
// game_without_map is the game directory, as the screen shows it, when a game was named whose
// directory holds no map: the note that only coordinates can be typed names it. With the
// player's ships each pass begins with the list "Select Ship", and a ship's report ends with its
// trip in its host's rules.
void travel_calculator(const game::StarMap* map = nullptr, std::string_view game_without_map = {},
                       const TurnShips* ships = nullptr);

}  // namespace kelvaro::travel
