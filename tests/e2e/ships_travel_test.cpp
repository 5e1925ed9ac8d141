// The player's ships in the real program: the distance calculator's "Select Ship" list over
// turn 61, the trips of ships 104 and 183 to a file, worked out by hand in HOST's rules, and
// ship 5 staying at warp 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "e2e/turn_game.hpp"
#include "support/attributes.hpp"
#include "support/expected_reports.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

using ShipsTravel = TurnGameTest;

// The distance report's lines of each ship's own values, as typed values give them.
constexpr const char* kDistances104 =
    "Time to travel between                  ( 1393 , 2654 ) and \r\n"
    "                 ( 1474 , 2678 ).\r\n"
    "Time Needed (in Theory)= 1.042972 \r\n"
    "Time Needed (Actually)= 2 \r\n"
    "Distance Travelled = 84 Light Years.\r\n"
    "\r\n"
    "At Warp 1 , The Time Needed is = 85 \r\n"
    "At Warp 2 , The Time Needed is = 22 \r\n"
    "At Warp 3 , The Time Needed is = 10 \r\n"
    "At Warp 4 , The Time Needed is = 6 \r\n"
    "At Warp 5 , The Time Needed is = 4 \r\n"
    "At Warp 6 , The Time Needed is = 3 \r\n"
    "At Warp 7 , The Time Needed is = 2 \r\n"
    "At Warp 8 , The Time Needed is = 2 \r\n"
    "At Warp 9 , The Time Needed is = 2 \r\n";
constexpr const char* kDistances183 =
    "Time to travel between                  ( 1491 , 2299 ) and \r\n"
    "                 ( 1449 , 2329 ).\r\n"
    "Time Needed (in Theory)= 1.053346 \r\n"
    "Time Needed (Actually)= 2 \r\n"
    "Distance Travelled = 52 Light Years.\r\n"
    "\r\n"
    "At Warp 1 , The Time Needed is = 52 \r\n"
    "At Warp 2 , The Time Needed is = 13 \r\n"
    "At Warp 3 , The Time Needed is = 6 \r\n"
    "At Warp 4 , The Time Needed is = 4 \r\n"
    "At Warp 5 , The Time Needed is = 3 \r\n"
    "At Warp 6 , The Time Needed is = 2 \r\n"
    "At Warp 7 , The Time Needed is = 2 \r\n"
    "At Warp 8 , The Time Needed is = 1 \r\n"
    "At Warp 9 , The Time Needed is = 1 \r\n";

// The list's rows as they stand, one line each.
std::string list_rows(const PtySession& s, int from, int to) {
    std::string rows;
    for (int row = from; row <= to; ++row) rows += s.row_text(row, 11, 40) + "\n";
    return rows;
}

TEST_F(ShipsTravel, SelectShipOverTheForm) {
    PtySession s(options());
    open_entry(s, 3);
    ASSERT_TRUE(shows(s, "Select Ship")) << s.screen_text();
    EXPECT_EQ(list_rows(s, 2, 20),
              "╒══════════════════════════════════════╕\n"
              "│             Select Ship              │\n"
              "│════════════════ ▲ ═ ▼ ═══════════════│\n"
              "│Type the values                       │\n"
              "│  5 C.C.S.S. Clementine  w0 1449,2329 │\n"
              "│  7 C.C.S.S. Hood  w6 1463,2325       │\n"
              "│  9 C.C.S.S. Martin  w6 1282,2607     │\n"
              "│ 39 C.C.S.S. Thunder  w6 1439,2266    │\n"
              "│ 55 C.C.S.S. Challenger  w9 1233,2326 │\n"
              "│100 DIAMOND FLAME CLASS  w0 1186,2647 │\n"
              "│102 C.C.S.S. Tolstoi  w0 1251,2510    │\n"
              "│104 C.C.S.S. Atlantis  w9 1393,2654   │\n"
              "│106 C.C.S.S. Spaceman  w9 1195,2247   │\n"
              "│110 C.C.S.S. Reliant  w6 1254,2348    │\n"
              "│117 C.C.S.S. Stargazer  w6 1044,2491  │\n"
              "│124 C.C.S.S. Yorktown  w6 1251,2510   │\n"
              "│135 C.C.S.S. Galaxy  w9 1300,2472     │\n"
              "│176 C.C.S.S. Endeavor  w9 1044,2491   │\n"
              "╘════════════════ ▲ ═ ▼ ═══════════════╛\n")
        << s.screen_text();
    EXPECT_EQ(s.attr_at(5, 12), testing::attr::kMenuBar);
    EXPECT_EQ(s.attr_at(5, 49), testing::attr::kMenuBar);
    EXPECT_EQ(s.attr_at(6, 12), testing::attr::kWindow);

    // A letter goes to the next name with it, digits to the ship of that id, past the page.
    s.send("d");
    ASSERT_TRUE(s.wait_for([&] { return s.attr_at(11, 12) == testing::attr::kMenuBar; })) << s.screen_text();
    EXPECT_EQ(s.row_text(11, 12, 23), "100 DIAMOND FLAME CLASS");
    s.send("415");
    ASSERT_TRUE(s.wait_for([&] { return s.attr_at(19, 12) == testing::attr::kMenuBar; })) << s.screen_text();
    EXPECT_EQ(s.row_text(19, 11, 40), "│415 C.C.S.S. Tritanic  w9 1556,2533   │") << s.screen_text();
    s.key(Key::esc);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
}

// A ship flies at a whole warp: 8.5 typed in ship 104's pass is asked again, 8 is taken.
TEST_F(ShipsTravel, AShipsPassTakesWholeWarpsOnly) {
    PtySession s(options());
    open_entry(s, 3);
    ASSERT_TRUE(shows(s, "Select Ship")) << s.screen_text();
    s.send("104\r");
    accept(s, 5, "Starting Planet Number or X coordinate = 1393");
    accept(s, 6, "Enter Starting Y coordinate = 2654");
    accept(s, 7, "Ending Planet Number or X coordinate = 1474");
    accept(s, 8, "Enter ending Y coordinate = 2678");
    ASSERT_TRUE(s.wait_for_text(9, 20, "Warp Speed Desired        = 9")) << s.screen_text();
    s.key(Key::backspace);
    s.send("8.5\r");
    ASSERT_TRUE(s.wait_for_text(9, 20, "Warp Speed Desired        =    ")) << s.screen_text();
    EXPECT_FALSE(on_screen(s, "Gravitonic")) << s.screen_text();
    s.send("8\r");
    EXPECT_TRUE(s.wait_for_text(11, 20, "Do you have Gravitonic Accelerators? (y/n) n")) << s.screen_text();
}

// A ship chosen by its id, every value taken as it stands (the destination typed for a ship
// without a waypoint), the report to a file. From the main menu's entry downs above the
// calculator.
struct Destination {
    const char* x = nullptr;  // nothing: the ship's waypoint stands typed
    const char* y = nullptr;
};

void trip_of_ship(PtySession& s, int downs, const char* id, const char* file, Destination to = {}) {
    open_entry(s, downs);
    ASSERT_TRUE(shows(s, "Select Ship")) << s.screen_text();
    s.send(id);
    ASSERT_TRUE(s.wait_for([&] { return on_screen(s, std::string(id) + " C.C.S.S."); })) << s.screen_text();
    s.key(Key::enter);
    for (const auto& [row, prompt, typed] :
         {std::tuple{5, "Starting Planet", ""}, {6, "Enter Starting Y", ""}, {7, "Ending Planet", to.x},
          {8, "Enter ending Y", to.y}, {9, "Warp Speed", ""},
          {11, "Do you have Gravitonic Accelerators? (y/n) n", ""}}) {
        ASSERT_TRUE(s.wait_for_text(row, 20, prompt)) << s.screen_text();
        if (typed) s.send(typed);
        s.key(Key::enter);
    }
    report_to_file(s, 4, file);
    ASSERT_TRUE(shows(s, "Check Another Distance ?")) << s.screen_text();
    s.send("n");
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
}

TEST_F(ShipsTravel, Ships104And183ToAFile) {
    PtySession s(options());
    trip_of_ship(s, 3, "104", "ship104.txt");
    trip_of_ship(s, 0, "183", "ship183.txt");  // the menu reopens on the calculator
    // 634 kt: HOST rounds the larger component of 81 ly along (81,24) first, 77.7 -> 78, then
    // 78 x 24 / 81 = 23.1 -> 23; 8100 x 63 x 81 / 810000 = 51.03. Then (3,1): 3 ly billed,
    // 8100 x 58 x 3 / 810000 = 1.74.
    EXPECT_EQ(testing::read_file(temp / "ship104.txt"),
              std::string(kDistances104) +
                  "Ship 104 C.C.S.S. Atlantis (EMERALD CLASS BATTLECRUISER), HOST rules\r\n"
                  "Turn 62: to 1471,2677 (81.3 ly), 51 kt fuel, 126 kt left\r\n"
                  "Turn 63: to 1474,2678 (3.2 ly), 1 kt fuel, 125 kt left\r\n"
                  "Arrives in 2 turns, at turn 63: burns 52 kt, 125 kt of fuel left\r\n");
    // 1667 kt at warp 7 toward (-42,30): 49 x 42 / 51.6 = 39.9 -> 40, 40 x 30 / 42 = 28.6 -> 29;
    // 12300 x 166 x 49 / 490000 = 204.2. Then (-2,1), 2 ly billed: 12300 x 146 x 2 / 490000 =
    // 7.3, onto planet 363.
    EXPECT_EQ(testing::read_file(temp / "ship183.txt"),
              std::string(kDistances183) +
                  "Ship 183 C.C.S.S. Defiant (LARGE DEEP SPACE FREIGHTER), HOST rules\r\n"
                  "Turn 62: to 1451,2328 (49.4 ly), 204 kt fuel, 163 kt left\r\n"
                  "Turn 63: to 1449,2329, planet 363 Rambo 3 (2.2 ly), 7 kt fuel, 156 kt left\r\n"
                  "Arrives in 2 turns, at turn 63: burns 211 kt, 156 kt of fuel left\r\n");
}

// Ship 5 stands at warp 0 with no waypoint: a destination typed, its warp 0 is taken, and the
// ship stays.
TEST_F(ShipsTravel, Ship5AtWarp0StaysToAFile) {
    PtySession s(options());
    trip_of_ship(s, 3, "5", "ship5.txt", {.x = "1500", .y = "2329"});
    EXPECT_EQ(testing::read_file(temp / "ship5.txt"),
              testing::kShip5AtWarp0Report);
}

}  // namespace
}  // namespace kelvaro::e2e
