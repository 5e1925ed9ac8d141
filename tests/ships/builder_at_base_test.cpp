// The ship builder with the player's turn: the starbase list, and a pass at a base.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dialogues/report_destination.hpp"
#include "ships/builtin_ship_list.hpp"
#include "ships/building_site.hpp"
#include "ships/ship_builder.hpp"
#include "support/attributes.hpp"
#include "support/expected_reports.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/stand_in_lp.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::ships {
namespace {

using platform::scan::kDown;
using testing::attr_at;
using testing::colour_picture;
using testing::picture;
using testing::row_trimmed;
namespace attr = testing::attr;

// Player 7's turn with two bases; 133 as turn 61 has it: one Ruby Class Light Cruiser hull
// (slot 5) and two Mark 4 Photon launchers (slot 6) in storage.
game::PlayerTurn sample_turn() {
    game::PlayerTurn turn;
    turn.player = 7;
    turn.turn = 61;
    const auto planet = [](std::int16_t id, const char* name) {
        game::TurnPlanet p;
        p.id = id;
        p.name = name;
        return p;
    };
    game::TurnPlanet virgo = planet(133, "Virgo Pegasi");
    virgo.mined = {1211, 1065, 13, 1383};
    virgo.supplies = 996;
    virgo.money = 1639;
    turn.planets = {virgo, planet(363, "Fornax Prime")};
    game::TurnStarbase base133{.id = 133, .engine_tech = 10, .hull_tech = 6, .beam_tech = 5,
                               .torpedo_tech = 5};
    base133.hulls[4] = 1;
    base133.launchers[5] = 2;
    game::TurnStarbase base363{.id = 363, .engine_tech = 6, .hull_tech = 6, .beam_tech = 5,
                               .torpedo_tech = 5};
    turn.starbases = {base133, base363};
    return turn;
}

class BuilderAtBaseTest : public testing::ScriptedTest {
protected:
    std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
    void down(int times) {
        for (int i = 0; i < times; ++i) script.extended(kDown);
    }
    // From the destination menu opening on its first item: "File....." and the file's name.
    void to_file(const std::string& name) {
        down(2);
        script.type("\r" + path(name) + "\r");
    }
    // Base 133's Ruby Class Light Cruiser at the base's own levels (engine 10, beam 5, torpedo
    // 5), up to its torpedo question.
    void ruby_at_base_133() {
        down(1);
        script.type("\r");      // base 133
        down(2);
        script.type("\r");      // Ruby Class Light Cruiser
        script.type("\r\r\r");  // engine 10, beam 5, torpedo 5
    }
    void run(const game::PlayerTurn* with_turn) {
        ASSERT_NO_THROW(ship_builder(builtin_ship_list(), with_turn)) << testing::screen_dump();
        EXPECT_EQ(script.pending(), 0u);
    }
    void run_until_script_ends() {
        EXPECT_THROW(ship_builder(builtin_ship_list(), &turn),
                     platform::scripted::ScriptExhausted)
            << testing::screen_dump();
    }

    const game::PlayerTurn turn = sample_turn();
    testing::TempDir dir_;
};

// Esc on the empty torpedo answer of base 133's Ruby goes back to the starbase list, on base
// 133, with nothing reported.
TEST_F(BuilderAtBaseTest, EscOnAnEmptyAnswerGoesBackToTheStarbaseList) {
    ruby_at_base_133();
    script.type("\x1b");
    run_until_script_ends();
    EXPECT_EQ(picture(3, 11, 32, 1), "│       Select Starbase        │\n") << testing::screen_dump();
    EXPECT_EQ(attr_at(6, 12), attr::kMenuBar);
    EXPECT_TRUE(testing::file_names(dir_.path()).empty());
}

TEST_F(BuilderAtBaseTest, TheStarbaseListAndEscBackToTheMainMenu) {
    run_until_script_ends();
    EXPECT_EQ(picture(2, 11, 32, 7),
              "╒══════════════════════════════╕\n"
              "│       Select Starbase        │\n"
              "│══════════════════════════════│\n"
              "│Any starbase                  │\n"
              "│133 Virgo Pegasi  H6 E10 B5 T5│\n"
              "│363 Fornax Prime  H6 E6 B5 T5 │\n"
              "╘══════════════════════════════╛\n")
        << testing::screen_dump();
    EXPECT_EQ(attr_at(5, 12), attr::kMenuBar);
    EXPECT_NE(row_trimmed(25).find("Kelvaro SHIP Builder v3.1 BY ZARHOLM"), std::string::npos);

    // A letter finds a base by its planet's name.
    script.type("f");
    run_until_script_ends();
    EXPECT_EQ(attr_at(7, 12), attr::kMenuBar) << testing::screen_dump();

    script.type("\x1b");
    run(&turn);
    for (int row : {1, 12, 25}) EXPECT_EQ(attr_at(row, 40), attr::kPlainScreen) << row;
}

// Many bases scroll in a box that ends above the status line.
TEST_F(BuilderAtBaseTest, ManyBasesScrollAboveTheStatusLine) {
    game::PlayerTurn many = turn;
    many.starbases.clear();
    for (std::int16_t id = 1; id <= 40; ++id) {
        game::TurnStarbase base;
        base.id = id;
        many.starbases.push_back(base);
    }
    EXPECT_THROW(ship_builder(builtin_ship_list(), &many), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(22, 11, 12, 1), "│ 17  H1 E1 \n") << testing::screen_dump();
    EXPECT_EQ(picture(23, 11, 1, 1), "╘\n") << testing::screen_dump();
    // The box's shadow stops above the status line, which keeps its colours.
    EXPECT_EQ(attr_at(24, 10), attr::kShadow) << testing::screen_dump();
    EXPECT_EQ(attr_at(25, 10), attr_at(25, 5));
    EXPECT_NE(row_trimmed(25).find("Kelvaro SHIP Builder v3.1 BY ZARHOLM"), std::string::npos);
}

// Every cell of the screen, text and colours.
std::vector<platform::Cell> screen_cells() {
    std::vector<platform::Cell> cells;
    for (int row = 1; row <= platform::kRows; ++row) {
        for (int col = 1; col <= platform::kCols; ++col) {
            cells.push_back(platform::screen().at(row, col));
        }
    }
    return cells;
}

// "Any starbase" is the builder as it is without a turn, but for its race menu opening on the
// player's race: its first screen cell for cell once the bar is home, and its report to the
// byte.
TEST_F(BuilderAtBaseTest, AnyStarbaseIsTheBuilderWithoutATurn) {
    EXPECT_THROW(ship_builder(builtin_ship_list(), nullptr), platform::scripted::ScriptExhausted);
    const std::vector<platform::Cell> race_menu = screen_cells();
    script.type("\r");  // Any starbase
    run_until_script_ends();
    EXPECT_EQ(testing::attr_at(11, 12), testing::attr::kMenuBar) << testing::screen_dump();  // race 7
    script.type("\r").extended(platform::scan::kHome);
    run_until_script_ends();
    EXPECT_TRUE(screen_cells() == race_menu) << testing::screen_dump();

    const auto outrider = [&](const std::string& file) {
        script.type("\r\r\r\r\r");  // Solar Federation, Outrider, engine 1, beam 1, Laser
        to_file(file);
        script.type("\r");  // Check Another Ship ? No
    };
    outrider("without.txt");
    run(nullptr);
    script.type("\r").extended(platform::scan::kHome);
    outrider("any.txt");
    run(&turn);
    EXPECT_EQ(testing::read_file(path("any.txt")), testing::read_file(path("without.txt")));
    EXPECT_FALSE(testing::read_file(path("any.txt")).empty());
}

// At base 133 the race is the player's: the hull menu comes first, and marks the hulls above
// hull tech 6.
TEST_F(BuilderAtBaseTest, TheHullMenuMarksHullsAboveTheBasesTech) {
    down(1);
    script.type("\r");
    run_until_script_ends();
    // Tech 6, 6 and 8: the Emerald Class Battle Cruiser is the last the base builds as it is.
    EXPECT_EQ(picture(12, 22, 41, 3),
              "│Emerald Class Battle Cruiser           │\n"
              "│Large Deep Space Freighter             │\n"
              "│Onyx Class Frigate (tech 8)            │\n")
        << testing::screen_dump();
    // The mark is in the text only: a marked item has the colours of the others.
    const std::string window_row = std::string(41, 'w') + "\n";
    EXPECT_EQ(colour_picture(12, 22, 41, 3, {{attr::kWindow, 'w'}}),
              window_row + window_row + window_row);
    const std::string screen = testing::screen_dump();
    EXPECT_EQ(screen.find("Select Race"), std::string::npos) << screen;
}

// Each tech menu opens on the base's level, and after Esc on it again.
TEST_F(BuilderAtBaseTest, EachTechMenuOpensOnTheBasesLevel) {
    struct Case {
        int enters;  // after the base and the Onyx Class Frigate
        const char* title;
        int level;
    };
    const Case cases[] = {{0, "Select Engine Tech", 10},
                          {1, "Select Beam Weapons Tech", 5},
                          {2, "Select Torpedos Tech", 5}};
    for (const Case& c : cases) {
        down(1);
        script.type("\r");
        down(10);
        script.type("\r");
        for (int i = 0; i < c.enters; ++i) script.type("\r");
        script.type("\x1b");  // the menu again, on the base's level still
        run_until_script_ends();
        const std::string screen = testing::screen_dump();
        ASSERT_NE(screen.find(c.title), std::string::npos) << screen;
        // The frame's top at row 2, the title on 3, the items from row 5.
        EXPECT_EQ(attr_at(4 + c.level, 24), attr::kMenuBar) << c.title << "\n" << screen;
    }
}

// Onyx Class Frigate (hull tech 8) at base 133: TransWarp Drive (tech 10), Disruptor (beam
// tech 5), Mark 4 Photon (torpedo tech 5), 10 torpedoes at 13 MC; the figures beside the report.
TEST_F(BuilderAtBaseTest, OnyxAtBase133ToAFileAndThePrinter) {
    const testing::StandInLp lp(R"(cat >"${0%/*}/job")");
    for (const bool printer : {false, true}) {
        down(1);
        script.type("\r");      // base 133
        down(10);
        script.type("\r");      // Onyx Class Frigate
        script.type("\r\r\r");  // the base's levels: engine 10, beam 5, torpedo 5
        // A base builds whole torpedoes only: 2.5 and -1 are asked again.
        script.type("y\r2.5\r-1\r10\r");
        if (printer) {
            down(1);
            script.type("\r");
        } else {
            to_file("onyx.txt");
        }
        script.type("\r");
        run(&turn);
        const std::string sent = printer ? lp.file("job") : testing::read_file(path("onyx.txt"));
        EXPECT_EQ(sent, testing::kOnyxAtBase133Report) << (printer ? "printer" : "file");
    }
}

// On the screen the base's block is a second page after the first one's key; the Ruby Class
// Light Cruiser's hull and two launchers come from storage.
TEST_F(BuilderAtBaseTest, OnTheScreenTheBaseIsASecondPage) {
    ruby_at_base_133();
    script.type("n\r");
    script.type("\r");      // Screen
    script.type("x");       // the first page's pause
    run_until_script_ends();
    EXPECT_EQ(row_trimmed(18).find("Press any key"), std::string::npos);
    EXPECT_EQ(picture(2, 3, 76, 13),
              "┌──────────────────────────────[The Starbase]──────────────────────────────┐\n"
              "│ At starbase 133 Virgo Pegasi (tech H6 E10 B5 T5):                        │\n"
              "│ Tech to buy: none, the base's levels suffice.                            │\n"
              "│ From storage: the hull, no engines, no beams, 2 of 2 launchers           │\n"
              "│ To pay here: 652 MC, 10 kt Tritanium, 80 kt Duranium, 74 kt Molybdenum   │\n"
              "│ Against the ship's cost of 787 MC:                                       │\n"
              "│ From storage: -1 hull, -2 launchers (-135 MC)                            │\n"
              "│ The planet holds: 1639 MC, 996 supplies, 1065 kt Tritanium,              │\n"
              "│   13 kt Duranium, 1383 kt Molybdenum                                     │\n"
              "│ Short: 67 kt Duranium                                                    │\n"
              "│                                                                          │\n"
              "│ Press any key to continue...                                             │\n"
              "│                                                                          │\n")
        << testing::screen_dump();
    // Frame and text in the windows' colours, the shadow at the left and below.
    const testing::ColourLegend legend{{attr::kWindow, 'w'}, {attr::kShadow, 's'},
                                       {attr::kBackdrop, '.'}};
    EXPECT_EQ(colour_picture(2, 1, 80, 3, legend),
              ".." + std::string(76, 'w') + "..\n" +
              "ss" + std::string(76, 'w') + "..\n" +
              "ss" + std::string(76, 'w') + "..\n");
    EXPECT_EQ(colour_picture(23, 1, 80, 2, legend),
              "ss" + std::string(76, 'w') + "..\n" +
              std::string(77, 's') + "...\n");
}

// The longest figures a base's block can give: each long line broken between words on the
// rows below it, every word on the page and the pause inside the frame.
TEST_F(BuilderAtBaseTest, TheBasePageHoldsItsLongestLines) {
    game::TurnStarbase base{.id = 500, .engine_tech = 1, .hull_tech = 1, .beam_tech = 1,
                            .torpedo_tech = 1};
    game::TurnPlanet planet;
    planet.id = 500;
    planet.name = "Twenty Letters Named";
    CostAtBase cost;
    for (const TechArea area : {TechArea::hull, TechArea::engine, TechArea::beam,
                                TechArea::torpedo}) {
        cost.tech.push_back({.area = area, .from = 1, .to = 10, .mc = 4500});
    }
    cost.hull = {0, 1};
    cost.engines = cost.beams = cost.launchers = {32767, 32767};
    cost.torpedoes = {1, 32767};
    cost.to_pay = {3221061634, 1073807361, 1073807361, 1073807361};
    cost.design_mc = 3221061634;
    cost.tech_mc = 18000;
    cost.stored_mc = 3221061634;
    cost.torpedoes_bought = 32766;
    cost.torpedo_mc = 54;
    cost.planet = {2147483647, 2147483647, 2147483647, 2147483647, 2147483647};
    cost.money_short = 3221061634;
    cost.supplies_to_sell = 2147483647;
    cost.missing = {1073577987, 1073807361, 1073807361, 1073807361};
    const dialogues::SecondPage page = site_report_page({.base = base, .planet = &planet}, cost);

    script.type("\r");  // Screen
    script.type("x");   // the first page's pause
    EXPECT_THROW(dialogues::send_report({.title = "The Ship"}, 1, {}, 18, page),
                 platform::scripted::ScriptExhausted);
    const std::string screen = testing::screen_dump();
    int pause_row = 0;
    std::string words;
    for (int row = page.window.top; row <= page.window.bottom; ++row) {
        const std::string text = picture(row, 5, 73, 1);
        if (text.starts_with("Press any key to continue...")) pause_row = row;
        words += " " + text;
    }
    EXPECT_GT(pause_row, 0) << screen;
    EXPECT_EQ(picture(page.window.bottom + 1, 3, 1, 1), "└\n") << screen;
    for (const report::ReportLine& line : page.lines) {
        std::istringstream text(line.text);
        for (std::string word; text >> word;) {
            EXPECT_NE(words.find(word), std::string::npos) << word << "\n" << screen;
        }
    }
}

}  // namespace
}  // namespace kelvaro::ships
