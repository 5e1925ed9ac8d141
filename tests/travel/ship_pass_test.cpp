// The distance calculator with the player's ships of turn 61: a ship's values standing typed, a
// changed destination showing its effect in the ship's trip, and the trip's page on the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_directory.hpp"
#include "support/expected_reports.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"
#include "travel/travel_calculator.hpp"

namespace kelvaro::travel {
namespace {

using kelvaro::testing::picture;
using kelvaro::testing::row_trimmed;
using kelvaro::testing::screen_dump;
using platform::scripted::ScriptExhausted;
namespace scan = platform::scan;

// Turn 61 with the standard map and ship list, in HOST's rules.
struct Game {
    game::GameDirectory directory = [] {
        kelvaro::testing::TempDir dir;
        kelvaro::testing::copy_standard_game(dir.path());
        kelvaro::testing::copy_unpacked_turn(dir.path());
        return game::load_game_directory(dir.path());
    }();
    TurnShips ships{*directory.turn, *directory.ship_list, directory.configuration.options};
};

const Game& game_61() {
    static const Game game;
    return game;
}

class ShipPass : public kelvaro::testing::ScriptedTest {
protected:
    // The ship's item of "Select Ship": "Type the values" is item 1.
    void choose_ship(int id) {
        for (const game::TurnShip& ship : game_61().directory.turn->ships) {
            script.extended(scan::kDown);
            if (ship.id == id) break;
        }
        script.type("\r");
    }
    void run() { travel_calculator(&*game_61().directory.star_map, {}, &game_61().ships); }
    void to_file_then_no() {
        script.extended(scan::kDown).extended(scan::kDown).type("\r");
        script.type(report_path.string() + "\r");
        script.type("n\r");
    }
    std::string answer_row(int row) {
        return row_trimmed(row, 20, 46);
    }

    kelvaro::testing::TempDir dir;
    const std::filesystem::path report_path = dir / "report.txt";
};

TEST_F(ShipPass, TheShipsValuesStandTypedAndAChangedDestinationShowsItsEffect) {
    choose_ship(104);
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(answer_row(5), "Starting Planet Number or X coordinate = 1393") << screen_dump();

    choose_ship(104);
    script.type("\r\r");
    script.type("\b\b\b\b1400\r");  // the waypoint's X edited: 25 ly from the ship
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(answer_row(6), "Enter Starting Y coordinate = 2654");
    EXPECT_EQ(answer_row(7), "Ending Planet Number or X coordinate = 1400");
    EXPECT_EQ(answer_row(8), "Enter ending Y coordinate = 2678");

    choose_ship(104);
    script.type("\r\r\b\b\b\b1400\r\r");
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(answer_row(9), "Warp Speed Desired        = 9");

    choose_ship(104);
    script.type("\r\r\b\b\b\b1400\r\r\r");
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(answer_row(11), "Do you have Gravitonic Accelerators? (y/n) n");

    // A ship flies at a whole warp: 8.5 is asked again, where its trip would have taken warp 8.
    choose_ship(104);
    script.type("\r\r\r\r\b8.5\r");
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(answer_row(9), "Warp Speed Desired        =") << screen_dump();
    EXPECT_EQ(answer_row(11), "");

    // 634 kt: 8100 x 63 x 25 / 810000 = 15.75.
    choose_ship(104);
    script.type("\r\r\b\b\b\b1400\r\r\r\r");
    to_file_then_no();
    run();
    const std::string report = kelvaro::testing::read_file(report_path);
    const std::string block = report.substr(report.find("Ship 104"));
    EXPECT_EQ(block,
              "Ship 104 C.C.S.S. Atlantis (EMERALD CLASS BATTLECRUISER), HOST rules\r\n"
              "Turn 62: to 1400,2678 (25.0 ly), 15 kt fuel, 162 kt left\r\n"
              "Arrives in 1 turn, at turn 62: burns 15 kt, 162 kt of fuel left\r\n");
}

// Ship 9 has no waypoint: its destination is asked with nothing typed. Ship 5 has none either,
// and its warp 0 stands typed and is taken: the ship stays, and the report has no time to tell.
TEST_F(ShipPass, NoWaypointAsksForOneAndWarpZeroIsTaken) {
    choose_ship(9);
    script.type("\r\r");
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(answer_row(7), "Ending Planet Number or X coordinate =");

    // 41 kt at warp 6: 3733 x 4 x 8 / 360000 = 0.33.
    choose_ship(9);
    script.type("\r\r1290\r2607\r\r\r");
    to_file_then_no();
    run();
    const std::string report = kelvaro::testing::read_file(report_path);
    EXPECT_EQ(report.substr(report.find("Ship 9")),
              "Ship 9 C.C.S.S. Martin (SMALL DEEP SPACE FREIGHTER), HOST rules\r\n"
              "Turn 62: to 1290,2607 (8.0 ly), 0 kt fuel, 11 kt left\r\n"
              "Arrives in 1 turn, at turn 62: burns 0 kt, 11 kt of fuel left\r\n");

    choose_ship(5);
    script.type("\r\r1500\r2329\r\r");
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(answer_row(9), "Warp Speed Desired        = 0") << screen_dump();
    EXPECT_EQ(answer_row(11), "Do you have Gravitonic Accelerators? (y/n) n") << screen_dump();

    choose_ship(5);
    script.type("\r\r1500\r2329\r\r\r");
    to_file_then_no();
    run();
    EXPECT_EQ(kelvaro::testing::read_file(report_path),
              kelvaro::testing::kShip5AtWarp0Report);
}

// On the screen the trip stands on a page of its own after the distances' pause.
TEST_F(ShipPass, TheTripsPageOnTheScreen) {
    choose_ship(104);
    script.type("\r\r\r\r\r\r");
    script.type("\r");  // Screen
    script.type(" ");   // past the distances' pause
    EXPECT_THROW(run(), ScriptExhausted);
    EXPECT_EQ(picture(2, 3, 76, 7),
              "┌────────────────────────────────[The Ship]────────────────────────────────┐\n"
              "│ Ship 104 C.C.S.S. Atlantis (EMERALD CLASS BATTLECRUISER), HOST rules     │\n"
              "│ Turn 62: to 1471,2677 (81.3 ly), 51 kt fuel, 126 kt left                 │\n"
              "│ Turn 63: to 1474,2678 (3.2 ly), 1 kt fuel, 125 kt left                   │\n"
              "│ Arrives in 2 turns, at turn 63: burns 52 kt, 125 kt of fuel left         │\n"
              "│                                                                          │\n"
              "│ Press any key to continue...                                             │\n")
        << screen_dump();
}

// A ship's name keeps its bytes, control codes included: the report holds none of them, only
// the glyphs or stand-ins a report writes for them.
TEST_F(ShipPass, AHostileNameReachesNoReportAsAControlCode) {
    kelvaro::testing::TempDir game;
    kelvaro::testing::copy_standard_game(game.path());
    kelvaro::testing::copy_unpacked_turn(game.path());
    const std::size_t name_at = kelvaro::testing::record_at(kelvaro::testing::kShipRecord, 7, 45);
    kelvaro::testing::patch_text(game / "ship7.dat", name_at, 20, "\x1b[2J\x07Atlan\ttis\r");
    kelvaro::testing::reseal_unpacked(game.path());
    const game::GameDirectory directory = game::load_game_directory(game.path());
    ASSERT_EQ(directory.turn->ship(104)->name, "\x1b[2J\x07Atlan\ttis\r");
    const TurnShips ships{*directory.turn, *directory.ship_list, directory.configuration.options};
    choose_ship(104);
    script.type("\r\r\r\r\r\r");
    to_file_then_no();
    travel_calculator(&*directory.star_map, {}, &ships);
    const std::string report = kelvaro::testing::read_file(report_path);
    ASSERT_NE(report.find("Ship 104 "), std::string::npos) << report;
    for (std::size_t i = 0; i < report.size(); ++i) {
        const auto c = static_cast<unsigned char>(report[i]);
        const bool line_end = report.compare(i, 2, "\r\n") == 0 || (c == '\n' && i > 0 && report[i - 1] == '\r');
        EXPECT_TRUE(c >= 0x20 || line_end) << "byte " << int{c} << " at " << i;
    }
}

}  // namespace
}  // namespace kelvaro::travel
