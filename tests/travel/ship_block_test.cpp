#include "travel/ship_block.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_directory.hpp"
#include "support/standard_game.hpp"

namespace kelvaro::travel {
namespace {

using rules::ShipTrip;
using rules::TripEnd;
using rules::TripTurn;

const game::GameDirectory& standard_game() {
    static const game::GameDirectory directory = game::load_game_directory(kelvaro::testing::standard_game_dir());
    return directory;
}

// Ship 7 of hull 15 with its own name, from 1000,1000 to 1030,1000 unless a row says otherwise.
game::TurnShip ship_7() {
    return {.id = 7, .owner = 7, .warp = 1, .x = 1000, .y = 1000, .waypoint_dx = 30, .engine = 9,
            .hull = 15, .name = "Hood", .fuel = 50};
}

// A trip of count turns of one ly each along the line east, 1 kt a turn.
ShipTrip one_ly_turns(int count, TripEnd end) {
    ShipTrip trip{.end = end, .end_turn = 61 + count, .warp = 1};
    for (int k = 1; k <= count; ++k) {
        trip.turns.push_back({.turn = 61 + k, .x = 1000 + k, .y = 1000, .distance = 1, .fuel = 1,
                              .fuel_left = 50 - k});
    }
    trip.fuel_burnt = count;
    trip.fuel_left = 50 - count;
    return trip;
}

std::vector<std::string> texts(const report::ReportLines& lines) {
    std::vector<std::string> out;
    for (const report::ReportLine& line : lines) out.push_back(line.text);
    return out;
}

// The lines for each way a trip can end, as a ship's report gives them.
TEST(ShipBlock, EachEndOfATrip) {
    struct Case {
        const char* what;
        ShipTrip trip;
        std::vector<std::string> lines;
        game::HostKind host = game::HostKind::host;
        void (*change)(game::TurnShip&, game::HostConfiguration&) = nullptr;
    };
    ShipTrip short_of_fuel = one_ly_turns(2, TripEnd::out_of_fuel);
    short_of_fuel.end_turn = 64;
    short_of_fuel.fuel_needed = 35;
    short_of_fuel.fuel_on_board = 12;
    ShipTrip jumped{.end = TripEnd::stops_short, .end_turn = 62, .fuel_burnt = 50, .fuel_left = 30, .warp = 1};
    jumped.turns.push_back({.turn = 62, .x = 1350, .y = 1000, .distance = 350, .fuel = 50, .fuel_left = 30,
                            .hyperjump = true});
    ShipTrip limited = one_ly_turns(1, TripEnd::arrives);
    limited.warp_limited = true;
    limited.towed_mass_unknown = true;
    const std::string heading = "Ship 7 Hood (SMALL DEEP SPACE FREIGHTER), HOST rules";
    const std::vector<Case> cases = {
        {"twelve turn lines at most", one_ly_turns(14, TripEnd::arrives),
         {heading, "Turn 62: to 1001,1000 (1.0 ly), 1 kt fuel, 49 kt left",
          "Turn 63: to 1002,1000 (1.0 ly), 1 kt fuel, 48 kt left",
          "Turn 64: to 1003,1000 (1.0 ly), 1 kt fuel, 47 kt left",
          "Turn 65: to 1004,1000 (1.0 ly), 1 kt fuel, 46 kt left",
          "Turn 66: to 1005,1000 (1.0 ly), 1 kt fuel, 45 kt left",
          "Turn 67: to 1006,1000 (1.0 ly), 1 kt fuel, 44 kt left",
          "Turn 68: to 1007,1000 (1.0 ly), 1 kt fuel, 43 kt left",
          "Turn 69: to 1008,1000 (1.0 ly), 1 kt fuel, 42 kt left",
          "Turn 70: to 1009,1000 (1.0 ly), 1 kt fuel, 41 kt left",
          "Turn 71: to 1010,1000 (1.0 ly), 1 kt fuel, 40 kt left",
          "Turn 72: to 1011,1000 (1.0 ly), 1 kt fuel, 39 kt left",
          "Turn 73: to 1012,1000 (1.0 ly), 1 kt fuel, 38 kt left", "... and 2 more turns",
          "Arrives in 14 turns, at turn 75: burns 14 kt, 36 kt of fuel left"}},
        {"out of fuel under HOST", short_of_fuel,
         {heading, "Turn 62: to 1001,1000 (1.0 ly), 1 kt fuel, 49 kt left",
          "Turn 63: to 1002,1000 (1.0 ly), 1 kt fuel, 48 kt left",
          "Out of fuel in turn 64: needs 35 kt, has 12 kt",
          "With AllowNoFuelMovement HOST may still move it; how far is not worked out"}},
        {"out of fuel under PHost", one_ly_turns(0, TripEnd::out_of_fuel),
         {"Ship 7 Hood (SMALL DEEP SPACE FREIGHTER), PHost rules, accurate fuel model",
          "Out of fuel in turn 61: needs 0 kt, has 0 kt",
          "With AllowNoFuelMovement PHost still moves it 1 ly a turn"},
         game::HostKind::phost, [](game::TurnShip&, game::HostConfiguration& h) { h.use_accurate_fuel_model = true; }},
        {"out of fuel without AllowNoFuelMovement", one_ly_turns(0, TripEnd::out_of_fuel),
         {heading, "Out of fuel in turn 61: needs 0 kt, has 0 kt", "It stays there: AllowNoFuelMovement is off"},
         game::HostKind::host, [](game::TurnShip&, game::HostConfiguration& h) { h.allow_no_fuel_movement = false; }},
        {"a hyperjump short of the waypoint", jumped,
         {"Ship 7 Hood (SMALL DEEP SPACE FREIGHTER), HOST rules",
          "Turn 62: hyperjump to 1350,1000 (350.0 ly), 50 kt fuel, 30 kt left",
          "Stops in turn 62, 10.0 ly from the waypoint: burns 50 kt, 30 kt of fuel left"},
         game::HostKind::host, [](game::TurnShip& s, game::HostConfiguration&) { s.waypoint_dx = 360; }},
        {"damage and a tow of another player's ship", limited,
         {"Ship 7 (SMALL DEEP SPACE FREIGHTER), HOST rules", "Damage 35 % allows warp 1",
          "Tows ship 44: not one of yours, its mass is not counted",
          "Turn 62: to 1001,1000 (1.0 ly), 1 kt fuel, 49 kt left",
          "Arrives in 1 turn, at turn 62: burns 1 kt, 49 kt of fuel left"},
         game::HostKind::host,
         [](game::TurnShip& s, game::HostConfiguration&) { s.name.clear(); s.damage = 35; s.tow_target = 44; }},
        {"warp 0", ShipTrip{.end = TripEnd::no_warp, .end_turn = 61}, {"Ship 7 does not move (warp 0)"},
         game::HostKind::host, [](game::TurnShip& s, game::HostConfiguration&) { s.warp = 0; }},
        {"damage that allows no warp", ShipTrip{.end = TripEnd::no_warp, .end_turn = 61},
         {"Ship 7 does not move (its damage allows no warp)"}},
        {"at the waypoint", ShipTrip{.end = TripEnd::no_waypoint, .end_turn = 61},
         {"Ship 7 does not move (it is at its waypoint)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::TurnShip ship = ship_7();
        game::HostConfiguration host = game::default_host_configuration(c.host);
        if (c.change) c.change(ship, host);
        const report::ReportLines lines = ship_block(
            {.ship = ship, .trip = c.trip, .list = *standard_game().ship_list, .host = host}, 3);
        EXPECT_EQ(texts(lines), c.lines);
        EXPECT_EQ(lines.front().row, 3);
        EXPECT_EQ(lines.back().row, 3 + static_cast<int>(c.lines.size()) - 1);
    }
}

// A move that ends on a planet of the map names it.
TEST(ShipBlock, AMoveOntoAPlanetNamesIt) {
    const game::StarMap& map = *standard_game().star_map;
    const game::MapPlanet& rambo = map[363 - 1];
    ShipTrip trip = one_ly_turns(1, TripEnd::arrives);
    trip.turns[0].x = rambo.x;
    trip.turns[0].y = rambo.y;
    const game::HostConfiguration host = game::default_host_configuration(game::HostKind::host);
    const report::ReportLines lines =
        ship_block({.ship = ship_7(), .trip = trip, .list = *standard_game().ship_list, .host = host, .map = &map}, 3);
    EXPECT_EQ(lines[1].text, "Turn 62: to 1449,2329, planet 363 Rambo 3 (1.0 ly), 1 kt fuel, 49 kt left");
}

}  // namespace
}  // namespace kelvaro::travel
