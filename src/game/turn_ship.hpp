#pragma once
// One of the player's own ships as the turn holds it: where it is, where it goes and how fast,
// what it is built of and what it carries. Plain values from the record; what the host will do
// with them is worked out elsewhere.

#include <array>
#include <cstdint>
#include <string>

namespace kelvaro::game {

inline constexpr int kHighestShipId = 999;

// Missions the movement depends on.
inline constexpr int kMissionTow = 7;
inline constexpr int kMissionIntercept = 8;
inline constexpr int kMissionCloak = 10;

struct TurnShip {
    std::int16_t id = 0;
    std::int16_t owner = 0;
    std::string friendly_code = {};  // its bytes as the file holds them, like a name
    std::int16_t warp = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    // The waypoint as an offset from the ship: none when both are 0.
    std::int16_t waypoint_dx = 0;
    std::int16_t waypoint_dy = 0;
    std::int16_t engine = 0;  // the ship list's engine number, from 1
    std::int16_t hull = 0;    // the ship list's hull number, from 1
    std::int16_t beam_type = 0;
    std::int16_t beams = 0;
    std::int16_t bays = 0;
    std::int16_t torpedo_type = 0;
    std::int16_t launchers = 0;
    std::int16_t ammo = 0;  // torpedoes, or fighters for a carrier
    std::int16_t mission = 0;
    std::int16_t tow_target = 0;
    std::int16_t intercept_target = 0;
    std::int16_t damage = 0;  // percent
    std::int16_t crew = 0;
    // The ship's own name, its bytes as the record holds them (code page 437): shown as glyphs,
    // as planet names are. Empty when it has none.
    std::string name = {};
    std::int16_t fuel = 0;  // kilotons of Neutronium in the tank
    std::int16_t tritanium = 0;
    std::int16_t duranium = 0;
    std::int16_t molybdenum = 0;
    std::int16_t supplies = 0;
    std::int16_t colonist_clans = 0;
    std::int16_t money = 0;

    int waypoint_x() const { return x + waypoint_dx; }
    int waypoint_y() const { return y + waypoint_dy; }
    bool has_waypoint() const { return waypoint_dx != 0 || waypoint_dy != 0; }
};

}  // namespace kelvaro::game
