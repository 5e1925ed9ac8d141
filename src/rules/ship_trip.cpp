#include "rules/ship_trip.hpp"

#include <algorithm>

#include "rules/fuel_use.hpp"
#include "rules/ship_mass.hpp"
#include "rules/ship_movement.hpp"

namespace kelvaro::rules {

namespace {

using game::HostKind;
using game::TurnShip;

constexpr std::int32_t kHyperjumpFuel = 50;
constexpr int kLizards = 2;

constexpr int kTopWarp = 9;

// Each tenth of damage takes a warp off the engines' top (Lizard ships stand more). Engines have
// fuel figures up to warp 9 only.
int warp_allowed(const TurnShip& s, const game::HostConfiguration& host) {
    const int ordered = std::clamp(int{s.warp}, 0, kTopWarp);
    if (s.damage <= 0) return ordered;
    const bool lizard = host.player_race.of(s.owner) == kLizards;
    const int top = !lizard ? 10 : host.kind == HostKind::phost ? 15 : 14;
    return std::clamp(top - s.damage / 10, 0, ordered);
}

void repair_from_supplies(TurnShip& s) {
    if (s.damage <= 0 || s.supplies <= 0) return;
    const int fixed = std::min(s.supplies / 5, int{s.damage});
    s.damage = static_cast<std::int16_t>(s.damage - fixed);
    s.supplies = static_cast<std::int16_t>(s.supplies - 5 * fixed);
}

// The fuel burnt to stay cloaked, before the move; a ship without more than that on board
// drops its cloak and burns none.
std::int32_t burn_cloak_fuel(TurnShip& s, const TripRules& rules) {
    if (s.mission != game::kMissionCloak || !can_cloak(s.hull)) return 0;
    const std::int32_t needed =
        has_advanced_cloak(s.hull)
            ? 0
            : cloak_fuel(rules.list.hull(s.hull).mass, rules.host.cloak_fuel_burn.of(s.owner));
    if (s.fuel <= needed) {
        s.mission = 0;
        return 0;
    }
    s.fuel = static_cast<std::int16_t>(s.fuel - needed);
    return needed;
}

struct Move {
    Step step;
    std::int32_t fuel = 0;
    bool hyperjump = false;
};

bool hyperjumps(const TurnShip& s, const TripRules& rules, int warp) {
    return rules.host.allow_hyper_warps && warp > 0 && s.friendly_code == "HYP" &&
           has_hyperdrive(s.hull) && can_hyperjump(rules.host.kind, s.waypoint_dx, s.waypoint_dy);
}

Move normal_move(const TurnShip& s, bool gravitonic, const TripRules& rules, int warp) {
    const int way = way_of(warp, gravitonic);
    std::int64_t mass = ship_mass(s, rules.list);
    if (s.mission == game::kMissionTow && rules.towed_ship_mass) {
        mass += towed_mass(rules.host.kind, *rules.towed_ship_mass);
    }
    const game::Component* engine = rules.list.engine_of_slot(s.engine);
    const MoveLoad load{.fuel_use = engine ? engine->fuel_use[static_cast<std::size_t>(warp - 1)] : 0,
                        .mass = mass,
                        .distance = distance_of(s.waypoint_dx, s.waypoint_dy),
                        .way = way};
    return {movement_step(rules.host.kind, s.waypoint_dx, s.waypoint_dy, way),
            movement_fuel(rules.host, load), false};
}

// Where the ship ends the trip when this turn's move is the last; nothing to go on.
std::optional<TripEnd> ending_of(const TurnShip& s, const Move& move) {
    if (move.hyperjump) return s.has_waypoint() ? TripEnd::stops_short : TripEnd::arrives;
    if (!s.has_waypoint()) return TripEnd::arrives;
    return std::nullopt;
}

// One turn of the trip, added to trip; the end when the trip ends in it.
std::optional<TripEnd> next_turn(TurnShip& s, bool gravitonic, const TripRules& rules,
                                 int turn, ShipTrip& trip) {
    repair_from_supplies(s);
    const std::int32_t cloak = burn_cloak_fuel(s, rules);
    const int warp = warp_allowed(s, rules.host);
    if (warp == 0) return TripEnd::no_warp;
    if (!s.has_waypoint()) return TripEnd::no_waypoint;
    Move move = hyperjumps(s, rules, warp) ? Move{hyperjump_step(rules.host.kind, s.waypoint_dx,
                                                                 s.waypoint_dy),
                                                  kHyperjumpFuel, true}
                                           : normal_move(s, gravitonic, rules, warp);
    const std::int32_t needed =
        move.fuel + fuel_per_turn(rules.host, rules.list.hull(s.hull).mass, s.owner);
    if (needed > s.fuel) {
        trip.fuel_needed = needed;
        trip.fuel_on_board = s.fuel;
        return TripEnd::out_of_fuel;
    }
    s.fuel = static_cast<std::int16_t>(s.fuel - needed);
    s.x = static_cast<std::int16_t>(s.x + move.step.dx);
    s.y = static_cast<std::int16_t>(s.y + move.step.dy);
    s.waypoint_dx = static_cast<std::int16_t>(s.waypoint_dx - move.step.dx);
    s.waypoint_dy = static_cast<std::int16_t>(s.waypoint_dy - move.step.dy);
    trip.turns.push_back({.turn = turn, .x = s.x, .y = s.y,
                          .distance = distance_of(move.step.dx, move.step.dy),
                          .fuel = cloak + needed, .fuel_left = s.fuel, .hyperjump = move.hyperjump});
    trip.fuel_burnt += cloak + needed;
    return ending_of(s, move);
}

}  // namespace

ShipTrip ship_trip(const TurnShip& ship, bool gravitonic, const TripRules& rules) {
    ShipTrip trip;
    TurnShip underway = ship;
    trip.warp = warp_allowed(ship, rules.host);
    trip.warp_limited = trip.warp < ship.warp;
    trip.towed_mass_unknown = ship.mission == game::kMissionTow && !rules.towed_ship_mass;
    trip.end = TripEnd::too_long;
    for (int k = 1; k <= kMostTripTurns; ++k) {
        trip.end_turn = rules.turn + k;
        if (const std::optional<TripEnd> end = next_turn(underway, gravitonic, rules, rules.turn + k, trip)) {
            trip.end = *end;
            break;
        }
    }
    trip.fuel_left = underway.fuel;
    if (trip.stays()) trip.end_turn = rules.turn;
    return trip;
}

TripRules trip_rules_of(const TurnShip& ship, const game::PlayerTurn& turn,
                        const game::ShipList& list, const game::HostConfiguration& host) {
    TripRules rules{.list = list, .host = host, .turn = turn.turn};
    if (ship.mission == game::kMissionTow && ship.tow_target != ship.id) {
        if (const TurnShip* towed = turn.ship(ship.tow_target)) rules.towed_ship_mass = ship_mass(*towed, list);
    }
    return rules;
}

ShipTrip ship_trip(const TurnShip& ship, const game::PlayerTurn& turn, const game::ShipList& list,
                   const game::HostConfiguration& host) {
    return ship_trip(ship, has_gravitonic_accelerator(ship.hull), trip_rules_of(ship, turn, list, host));
}

}  // namespace kelvaro::rules
