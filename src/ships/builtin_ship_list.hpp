#pragma once
// The ship list the builder knows without a game: the standard hulls, engines and weapons
// under the builder's own names and in its own menu order.

#include <array>
#include <string_view>

#include "game/ship_list.hpp"

namespace kelvaro::ships {

// The race menu's names, player 1 first; they stand in when a game names no races.
extern const std::array<std::string_view, game::kPlayerCount> kBuiltinRaceNames;

const game::ShipList& builtin_ship_list();

}  // namespace kelvaro::ships
