#include "ships/ship_builder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_directory.hpp"
#include "support/attributes.hpp"
#include "support/expected_reports.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::ships {
namespace {

using platform::scan::kDown;
using platform::scan::kUp;
using testing::attr_at;
using testing::colour_picture;
using testing::picture;
using testing::row_text;
using testing::row_trimmed;
namespace attr = testing::attr;

class ShipBuilderTest : public testing::ScriptedTest {
protected:
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    static std::string contents(const std::string& file) { return testing::read_file(file); }

    static std::vector<std::string> report_lines(const std::string& file) {
        std::vector<std::string> lines;
        std::string text = contents(file);
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            lines.push_back(text.substr(start, end - start));
        }
        EXPECT_EQ(start, text.size()) << "text after the last line end";
        return lines;
    }

    void down(int times) {
        for (int i = 0; i < times; ++i) script.extended(kDown);
    }
    void up(int times) {
        for (int i = 0; i < times; ++i) script.extended(kUp);
    }
    // The destination menu opens on item `from`; go to "File....." and name the file.
    void to_file(int from, const std::string& name) {
        down(3 - from);
        script.type("\r");
        script.type(path(name) + "\r");
    }

    // Runs the builder until it waits for more input than the script holds.
    void run_until_script_ends() {
        EXPECT_THROW(ship_builder(), platform::scripted::ScriptExhausted) << testing::screen_dump();
    }
    void run_to_the_end() {
        ASSERT_NO_THROW(ship_builder()) << testing::screen_dump();
        EXPECT_EQ(script.pending(), 0u);
    }

    testing::TempDir dir_;
};

TEST_F(ShipBuilderTest, OutriderWithLaserToAFile) {
    script.type("\r");    // race: Solar Federation
    script.type("\r");    // hull: Outrider Class Scout
    script.type("\r");    // engine tech 1
    script.type("\r");    // beam tech 1
    script.type("\r");    // which one: Laser; no torpedo menu or question follows
    to_file(1, "outrider.txt");
    script.type("\r");    // Check Another Ship ? No
    run_to_the_end();

    EXPECT_EQ(contents(path("outrider.txt")), testing::kOutriderReport);
    // Back to the main menu on a cleared bright-white-on-black screen.
    for (int row : {1, 12, 25}) {
        EXPECT_EQ(row_trimmed(row), "") << row;
        EXPECT_EQ(attr_at(row, 40), attr::kPlainScreen) << row;
    }
}

// Esc on the empty torpedo answers leaves the pass: back to the main menu, nothing reported.
TEST_F(ShipBuilderTest, EscOnAnEmptyTorpedoAnswerLeavesThePass) {
    for (const char* answers : {"\x1b", "y\r\x1b"}) {
        SCOPED_TRACE(answers);
        platform::cls();
        script.type("\r");  // race: Solar Federation
        up(2);
        script.type("\r");  // the Nova
        up(2);
        script.type("\r");
        down(1);
        script.type("\r\r");
        script.type(answers);
        run_to_the_end();
        EXPECT_EQ(attr_at(12, 40), attr::kPlainScreen);
        EXPECT_EQ(testing::screen_dump().find("PRINT TO...."), std::string::npos);
    }
}

TEST_F(ShipBuilderTest, NovaWithTorpedoesToAFile) {
    script.type("\r");          // race: Solar Federation
    up(2);                      // hull: from item 1 round to item 19
    script.type("\r");
    up(2);                      // engine: 19 is no tech level, the menu opens on 1
    script.type("\r");          // tech 9
    down(1);
    script.type("\r");          // beam tech 10
    script.type("\r");          // torpedo tech 10
    script.type("y\r20\r");
    to_file(1, "nova.txt");     // 10 lies outside the destination menu
    script.type("\r");
    run_to_the_end();

    EXPECT_EQ(contents(path("nova.txt")), testing::nova_report("Nova Class Super-Dreadnought"));
}

// Every list shares one choice variable, so each opens on the number chosen last.
TEST_F(ShipBuilderTest, EachListOpensOnTheLastChoiceAcrossPasses) {
    // Pass 1.
    down(2);
    script.type("\r");  // race 3: Birdmen Empire
    script.type("\r");  // hull menu opens on 3: White Falcon Class Cruiser(C)
    script.type("\r");  // engine menu opens on 3: StarDrive 3
    script.type("\r");  // beam menu opens on 3: Blaster
    script.type("\r");  // torpedo menu opens on 3
    script.type("\r");  // which one opens on "Gamma Bombs" (3 is no item there)
    script.type("n\r");
    to_file(1, "first.txt");
    script.type("y\r");  // another ship

    // Pass 2.
    script.type("\r");  // race menu opens on the destination choice, 3
    down(1);
    script.type("\r");  // hull 4: Bright Heart Class Destroyer(C)
    script.type("\r");  // engine menu opens on 4
    up(3);
    script.type("\r");  // beam tech 1
    down(1);
    script.type("\r");  // which one opens on "Laser"; take "X-Ray Laser" (2)
    script.type("\r");  // torpedo menu opens on 2: Proton Torp
    script.type("n\r");
    to_file(2, "second.txt");
    script.type("\r");  // the question now starts on Yes

    // Pass 3 stops at its race menu.
    run_until_script_ends();

    const auto first = report_lines(path("first.txt"));
    ASSERT_EQ(first.size(), 14u);
    EXPECT_EQ(first[0], "Cost of Ship is             = 162 MC.");
    EXPECT_EQ(first[4], "Ship Name : White Falcon Class Cruiser(C) ");
    EXPECT_EQ(first[6], "Engines : 2  StarDrive 3");
    EXPECT_EQ(first[11], "Beam Weapons : 4  Blaster");
    EXPECT_EQ(first[12], "Torpedo tubes : 1  Gamma Bomb");

    const auto second = report_lines(path("second.txt"));
    ASSERT_EQ(second.size(), 14u);
    EXPECT_EQ(second[0], "Cost of Ship is             = 180 MC.");
    EXPECT_EQ(second[4], "Ship Name : Bright Heart Class Destroyer(C) ");
    EXPECT_EQ(second[6], "Engines : 2  Super StarDrive 4");
    EXPECT_EQ(second[11], "Beam Weapons : 2  X-Ray Laser");
    EXPECT_EQ(second[12], "Torpedo tubes : 4  Proton Torp");

    // The third race menu, freshly drawn under the status line, highlights race 3.
    EXPECT_NE(row_trimmed(25).find("Kelvaro SHIP Builder v3.1 BY ZARHOLM"), std::string::npos);
    EXPECT_EQ(picture(5, 11, 24, 3),
              "│Solar Federation      │\n"
              "│Lizard Empire         │\n"
              "│Birdmen Empire        │\n")
        << testing::screen_dump();
    EXPECT_EQ(colour_picture(5, 11, 24, 3, {{attr::kWindow, 'w'}, {attr::kMenuBar, 'b'}}),
              "wwwwwwwwwwwwwwwwwwwwwwww\n"
              "wwwwwwwwwwwwwwwwwwwwwwww\n"
              "wbbbbbbbbbbbbbbbbbbbbbbw\n");
}

// Each menu comes on a cleared screen, except the alternatives, which stand over their tech menu.
TEST_F(ShipBuilderTest, ScreenClearedBeforeEachMenuButNotBeforeAnAlternative) {
    struct Case {
        int enters;  // after choosing Birdmen Empire, each menu taken as it opens
        const char* shown;
        const char* before;
        bool before_kept;
    };
    const Case cases[] = {
        {1, "Select Ship", "Select Race ...", false},
        {2, "Select Engine Tech", "Select Ship", false},
        {3, "Select Beam Weapons Tech", "Select Engine Tech", false},
        {4, "Select Torpedos Tech", "Select Beam Weapons Tech", false},
        {5, "Which One", "Tech Level 10", true},
        // The torpedo window stands over the last menu; the destination menu does not.
        {6, "Torpedos", "Which One", true},
        {7, "PRINT TO....", "Torpedos", false},
    };
    for (const Case& c : cases) {
        down(2);
        for (int i = 0; i < c.enters; ++i) script.type("\r");
        run_until_script_ends();
        const std::string screen = testing::screen_dump();
        EXPECT_NE(screen.find(c.shown), std::string::npos) << c.shown << "\n" << screen;
        EXPECT_EQ(screen.find(c.before) != std::string::npos, c.before_kept)
            << c.shown << "\n" << screen;
        EXPECT_EQ(screen.find("Kelvaro SHIP Builder"), std::string::npos) << c.shown;
    }
}

// Each menu at its position, in its colours, with or without its shadow.
TEST_F(ShipBuilderTest, EachMenuInItsPlaceAndColours) {
    struct Case {
        const char* keys;  // Enter and 'u' (Up) from the builder's start; the menu then waits
        const char* title;
        int frame_row;     // the top frame line
        int col;           // the first text column
        std::uint8_t box;  // items not highlighted
        bool shadow;
    };
    // Birdmen Empire opens the way to every menu: its hull 3 carries beams and tubes.
    const Case cases[] = {
        {"", "Select Race ...", 2, 12, attr::kWindow, true},
        {"\r", "Select Ship", 1, 23, attr::kWindow, true},
        {"\r\r", "Select Engine Tech", 2, 23, attr::kWindow, false},
        {"\r\r\r", "Select Beam Weapons Tech", 2, 23, attr::kWindow, false},
        {"\r\r\r\r", "Select Torpedos Tech", 2, 23, attr::kWindow, false},
        {"\r\r\r\r\r", "Which One", 2, 23, attr::kWhichOneMenu, true},
        {"\r\r\ruu\r", "Which One", 2, 23, attr::kWhichOneMenu, true},
        {"\r\r\r\r\r\r\r", "PRINT TO....", 1, 23, attr::kWindow, true},
    };
    for (const Case& c : cases) {
        down(2);
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 'u') {
                script.extended(kUp);
            } else {
                script.type(std::string(1, *k));
            }
        }
        run_until_script_ends();
        const std::string where = std::string(c.title) + " after \"" + c.keys + "\"\n" +
                                  testing::screen_dump();
        EXPECT_EQ(picture(c.frame_row, c.col - 1, 1, 1), "╒\n") << where;
        EXPECT_NE(row_text(c.frame_row + 1, c.col, 24).find(c.title), std::string::npos) << where;
        EXPECT_EQ(attr_at(c.frame_row + 1, c.col), attr::kMenuTitle) << where;
        EXPECT_EQ(attr_at(c.frame_row + 4, c.col), c.box) << where;  // item 2
        EXPECT_EQ(attr_at(c.frame_row + 1, c.col - 3) == attr::kShadow, c.shadow) << where;
    }
}

TEST_F(ShipBuilderTest, TorpedoAlternativeMark2) {
    script.type("\r");  // Solar Federation
    down(1);
    script.type("\r");  // hull 2: Nocturne Class Scout
    down(1);
    script.type("\r");  // engine tech 3
    script.type("\r");  // beam tech 3
    script.type("\r");  // torpedo tech 3
    down(1);
    script.type("\r");  // "Mark 2 Photon"
    script.type("y\r3\r");
    to_file(2, "mark2.txt");
    script.type("\r");
    run_to_the_end();

    // Nocturne: 1 engine, 4 beams, 2 tubes; hull 70 MC, 50, 25, 7.
    const auto lines = report_lines(path("mark2.txt"));
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "Cost of Ship is             = 121 MC.");
    EXPECT_EQ(lines[1], "Amount of Tritanium Needed  = 59 ");
    EXPECT_EQ(lines[2], "Amount of Duranium Needed   = 83 ");
    EXPECT_EQ(lines[3], "Amount of Molybodium Needed = 16 ");
    EXPECT_EQ(lines[12], "Torpedo tubes : 2  Mark 2 Photon");
    EXPECT_EQ(lines[14], " 3 torpedo(s) were built at a cost of  15  MC.");
}

TEST_F(ShipBuilderTest, EscInAListShowsItAgainOnTheFirstItem) {
    script.type("\x1b");  // race menu closed: shown again
    down(1);
    script.type("\r");    // Lizard Empire (2)
    script.type("\x1b");  // hull menu closed, then opens on item 1
    script.type("\r");    // Small Deep Space Freighter: no weapons
    script.type("\x1b");
    script.type("\r");    // engine tech 1; no beam or torpedo menu
    to_file(1, "freighter.txt");
    script.type("\x1b");  // the question cancelled: back to the main menu
    run_to_the_end();

    const auto lines = report_lines(path("freighter.txt"));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Cost of Ship is             = 11 MC.");
    EXPECT_EQ(lines[1], "Amount of Tritanium Needed  = 7 ");
    EXPECT_EQ(lines[2], "Amount of Duranium Needed   = 3 ");
    EXPECT_EQ(lines[3], "Amount of Molybodium Needed = 3 ");
    EXPECT_EQ(lines[4], "Ship Name : Small Deep Space Freighter ");
    EXPECT_EQ(lines[11], "Beam Weapons : 0  ");
    EXPECT_EQ(lines[12], "Torpedo tubes : 0  ");
}

// Nocturne Class Scout with engine, beam and torpedo tech 2: Proton Torp at 2 MC a torpedo.
class TorpedoOrderTest : public ShipBuilderTest {
protected:
    void up_to_the_torpedo_window() {
        script.type("\r");
        down(1);
        script.type("\r\r\r\r");
    }
};

TEST_F(TorpedoOrderTest, PromptsInTheTorpedoWindow) {
    up_to_the_torpedo_window();
    script.type("y\r7");  // the count is still being typed
    run_until_script_ends();

    EXPECT_EQ(picture(6, 9, 71, 6),
              "┌─────────────────────────────[Torpedos]──────────────────────────────┐\n"
              "│                                                                     │\n"
              "│ Would like to build Torps. for your Torpedo Launcher (y/n) =? y     │\n"
              "│ number of Torps. to build=? 7                                       │\n"
              "│                                                                     │\n"
              "└─────────────────────────────────────────────────────────────────────┘\n")
        << testing::screen_dump();
    EXPECT_EQ(attr_at(8, 11), attr::kWindow);
}

TEST_F(TorpedoOrderTest, ACountPricedBeyondAnyRealIsAskedAgainOnItsRow) {
    up_to_the_torpedo_window();
    script.type("y\r2e38\r7");
    run_until_script_ends();

    // Wiped to the window's right edge, and no further.
    EXPECT_EQ(picture(9, 9, 71, 1),
              "│ number of Torps. to build=? 7                                       │\n")
        << testing::screen_dump();
    EXPECT_EQ(platform::screen().cursor_row(), 9);
}

TEST_F(TorpedoOrderTest, OnlyALowerCaseYOrdersTorpedoes) {
    struct Case {
        const char* typed;  // answer, and count when asked
        const char* line;   // the report's last line, or none
    };
    const Case cases[] = {
        {"y\r20\r", " 20 torpedo(s) were built at a cost of  40  MC."},
        {"  \"y\" \r1\r", " 1 torpedo(s) were built at a cost of  2  MC."},
        {"y\r2.5\r", " 2.5 torpedo(s) were built at a cost of  5  MC."},
        {"y\r-3\r", "-3 torpedo(s) were built at a cost of -6  MC."},
        {"y\r\r", " 0 torpedo(s) were built at a cost of  0  MC."},
        {"y\r4x\r4\r", " 4 torpedo(s) were built at a cost of  8  MC."},  // asked again
        // 2E+38 torpedoes would cost more than a single-precision real holds: asked again.
        {"y\r2e38\r4\r", " 4 torpedo(s) were built at a cost of  8  MC."},
        {"Y\r", nullptr},
        {"yes\r", nullptr},
        {"n\r", nullptr},
        {"\r", nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "order" + std::to_string(++n) + ".txt";
        up_to_the_torpedo_window();
        script.type(c.typed);
        to_file(2, name);
        script.type("\r");
        run_to_the_end();

        const auto lines = report_lines(path(name));
        if (c.line) {
            ASSERT_EQ(lines.size(), 15u) << c.typed;
            EXPECT_EQ(lines[14], c.line) << c.typed;
        } else {
            EXPECT_EQ(lines.size(), 14u) << c.typed;
        }
        EXPECT_EQ(lines.at(0), "Cost of Ship is             = 100 MC.") << c.typed;
    }
}

TEST_F(ShipBuilderTest, ReportOnTheScreen) {
    script.type("\r\r\r\r\r");  // Outrider, engine 1, beam 1, Laser
    script.type("\r");          // destination opens on 1: Screen...
    run_until_script_ends();    // stops at the closing pause

    EXPECT_EQ(picture(2, 3, 59, 21),
              "┌───────────────────────[The Ship]────────────────────────┐\n"
              "│ Cost of Ship is             = 52 MC.                    │\n"
              "│ Amount of Tritanium Needed  = 46                        │\n"
              "│ Amount of Duranium Needed   = 21                        │\n"
              "│ Amount of Molybodium Needed = 5                         │\n"
              "│ Ship Name : Outrider Class Scout                        │\n"
              "│ Tech Level : 1                                          │\n"
              "│ Engines : 1  StarDrive 1                                │\n"
              "│ Fuel Capacity : 260                                     │\n"
              "│ Crew : 180                                              │\n"
              "│ Ship mass : 75                                          │\n"
              "│ Cargo space : 40                                        │\n"
              "│ Beam Weapons : 1  Laser                                 │\n"
              "│ Torpedo tubes : 0                                       │\n"
              "│ Fighter bays : 0                                        │\n"
              "│                                                         │\n"
              "│ Press any key to continue...                            │\n"
              "│                                                         │\n"
              "│                                                         │\n"
              "│                                                         │\n"
              "└─────────────────────────────────────────────────────────┘\n")
        << testing::screen_dump();
    const std::string window_row(59, 'w');
    std::string window;
    for (int r = 0; r < 21; ++r) window += window_row + "\n";
    EXPECT_EQ(colour_picture(2, 3, 59, 21, {{attr::kWindow, 'w'}}), window);
}

TEST_F(ShipBuilderTest, ClosingQuestion) {
    script.type("\r\r\r\r\r");
    to_file(1, "ship.txt");
    run_until_script_ends();  // stops at the question

    EXPECT_EQ(row_text(8, 48, 20), "Check Another Ship ?") << testing::screen_dump();
}

// A game's own list, made from the standard one: a hull with new figures and name, a race of
// three hulls with a gap between them, a race with none, two beams at tech 3 and no engine at
// tech 1.
class GameListTest : public ShipBuilderTest {
protected:
    void SetUp() override {
        ShipBuilderTest::SetUp();
        namespace fs = std::filesystem;
        using testing::hull_field;
        using testing::patch_le16;
        using testing::race_slot;
        const fs::path game = dir_ / "game";
        fs::create_directory(game);
        testing::copy_standard_game(game);
        const fs::path hulls = game / "hullspec.dat";
        testing::patch_text(hulls, hull_field(20, 0), 30, "TEST DREADNOUGHT");
        patch_le16(hulls, hull_field(20, 58), 1000);  // MC
        patch_le16(hulls, hull_field(20, 34), 1);     // Tritanium, Duranium, Molybdenum
        patch_le16(hulls, hull_field(20, 36), 2);
        patch_le16(hulls, hull_field(20, 38), 3);
        const fs::path slots = game / "truehull.dat";
        for (int s = 1; s <= 20; ++s) {
            patch_le16(slots, race_slot(2, s), 0);
            patch_le16(slots, race_slot(3, s), 0);
        }
        patch_le16(slots, race_slot(2, 1), 20);
        patch_le16(slots, race_slot(2, 3), 1);
        patch_le16(slots, race_slot(2, 4), 15);
        patch_le16(game / "beamspec.dat", 4 * 36 + 30, 3);  // Positron Beam at tech 3
        patch_le16(game / "engspec.dat", 28, 2);             // StarDrive 1 at tech 2
        list = *game::load_game_directory(game).ship_list;
    }

    void run_on_the_list(bool to_the_end) {
        if (to_the_end) {
            ASSERT_NO_THROW(ship_builder(list)) << testing::screen_dump();
            EXPECT_EQ(script.pending(), 0u);
        } else {
            EXPECT_THROW(ship_builder(list), platform::scripted::ScriptExhausted) << testing::screen_dump();
        }
    }

    game::ShipList list;
};

TEST_F(GameListTest, MenusShowTheListsNames) {
    run_on_the_list(false);
    // The third race, which has no hulls, is left out.
    EXPECT_EQ(picture(2, 11, 29, 14),
              "╒═══════════════════════════╕\n"
              "│      Select Race ...      │\n"
              "│═══════════════════════════│\n"
              "│The Solar Federation       │\n"
              "│The Lizard Alliance        │\n"
              "│The Fascist Empire         │\n"
              "│The Privateer Bands        │\n"
              "│The Cyborg                 │\n"
              "│The Crystal Confederation  │\n"
              "│The Evil Empire            │\n"
              "│The Robotic Imperium       │\n"
              "│The Rebel Confederation    │\n"
              "│The Missing Colonies of Man│\n"
              "╘═══════════════════════════╛\n")
        << testing::screen_dump();

    script.type("\x1b");
    down(1);
    script.type("\r");
    run_on_the_list(false);
    EXPECT_EQ(picture(1, 22, 28, 7),
              "╒══════════════════════════╕\n"
              "│       Select Ship        │\n"
              "│══════════════════════════│\n"
              "│TEST DREADNOUGHT          │\n"
              "│OUTRIDER CLASS SCOUT      │\n"
              "│SMALL DEEP SPACE FREIGHTER│\n"
              "╘══════════════════════════╛\n")
        << testing::screen_dump();
}

TEST_F(GameListTest, ATechLevelWithNothingAtOrBelowItIsSaidSoAndAskedAgain) {
    down(1);
    script.type("\r");   // the Lizards
    up(1);
    script.type("\r");   // TEST DREADNOUGHT
    script.type("\r");   // engine tech 1: there is none
    run_on_the_list(false);
    EXPECT_EQ(row_trimmed(20), "                      This ship list has no engine of Tech Level 1 or below.")
        << testing::screen_dump();
    EXPECT_NE(row_trimmed(3).find("Select Engine Tech"), std::string::npos)
        << testing::screen_dump();
}

// The longest of these messages still fits its row: nothing of it runs over onto the next one.
TEST_F(GameListTest, TheLongestNothingAtOrBelowMessageStaysOnItsRow) {
    const std::filesystem::path torpedoes = dir_ / "game" / "torpspec.dat";
    for (std::size_t slot = 0; slot < 10; ++slot) testing::patch_le16(torpedoes, slot * 38 + 32, 10);
    list = *game::load_game_directory(dir_ / "game").ship_list;
    down(1);
    script.type("\r");   // the Lizards
    up(1);
    script.type("\r");   // TEST DREADNOUGHT
    down(4);
    script.type("\r");   // engine tech 5
    down(5);
    script.type("\r");   // beam tech 10: Heavy Phaser
    up(1);
    script.type("\r");   // torpedo tech 9: every torpedo system is at 10
    run_on_the_list(false);
    const std::string message = "This ship list has no torpedo system of Tech Level 9 or below.";
    const std::string row = row_trimmed(20);
    EXPECT_EQ(row.substr(row.find_first_not_of(' ')), message) << testing::screen_dump();
    EXPECT_EQ(row_trimmed(21), "") << testing::screen_dump();
}

TEST_F(GameListTest, TheReportGivesTheListsFigures) {
    down(1);
    script.type("\r");   // the Lizards
    up(1);
    script.type("\r");   // TEST DREADNOUGHT
    script.type("\r");   // engine tech 1: there is none, and the menu comes again on 1
    down(4);
    script.type("\r");   // tech 5: Nova Drive 5
    up(2);
    script.type("\r");   // beam tech 3: two beams
    down(1);
    script.type("\r");   // which one: Positron Beam
    script.type("\r");   // torpedo tech 2: Proton torp
    script.type("y\r10\r");
    to_file(2, "game.txt");
    script.type("\r");
    run_on_the_list(true);

    EXPECT_EQ(contents(path("game.txt")),
              "Cost of Ship is             = 1260 MC.\r\n"
              "Amount of Tritanium Needed  = 33 \r\n"
              "Amount of Duranium Needed   = 134 \r\n"
              "Amount of Molybodium Needed = 81 \r\n"
              "Ship Name : TEST DREADNOUGHT \r\n"
              "Tech Level : 10 \r\n"
              "Engines : 4  Nova Drive 5\r\n"
              "Fuel Capacity : 560 \r\n"
              "Crew : 1810 \r\n"
              "Ship mass : 650 \r\n"
              "Cargo space : 320 \r\n"
              "Beam Weapons : 10  Positron Beam\r\n"
              "Torpedo tubes : 10  Proton torp\r\n"
              "Fighter bays : 0 \r\n"
              " 10 torpedo(s) were built at a cost of  20  MC.\r\n");
}

TEST_F(GameListTest, TotalsBeyondSevenDigitsAreRoundedFromTheExactSum) {
    // 3767 engines at 32767 MC and a hull of 23460 MC: 123456749 MC, which the nearest
    // single-precision real (123456752) would write as 1.234568E+08.
    game::HullRecord& hull = list.hulls[19];
    hull.engines = 3767;
    hull.mc = 23460;
    hull.beams = hull.tubes = 0;
    list.engines[4].mc = 32767;
    down(1);
    script.type("\r");
    up(1);
    script.type("\r\r");
    down(4);
    script.type("\r");
    to_file(1, "big.txt");  // 5 lies outside the destination menu
    script.type("\r");
    run_on_the_list(true);
    EXPECT_EQ(report_lines(path("big.txt")).at(0), "Cost of Ship is             = 1.234567E+08 MC.");
}

}  // namespace
}  // namespace kelvaro::ships
