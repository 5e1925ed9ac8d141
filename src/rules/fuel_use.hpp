#pragma once
// The fuel a ship burns in a turn, each host's way: to move, to stay cloaked, and PHost's fuel
// per turn.

#include <cstdint>

#include "game/host_configuration.hpp"

namespace kelvaro::rules {

inline constexpr std::int64_t kMostMass = std::int64_t{1} << 24;

struct MoveLoad {
    std::int32_t fuel_use = 0;  // the engine's figure at the warp moved
    std::int64_t mass = 0;      // kt at the time of the move, a towed ship's included
    double distance = 0;        // ly left to the waypoint before the move
    int way = 0;                // ly a turn at that warp (above 0)
};

// Fuel for one turn's move, the distance billed being at most the way (a shorter step off the
// line still pays for the way). HOST: the fuel figure times the mass in whole tens of kt times
// the whole ly; PHost the same with the tens rounded (halves to even), or with
// UseAccurateFuelModel the mass burning down as it goes. A mass past any a ship can have (from
// a damaged file) counts as kMostMass.
std::int32_t movement_fuel(const game::HostConfiguration& host, const MoveLoad& load);

// A towed ship's mass as the towing engine feels it: HOST drops what is below a whole ten kt.
std::int64_t towed_mass(game::HostKind host, std::int64_t mass);

// Fuel to stay cloaked a turn: CloakFuelBurn kt per 100 kt of hull, at least CloakFuelBurn.
std::int32_t cloak_fuel(std::int32_t hull_mass, std::int32_t cloak_fuel_burn);

// PHost's fuel every turn for a hull of hull_mass, rate kt per 100 kt (rounded up); HOST has
// none.
std::int32_t fuel_per_turn(const game::HostConfiguration& host, std::int32_t hull_mass, int owner);

}  // namespace kelvaro::rules
