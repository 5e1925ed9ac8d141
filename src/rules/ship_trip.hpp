#pragma once
// A ship's trip to its waypoint turn by turn, in the host's own order within a turn: repairs
// from supplies, cloak fuel, the warp its damage allows, then the move and its fuel (a
// hyperjump, or a normal move of the host's rounding, the mass dropping as fuel burns), then
// PHost's fuel per turn. Warp wells, mines, combat and other ships' moves are not part of it.
// The calculator's ship block and the turn summary both take a ship's future from here.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"
#include "game/ship_list.hpp"
#include "game/turn_ship.hpp"

namespace kelvaro::rules {

// Longer trips are cut off there: no waypoint of the map lies that many turns away at warp 1.
inline constexpr int kMostTripTurns = 5000;

struct TripTurn {
    int turn = 0;  // the game's turn whose host run makes the move
    int x = 0;     // where the ship stands after it
    int y = 0;
    double distance = 0;     // ly moved
    std::int32_t fuel = 0;   // kt burnt in the turn, cloaking included
    std::int32_t fuel_left = 0;
    bool hyperjump = false;
};

enum class TripEnd {
    no_warp,      // warp 0 (or no warp its damage allows): the ship stays
    no_waypoint,  // already at its waypoint: the ship stays
    arrives,
    out_of_fuel,   // the move of end_turn needs more fuel than the ship has
    stops_short,   // a hyperjump of 350 ly that ends short of (or past) the waypoint
    too_long,      // still on its way after kMostTripTurns
};

struct ShipTrip {
    TripEnd end = TripEnd::no_warp;
    // arrives, stops_short: the turn of the last move; out_of_fuel: the turn that cannot be
    // moved; too_long: the last turn worked out.
    int end_turn = 0;
    std::vector<TripTurn> turns = {};  // each turn moved, in order
    std::int32_t fuel_burnt = 0;  // over those turns
    std::int32_t fuel_left = 0;   // after them
    // out_of_fuel: what the move of end_turn needs, and what the ship has for it.
    std::int32_t fuel_needed = 0;
    std::int32_t fuel_on_board = 0;
    int warp = 0;                   // the warp it moves at, after its damage
    bool warp_limited = false;      // its damage allows less than the warp ordered
    bool towed_mass_unknown = false;  // tows a ship not among the player's

    bool stays() const { return end == TripEnd::no_warp || end == TripEnd::no_waypoint; }
};

struct TripRules {
    const game::ShipList& list;
    const game::HostConfiguration& host;
    int turn = 0;  // the turn the game's files are of: the first move is in the next one
    // With mission tow: the towed ship's mass when it is one of the player's.
    std::optional<std::int64_t> towed_ship_mass = std::nullopt;
};

// The trip of ship as it stands (its position, waypoint and warp may be other than the
// turn's), with or without gravitonic accelerators.
ShipTrip ship_trip(const game::TurnShip& ship, bool gravitonic, const TripRules& rules);

// The rules of ship's trips in turn: the turn's number, and the mass of the ship it tows when
// that is one of the player's.
TripRules trip_rules_of(const game::TurnShip& ship, const game::PlayerTurn& turn,
                        const game::ShipList& list, const game::HostConfiguration& host);

// The trip of one of the player's ships as the turn holds it: gravitonic accelerators from its
// hull, a towed ship looked up among the player's. What the turn summary tells of each ship.
ShipTrip ship_trip(const game::TurnShip& ship, const game::PlayerTurn& turn,
                   const game::ShipList& list, const game::HostConfiguration& host);

}  // namespace kelvaro::rules
