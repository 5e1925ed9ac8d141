// A player's way through the calculators in the real program: each row reaches a screen, checks
// it, sends a few keys and checks the screen after them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/attributes.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

// Text standing at a row and column (anywhere on the screen for row 0); with an attribute, the
// first cell's colours too.
struct Shown {
    int row;
    int col;
    std::string text;
    int attr = -1;
};

struct FlowRow {
    const char* point;
    bool with_turn;
    // From the main menu to the screen before the keys.
    std::function<void(PtySession&)> reach;
    std::vector<Shown> before;
    std::string keys;
    std::vector<Shown> after;
    int bells_after = 0;  // bells the keys ring
};

class PlayerFlow : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(game);
        testing::copy_standard_game(game);
        testing::copy_unpacked_turn(game);
    }
    Options options(bool with_turn) const {
        Options o;
        o.cwd = temp.path().string();
        o.argv = {KELVARO_BINARY};
        if (with_turn) o.argv.insert(o.argv.end(), {"--game", "game"});
        return o;
    }

    void run(const FlowRow& row) {
        SCOPED_TRACE(row.point);
        PtySession s(options(row.with_turn));
        ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
        row.reach(s);
        for (const Shown& want : row.before) {
            ASSERT_TRUE(stands(s, want)) << want.text << "\n" << s.screen_text();
        }
        const int bells = s.bells();
        s.send(row.keys);
        for (const Shown& want : row.after) {
            EXPECT_TRUE(stands(s, want)) << want.text << "\n" << s.screen_text();
        }
        EXPECT_EQ(s.bells() - bells, row.bells_after) << s.screen_text();
    }

    static bool stands(PtySession& s, const Shown& want) {
        if (want.row == 0) return shows(s, want.text);
        return s.wait_for([&] {
            return s.row_text(want.row, want.col, cells_of(want.text)) == want.text &&
                   (want.attr < 0 || s.attr_at(want.row, want.col) == want.attr);
        });
    }

    testing::TempDir temp;
    const fs::path game = temp / "game";
};

// The defence calculator's pass without a turn, up to its starbase question.
void to_starbase_question(PtySession& s) {
    open_entry(s, 2);
    answer(s, 5, "Defensive Outposts on Planet = ", "100");
}

// The defence calculator's pass without a turn, up to the file name.
void to_file_name(PtySession& s) {
    to_starbase_question(s);
    answer(s, 6, "Starbase Defenses ( -1 for no Star Base) = ", "-1");
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
    s.key(Key::down);
    s.key(Key::down);
    s.key(Key::enter);
}

const std::string kLongName = "a-report-with-a-name-longer-than-its-field.txt";

TEST_F(PlayerFlow, AnswersStayInsideTheirWindow) {
    const FlowRow rows[] = {
        {"a number stops at the frame with a beep", false, to_starbase_question,
         {{6, 20, "Starbase Defenses ( -1 for no Star Base) =    │"}},
         "1234567890",
         {{6, 20, "Starbase Defenses ( -1 for no Star Base) = 123│"}},
         7},
        {"a file name scrolls inside its field", false, to_file_name,
         {{4, 3, "│ Please enter File Name=                       │"}},
         kLongName,
         {{4, 3, "│ Please enter File Name=ger-than-its-field.txt │"}}},
    };
    for (const FlowRow& row : rows) run(row);
}

// The tax calculator of the turn at its "Select Planet" list.
void to_select_planet(PtySession& s) {
    open_entry(s, 1);
    ASSERT_TRUE(shows(s, "Select Planet")) << s.screen_text();
}

void to_select_starbase(PtySession& s) {
    open_entry(s, 0);
    ASSERT_TRUE(shows(s, "Select Starbase")) << s.screen_text();
}

using testing::attr::kMenuBar;
using testing::attr::kWindow;

// The tax form's row 5 from column 36 to its frame, with nothing on it.
const std::string kEmptyFormRow = std::string(30, ' ') + "│";

void to_select_ship(PtySession& s) {
    open_entry(s, 3);
    ASSERT_TRUE(shows(s, "Select Ship")) << s.screen_text();
}

TEST_F(PlayerFlow, DigitsPickAnItemById) {
    const FlowRow rows[] = {
        {"1, 3, 3 go to planet 133", true, to_select_planet,
         {{5, 12, "Type the values", kMenuBar}, {13, 12, "133 Virgo Pegasi", kWindow}},
         "133",
         {{13, 12, "133 Virgo Pegasi", kMenuBar}, {5, 12, "Type the values", kWindow}}},
        {"a number no planet has beeps and leaves the bar", true, to_select_planet,
         {{5, 12, "Type the values", kMenuBar}},
         "1339",
         {{13, 12, "133 Virgo Pegasi", kMenuBar}},
         1},
        {"3, 6, 3 go to the starbase of planet 363", true, to_select_starbase,
         {{5, 12, "Any starbase", kMenuBar}},
         "363",
         {{9, 12, "363 Rambo 3", kMenuBar}, {5, 12, "Any starbase", kWindow}}},
        {"1, 0, 4 go to ship 104", true, to_select_ship,
         {{5, 12, "Type the values", kMenuBar}},
         "104",
         {{13, 12, "104 C.C.S.S. Atlantis", kMenuBar}, {11, 12, "100 ", kWindow}}},
    };
    for (const FlowRow& row : rows) run(row);
}

TEST_F(PlayerFlow, TheHighlightedItemStandsBesideItsList) {
    const FlowRow rows[] = {
        {"planet 133's turn values", true, to_select_planet,
         {{5, 36, kEmptyFormRow}},  // the form, empty
         "133",
         {{2, 35, "┌────────[Planet 133 Virgo Pegasi]─────────┐"},
          {3, 36, "Colonists: 383 clans (38300)"},
          {5, 36, "Natives: 72133 clans, ghipsoidal"},
          {6, 36, "  government Fuedal"},
          {11, 36, "Starbase tech: H6 E10 B5 T5"}}},
        {"back on Type the values, the form again", true, to_select_planet, {}, "1\x1b[H",
         {{5, 36, kEmptyFormRow}}},
        {"starbase 363's tech, storage and money", true, to_select_starbase, {}, "363",
         {{2, 49, "┌──[Starbase 363 Rambo 3]────┐"},
          {3, 50, "Tech H6 E6 B5 T5"},
          {7, 50, "Launchers stored: 3"},
          {8, 50, "Money: 1027 MC"},
          {12, 50, "Molybdenum: 150 kt"}}},
        {"ship 104's hull, engine, warp, position, waypoint, fuel and mass", true, to_select_ship,
         {}, "104",
         {{2, 53, "┌──────[Ship 104]────────┐"},
          {3, 54, "Hull: EMERALD CLASS BATT"},
          {4, 54, "Engine: Transwarp Drive"},
          {5, 54, "Warp 9"},
          {6, 54, "At 1393,2654"},
          {7, 54, "Waypoint 1474,2678"},
          {8, 54, "Fuel: 177 kt"},
          {9, 54, "Mass: 634 kt"}}},
    };
    for (const FlowRow& row : rows) run(row);
}

TEST_F(PlayerFlow, WithATurnTheRaceMenuOpensOnThePlayersRace) {
    const FlowRow rows[] = {
        {"any starbase: the race of player 7", true, to_select_starbase,
         {{5, 12, "Any starbase", kMenuBar}},
         "\r",
         {{11, 12, "The Crystal Confederation", kMenuBar}, {5, 12, "The Solar Federation", kWindow}}},
        {"again after Esc", true, to_select_starbase, {}, "\r\x1b",
         {{11, 12, "The Crystal Confederation", kMenuBar}, {5, 12, "The Solar Federation", kWindow}}},
        {"without a turn the first race", false, [](PtySession& s) { open_entry(s, 0); },
         {{5, 12, "Solar Federation", kMenuBar}}, "", {}},
    };
    for (const FlowRow& row : rows) run(row);
}

// A game directory of a ship list alone, without the map: the distance calculator's note names
// it, and OK goes on to the questions, where coordinates can be typed.
TEST_F(PlayerFlow, TheMapNoteNamesTheGameThatHoldsNoMap) {
    fs::remove_all(game);
    fs::create_directory(game);
    testing::copy_standard_game(game);
    fs::remove(game / "xyplan.dat");
    fs::remove(game / "planet.nm");
    const std::string dir = fs::canonical(game).string();
    const FlowRow row{"no xyplan.dat", true, [](PtySession& s) { open_entry(s, 3); },
                      {{0, 0, dir}, {0, 0, "holds no map (xyplan.dat): type coordinates"}},
                      "\r",
                      {{5, 20, "Starting Planet Number or X coordinate = "}}};
    run(row);
    PtySession s(options(true));
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    open_entry(s, 3);
    ASSERT_TRUE(shows(s, "holds no map")) << s.screen_text();
    EXPECT_FALSE(on_screen(s, "--game")) << s.screen_text();
}

// Planet 133's tax questions taken as they stand, up to its government menu.
void to_government_of_133(PtySession& s) {
    to_select_planet(s);
    for (int i = 0; i < 8; ++i) s.key(Key::down);  // past Type the values and seven planets
    s.key(Key::enter);
    const Shown typed[] = {{5, 20, "Tax Rate Imposed = 5"},
                           {6, 20, "Native Population on Planet = 7213300"},
                           {7, 20, "Colonists On The Planet = 38300"}};
    for (const Shown& answer : typed) {
        ASSERT_TRUE(s.wait_for_text(answer.row, answer.col, answer.text)) << s.screen_text();
        s.key(Key::enter);
    }
    ASSERT_TRUE(shows(s, "Select Goverment")) << s.screen_text();
}

TEST_F(PlayerFlow, EscInAMenuOnThePlanetsOwnValueKeepsIt) {
    const FlowRow rows[] = {
        {"the government menu of planet 133 opens on Fuedal again", true, to_government_of_133,
         {{9, 12, "Fuedal", kMenuBar}},
         "\x1b",
         {{9, 12, "Fuedal", kMenuBar}, {5, 12, "Anarchy", kWindow}}},
    };
    for (const FlowRow& row : rows) run(row);
}

// Planet 133's tax pass with its tax rate rubbed out by a first Esc.
void to_empty_rate_of_133(PtySession& s) {
    to_select_planet(s);
    s.send("133\r");
    ASSERT_TRUE(s.wait_for_text(5, 20, "Tax Rate Imposed = 5")) << s.screen_text();
    s.key(Key::esc);
    ASSERT_TRUE(s.wait_for_text(5, 20, "Tax Rate Imposed =  ")) << s.screen_text();
}

TEST_F(PlayerFlow, NeverTrapped) {
    const FlowRow rows[] = {
        {"Esc on an empty answer: back to the main menu", false,
         [](PtySession& s) { open_entry(s, 2); },
         {{5, 20, "Defensive Outposts on Planet =  "}},
         "\x1b",
         {{0, 0, "Make a selection Please"}}},
        {"Esc on a planet's empty answer: back to its list, on the planet", true,
         to_empty_rate_of_133, {},
         "\x1b",
         {{13, 12, "133 Virgo Pegasi", kMenuBar}, {3, 12, "   Select Planet    "}}},
        {"Esc at the file name: back to PRINT TO....", false, to_file_name,
         {{4, 5, "Please enter File Name="}},
         "\x1b",
         {{0, 0, "PRINT TO...."}, {6, 23, "File.....", kMenuBar}}},
        {"an empty file name is asked again", false, to_file_name,
         {{4, 5, "Please enter File Name="}},
         "\r",
         {{4, 5, "Please enter File Name=                       "}}},
    };
    for (const FlowRow& row : rows) run(row);
}

// Planet 133's tax report to a file, up to "Check Another Planet ?".
void to_another_after_133(PtySession& s) {
    to_government_of_133(s);
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Select Native Race")) << s.screen_text();
    s.key(Key::enter);
    report_to_file(s, 3, "tax133.txt");
    ASSERT_TRUE(shows(s, "Check Another Planet ?")) << s.screen_text();
}

// Ship 104's trip, each answer taken as it stands, to a file, up to "Check Another Distance ?".
void to_another_after_104(PtySession& s) {
    to_select_ship(s);
    s.send("104\r");
    const Shown typed[] = {{5, 20, "Starting Planet Number or X coordinate = 1393"},
                           {6, 20, "Enter Starting Y coordinate = 2654"},
                           {7, 20, "Ending Planet Number or X coordinate = 1474"},
                           {8, 20, "Enter ending Y coordinate = 2678"},
                           {9, 20, "Warp Speed Desired        = 9"},
                           {11, 20, "Do you have Gravitonic Accelerators? (y/n) n"}};
    for (const Shown& answer : typed) {
        ASSERT_TRUE(s.wait_for_text(answer.row, answer.col, answer.text)) << s.screen_text();
        s.key(Key::enter);
    }
    report_to_file(s, 4, "trip104.txt");
    ASSERT_TRUE(shows(s, "Check Another Distance ?")) << s.screen_text();
}

TEST_F(PlayerFlow, YesGoesOnToTheNextOne) {
    const FlowRow rows[] = {
        {"after planet 133, 151", true, to_another_after_133, {}, "y\r",
         {{14, 12, "151 Embassy Planet", kMenuBar}, {13, 12, "133 Virgo Pegasi", kWindow}}},
        {"after ship 104, 106", true, to_another_after_104, {}, "y\r",
         {{14, 12, "106 C.C.S.S. Spaceman", kMenuBar}, {13, 12, "104 C.C.S.S. Atlantis", kWindow}}},
    };
    for (const FlowRow& row : rows) run(row);
}

// A terminal of 30x100: the screen stands 2 rows and 10 columns in, the rest blank in the
// terminal's own colours, and a click lands on the cell it is over; after a resize to 27x81 the
// screen moves to its new middle.
TEST_F(PlayerFlow, ALargerTerminalShowsTheScreenInItsMiddle) {
    Options o = options(false);
    o.rows = 30;
    o.cols = 100;
    PtySession s(o);
    ASSERT_TRUE(s.wait_for_text(3 + 2, 29 + 10, "Kelvaro for VGA Planets v3.x")) << s.screen_text();
    ASSERT_TRUE(s.wait_for([&] { return s.attr_at(14 + 2, 30 + 10) == kMenuBar; })) << s.screen_text();
    for (const auto& [row, col] : {std::pair{1, 1}, {2, 10}, {30, 100}, {28, 91}, {15, 95}}) {
        EXPECT_EQ(s.cell(row, col).bg, -1) << row << "," << col;
        EXPECT_EQ(s.row_text(row, col, 1), " ") << row << "," << col;
    }
    EXPECT_EQ(s.cell(27, 90).bg, s.cell(3, 11).bg);  // the screen's own corners
    s.click(15 + 2, 30 + 10);                         // the second entry
    EXPECT_TRUE(s.wait_for([&] { return s.attr_at(15 + 2, 30 + 10) == kMenuBar; })) << s.screen_text();
    s.resize(27, 81);
    EXPECT_TRUE(s.wait_for_text(3 + 1, 29, "Kelvaro for VGA Planets v3.x")) << s.screen_text();
}

TEST_F(PlayerFlow, ALongFileNameIsWrittenWhole) {
    PtySession s(options(false));
    to_file_name(s);
    ASSERT_TRUE(s.wait_for_text(4, 5, "Please enter File Name=")) << s.screen_text();
    s.send(kLongName + "\r");
    decline_another(s);
    EXPECT_TRUE(fs::exists(temp / kLongName));
}

}  // namespace
}  // namespace kelvaro::e2e
