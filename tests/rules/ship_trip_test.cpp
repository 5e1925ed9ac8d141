#include "rules/ship_trip.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_directory.hpp"
#include "rules/ship_mass.hpp"
#include "rules/ship_movement.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::rules {
namespace {

using game::HostConfiguration;
using game::HostKind;
using game::TurnShip;

const game::ShipList& standard_list() {
    static const game::ShipList list = *game::load_game_directory(testing::standard_game_dir()).ship_list;
    return list;
}

// Player 7's turn 61 as the host sent it, with the standard list.
const game::PlayerTurn& sample_turn() {
    static const game::PlayerTurn turn = [] {
        testing::TempDir dir;
        testing::copy_result_file(dir.path(), "player7-turn61.rst");
        return *game::read_player_turn(dir.path(), std::nullopt, nullptr);
    }();
    return turn;
}

// Every own ship weighs what the host wrote for it in the result file's ship positions, where
// each ship has 8 bytes at its id: x, y, owner, mass.
TEST(ShipMass, EveryShipOfTheSampleWeighsWhatTheHostWrote) {
    const std::vector<std::uint8_t> bytes = testing::file_bytes(testing::turn_data_dir() / "player7-turn61.rst");
    const std::size_t positions = static_cast<std::size_t>(testing::le32_at(bytes, 5 * 4)) - 1;
    ASSERT_EQ(sample_turn().ships.size(), 37U);
    for (const TurnShip& ship : sample_turn().ships) {
        const std::size_t at = positions + static_cast<std::size_t>(ship.id - 1) * 8;
        EXPECT_EQ(ship_mass(ship, standard_list()), testing::le16_at(bytes, at + 6)) << "ship " << ship.id;
    }
}

// This turn's fuel and the turns to the waypoint of every ship of the sample, worked out by
// hand with HOST's rules (no cloaking or towing among them; ship 186 is gravitonic, ship 7
// needs no fuel for its short hop).
TEST(ShipTrip, TheSampleShipsUnderHost) {
    struct Expected {
        int id, fuel, turns;
    };
    const std::vector<Expected> expected = {
        {5, 0, 0},    {7, 0, 1},    {9, 0, 0},    {39, 0, 0},   {55, 0, 0},   {100, 0, 0},
        {102, 0, 0},  {104, 51, 2}, {106, 0, 0},  {110, 0, 0},  {117, 0, 0},  {124, 0, 0},
        {135, 0, 1},  {176, 0, 0},  {183, 204, 2}, {186, 7, 1}, {194, 108, 2}, {198, 0, 0},
        {207, 3, 1},  {216, 0, 0},  {217, 0, 0},  {234, 2, 1},  {237, 17, 2}, {245, 7, 1},
        {259, 1, 1},  {263, 0, 1},  {267, 2, 1},  {274, 0, 0},  {303, 0, 0},  {335, 0, 0},
        {336, 0, 0},  {348, 0, 0},  {352, 14, 3}, {356, 0, 0},  {390, 0, 0},  {406, 25, 2},
        {415, 9, 1}};
    const HostConfiguration host = game::default_host_configuration(HostKind::host);
    std::vector<Expected> found;
    for (const TurnShip& ship : sample_turn().ships) {
        const ShipTrip trip = ship_trip(ship, sample_turn(), standard_list(), host);
        found.push_back({ship.id, trip.turns.empty() ? 0 : trip.turns.front().fuel,
                         static_cast<int>(trip.turns.size())});
        EXPECT_EQ(trip.end, trip.turns.empty() ? trip.end : TripEnd::arrives) << ship.id;
    }
    const auto rows = [](const std::vector<Expected>& e) {
        std::vector<std::array<int, 3>> r;
        for (const Expected& x : e) r.push_back({x.id, x.fuel, x.turns});
        return r;
    };
    EXPECT_EQ(rows(found), rows(expected));
    const ShipTrip atlantis = ship_trip(*sample_turn().ship(104), sample_turn(), standard_list(), host);
    ASSERT_EQ(atlantis.turns.size(), 2U);
    EXPECT_EQ((std::array{atlantis.turns[0].x, atlantis.turns[0].y, atlantis.turns[0].turn}),
              (std::array{1471, 2677, 62}));
    EXPECT_EQ((std::array{atlantis.end_turn, atlantis.fuel_burnt, atlantis.fuel_left}),
              (std::array{63, 52, 125}));
    EXPECT_EQ(ship_trip(*sample_turn().ship(5), sample_turn(), standard_list(), host).end, TripEnd::no_warp);
    EXPECT_EQ(ship_trip(*sample_turn().ship(9), sample_turn(), standard_list(), host).end, TripEnd::no_waypoint);
}

// One turn's step toward a waypoint farther than the way: HOST's rounding of the larger
// component first can leave the line, PHost's rounding away from zero too; both land on a
// waypoint within the way, even at 81.6 ly under HOST.
TEST(ShipMovement, StepsAsEachHostRoundsThem) {
    struct Case {
        HostKind host;
        int dx, dy, way;
        Step step;
    };
    const std::vector<Case> cases = {
        {HostKind::host, 38, 233, 81, {13, 80}},   // put there by a real host
        {HostKind::phost, 38, 233, 81, {14, 80}},
        {HostKind::host, 16, 82, 81, {16, 80}},
        {HostKind::host, 67, 53, 81, {64, 51}},
        {HostKind::host, 48, 66, 81, {48, 66}},
        {HostKind::host, 81, 24, 81, {78, 23}},    // ship 104
        {HostKind::host, -42, 30, 49, {-40, 29}},  // ship 183
        {HostKind::phost, -42, 30, 49, {-40, 29}},
        {HostKind::phost, 90, 0, 81, {81, 0}},
        {HostKind::phost, 1, 81, 81, {1, 81}},     // 81.01 ly in one turn
        {HostKind::host, 0, -100, 81, {0, -81}},
        {HostKind::host, -60, -20, 81, {-60, -20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(movement_step(c.host, c.dx, c.dy, c.way), c.step)
            << c.dx << "," << c.dy << " host " << static_cast<int>(c.host);
    }
    EXPECT_EQ((std::array{way_of(9, false), way_of(9, true), way_of(0, true), way_of(-1, false)}),
              (std::array{81, 162, 0, 0}));
}

struct TripCase {
    const char* what;
    HostKind host = HostKind::host;
    std::function<void(TurnShip&, HostConfiguration&)> set_up = {};
    // Each turn moved: x and y after it (the ship starts at 1000,1000), fuel burnt, fuel left.
    std::vector<std::array<int, 4>> turns = {};
    TripEnd end = TripEnd::arrives;
    std::optional<std::int64_t> towed = std::nullopt;
    std::array<int, 2> short_of_fuel = {0, 0};  // needed, on board
};

// A Large Deep Space Freighter, Transwarp Drive, full tank, full of Tritanium, warp 9, 300 ly
// east unless the row changes it.
TurnShip freighter() {
    return {.id = 1, .owner = 1, .warp = 9, .x = 1000, .y = 1000, .waypoint_dx = 300,
            .engine = 9, .hull = 17, .fuel = 600, .tritanium = 1200};
}

// An Emerald Class Battlecruiser of 218 kt, HeavyNova Drive 6, 100 kt of fuel.
void emerald(TurnShip& s, int dx) {
    s = {.id = 1, .owner = 1, .warp = 9, .x = 1000, .y = 1000, .waypoint_dx = static_cast<std::int16_t>(dx),
         .engine = 6, .hull = 61, .fuel = 100, .tritanium = 38};
}

void hyperdrive(TurnShip& s, int dx, int dy) {
    s = {.id = 1, .owner = 1, .friendly_code = "HYP", .warp = 1, .x = 1000, .y = 1000,
         .waypoint_dx = static_cast<std::int16_t>(dx), .waypoint_dy = static_cast<std::int16_t>(dy),
         .engine = 9, .hull = 51, .fuel = 80};
}

// Trips with figures worked out by hand from each host's formulas: mass drops as fuel burns,
// a turn's fuel bills at most the way, cloak fuel comes first, a towed ship weighs in.
TEST(ShipTrip, FuelAndTurnsOfEachHost) {
    const std::vector<TripCase> cases = {
        {"HOST, 300 ly", HostKind::host, {},
         {{1081, 1000, 156, 444}, {1162, 1000, 143, 301}, {1243, 1000, 132, 169}, {1300, 1000, 84, 85}}},
        {"PHost, 300 ly: 149.9 tens of kt round to 150", HostKind::phost, {},
         {{1081, 1000, 156, 444}, {1162, 1000, 143, 301}, {1243, 1000, 132, 169}, {1300, 1000, 85, 84}}},
        {"PHost's accurate model, 300 ly", HostKind::phost,
         [](TurnShip&, HostConfiguration& h) { h.use_accurate_fuel_model = true; },
         {{1081, 1000, 150, 450}, {1162, 1000, 138, 312}, {1243, 1000, 128, 184}, {1300, 1000, 84, 100}}},
        {"empty, 81 ly", HostKind::host, [](TurnShip& s, HostConfiguration&) { s.tritanium = 0; s.waypoint_dx = 81; },
         {{1081, 1000, 59, 541}}},
        {"85 ly: 81 billed", HostKind::host, [](TurnShip& s, HostConfiguration&) { s.waypoint_dx = 85; },
         {{1081, 1000, 156, 444}, {1085, 1000, 7, 437}}},
        {"63.2 ly, HOST", HostKind::host, [](TurnShip& s, HostConfiguration&) { s.waypoint_dx = 60; s.waypoint_dy = 20; },
         {{1060, 1020, 121, 479}}},
        {"63.2 ly, PHost's accurate model", HostKind::phost,
         [](TurnShip& s, HostConfiguration& h) { s.waypoint_dx = 60; s.waypoint_dy = 20; h.use_accurate_fuel_model = true; },
         {{1060, 1020, 118, 482}}},
        {"81 ly at warp 5", HostKind::host, [](TurnShip& s, HostConfiguration&) { s.waypoint_dx = 81; s.warp = 5; },
         {{1025, 1000, 48, 552}, {1050, 1000, 47, 505}, {1075, 1000, 45, 460}, {1081, 1000, 10, 450}}},
        {"Emerald, 2 ly", HostKind::host, [](TurnShip& s, HostConfiguration&) { emerald(s, 2); }, {{1002, 1000, 5, 95}}},
        {"Emerald, 3 ly: the true distance, not HOST's 2", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { emerald(s, 3); }, {{1003, 1000, 8, 92}}},
        {"Emerald, 15 ly", HostKind::host, [](TurnShip& s, HostConfiguration&) { emerald(s, 15); }, {{1015, 1000, 41, 59}}},
        {"Emerald, 15 ly, PHost", HostKind::phost, [](TurnShip& s, HostConfiguration&) { emerald(s, 15); },
         {{1015, 1000, 43, 57}}},
        {"cloaked: 8 kt for 160 kt of hull, then 41 kt to move", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { emerald(s, 15); s.hull = 22; s.tritanium = 58; s.mission = 10; },
         {{1015, 1000, 49, 51}}},
        {"cloaked: at least CloakFuelBurn", HostKind::host,
         [](TurnShip& s, HostConfiguration& h) { emerald(s, 15); s.hull = 21; s.mission = 10; h.cloak_fuel_burn.set_all(7); },
         {{1015, 1000, 7 + 25, 68}}},
        {"cloaked without more fuel than the cloak burns: visible, and short of fuel", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { emerald(s, 15); s.hull = 22; s.tritanium = 58; s.mission = 10; s.fuel = 8; },
         {}, TripEnd::out_of_fuel, std::nullopt, {29, 8}},
        {"towing 105 kt: HOST counts 100", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { s.tritanium = 0; s.waypoint_dx = 81; s.mission = 7; s.tow_target = 2; },
         {{1081, 1000, 67, 533}}, TripEnd::arrives, 105},
        {"towing 105 kt under PHost: 83.5 tens round to 84", HostKind::phost,
         [](TurnShip& s, HostConfiguration&) { s.tritanium = 0; s.waypoint_dx = 81; s.mission = 7; s.tow_target = 2; },
         {{1081, 1000, 68, 532}}, TripEnd::arrives, 105},
        {"out of fuel in the third turn", HostKind::host, [](TurnShip& s, HostConfiguration&) { s.fuel = 300; },
         {{1081, 1000, 132, 168}, {1162, 1000, 120, 48}}, TripEnd::out_of_fuel, std::nullopt, {110, 48}},
        {"damage 35 allows warp 7", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { s.damage = 35; s.waypoint_dx = 81; s.tritanium = 0; },
         {{1049, 1000, 35, 565}, {1081, 1000, 22, 543}}},
        {"supplies repair first: 100 kt mend 20 % of 30, and warp 9 is allowed", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { s.damage = 30; s.supplies = 100; s.tritanium = 0; s.waypoint_dx = 81; },
         {{1081, 1000, 59, 541}}},
        {"PHost's fuel per turn: 5 kt per 100 kt of hull, rounded up", HostKind::phost,
         [](TurnShip& s, HostConfiguration& h) { s.tritanium = 0; s.waypoint_dx = 81; h.fuel_usage_per_turn_for_100kt.set_all(5); },
         {{1081, 1000, 59 + 7, 534}}},
        {"hyperjump onto a waypoint 350 ly away", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { hyperdrive(s, 350, 0); }, {{1350, 1000, 50, 30}}},
        {"hyperjump 350 ly toward a waypoint 400 ly away", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { hyperdrive(s, 240, 320); }, {{1210, 1280, 50, 30}},
         TripEnd::stops_short},
        {"hyperjump to 340 ly: HOST jumps 350", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { hyperdrive(s, 340, 0); }, {{1350, 1000, 50, 30}}, TripEnd::stops_short},
        {"hyperjump to 340 ly: PHost lands on it", HostKind::phost,
         [](TurnShip& s, HostConfiguration&) { hyperdrive(s, 340, 0); }, {{1340, 1000, 50, 30}}},
        {"hyperjump with 49 kt", HostKind::host,
         [](TurnShip& s, HostConfiguration&) { hyperdrive(s, 350, 0); s.fuel = 49; }, {}, TripEnd::out_of_fuel,
         std::nullopt, {50, 49}},
        {"no hyperjump where AllowHyperWarps is off", HostKind::host,
         [](TurnShip& s, HostConfiguration& h) { hyperdrive(s, 2, 0); s.warp = 2; h.allow_hyper_warps = false; },
         {{1002, 1000, 0, 80}}},
    };
    for (const TripCase& c : cases) {
        SCOPED_TRACE(c.what);
        TurnShip ship = freighter();
        HostConfiguration host = game::default_host_configuration(c.host);
        if (c.set_up) c.set_up(ship, host);
        const ShipTrip trip = ship_trip(ship, false, {.list = standard_list(), .host = host, .turn = 10,
                                                      .towed_ship_mass = c.towed});
        std::vector<std::array<int, 4>> turns;
        for (const TripTurn& t : trip.turns) turns.push_back({t.x, t.y, t.fuel, t.fuel_left});
        EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(trip.end, c.end);
        EXPECT_EQ(trip.end_turn, 10 + static_cast<int>(c.turns.size()) + (c.end == TripEnd::out_of_fuel ? 1 : 0));
        EXPECT_EQ((std::array{trip.fuel_needed, trip.fuel_on_board}), c.short_of_fuel);
    }
}

// A damaged record's counts with a damaged list's masses weigh more than 32 bits hold: the
// move bills the most a ship can weigh, and the fuel asked for stays a count of kt.
TEST(ShipTrip, AMassPastWhatAShipCanWeigh) {
    game::ShipList list = standard_list();
    list.beams[0].mass = 32767;
    list.torpedoes[0].mass = 32767;
    TurnShip ship = freighter();
    ship.beam_type = 1;
    ship.beams = 32767;
    ship.torpedo_type = 1;
    ship.launchers = 32767;
    EXPECT_EQ(ship_mass(ship, list), 2LL * 32767 * 32767 + 130 + 600 + 1200);
    const HostConfiguration host = game::default_host_configuration(HostKind::host);
    const ShipTrip trip = ship_trip(ship, false, {.list = list, .host = host, .turn = 10});
    EXPECT_EQ(trip.end, TripEnd::out_of_fuel);
    // 8100 x (2^24 DIV 10) x 81 / 810000.
    EXPECT_EQ((std::array{trip.fuel_needed, trip.fuel_on_board}), (std::array{1358954, 600}));
}

}  // namespace
}  // namespace kelvaro::rules
