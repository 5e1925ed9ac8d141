// The Starship Builder with player 7's turn 61 and the standard map, the built-in ship list
// pricing: a ship at starbase 133, and "Any starbase" as the builder is without a turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/attributes.hpp"
#include "support/expected_reports.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

class ShipsAtBase : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(game);
        testing::copy_unpacked_turn(game);
        for (const char* file : {"xyplan.dat", "planet.nm"}) {
            fs::copy_file(testing::standard_game_dir() / file, game / file);
        }
    }
    Options options() const {
        Options o;
        o.cwd = temp.path().string();
        o.argv = {KELVARO_BINARY, "--game", "game"};
        return o;
    }
    // Each menu's first item taken as it opens, from the builder's first list.
    static void take_as_they_open(PtySession& s, std::initializer_list<const char*> titles) {
        for (const char* title : titles) {
            ASSERT_TRUE(shows(s, title)) << title << "\n" << s.screen_text();
            s.key(Key::enter);
        }
    }
    // The Select Starbase list, from the main menu's first entry.
    static void open_starbase_list(PtySession& s) {
        open_entry(s, 0);
        ASSERT_TRUE(shows(s, "Select Starbase")) << s.screen_text();
    }
    // Base 133 chosen from the Select Starbase list, up to its hull menu.
    static void choose_base_133(PtySession& s) {
        s.key(Key::down);
        s.key(Key::enter);
        ASSERT_TRUE(shows(s, "Select Ship")) << s.screen_text();
    }
    // From the hull menu at base 133: the hull downs items below the first, each tech menu as
    // it opens, up to the torpedo question.
    static void hull_at_base_133(PtySession& s, int downs) {
        for (int i = 0; i < downs; ++i) s.key(Key::down);
        s.key(Key::enter);
        take_as_they_open(s, {"Select Engine Tech", "Select Beam Weapons Tech", "Select Torpedos Tech"});
        ASSERT_TRUE(shows(s, "Would like to build Torps.")) << s.screen_text();
    }
    static void to_file_and_no_more(PtySession& s, const char* name) {
        report_to_file(s, 3, name);
        ASSERT_TRUE(shows(s, "Check Another Ship ?")) << s.screen_text();
        s.key(Key::enter);  // No
        ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    }
    // From the hull menu at base 133: the hull downs items below the first, the torpedo
    // question answered as typed, the report to the file name and no other ship.
    static void build_to_file(PtySession& s, int downs, const char* torpedoes, const char* name) {
        hull_at_base_133(s, downs);
        s.send(torpedoes);
        to_file_and_no_more(s, name);
    }
    std::string report(const char* name) const { return testing::read_file(temp / name); }
    // The report ends with the base's lines.
    void expect_report_ends_with(const char* name, std::string_view block) const {
        const std::string sent = report(name);
        EXPECT_TRUE(sent.ends_with(block)) << sent;
    }
    // A field of base 133's record, the first of bdata7.dat.
    void base_field(std::size_t field, std::int16_t value) const {
        testing::patch_le16(game / "bdata7.dat",
                            testing::record_at(testing::kStarbaseRecord, 0, field), value);
    }

    const testing::TempDir temp;
    const fs::path game = temp / "game";
};

TEST_F(ShipsAtBase, OnyxAtStarbase133ToAFile) {
    PtySession s(options());
    open_starbase_list(s);
    EXPECT_TRUE(on_screen(s, "133 Virgo Pegasi  H6 E10 B5 T5")) << s.screen_text();
    choose_base_133(s);
    ASSERT_TRUE(shows(s, "Onyx Class Frigate (tech 8)")) << s.screen_text();
    EXPECT_FALSE(on_screen(s, "Select Race")) << s.screen_text();
    build_to_file(s, 10, "y\r10\r", "onyx.txt");
    EXPECT_EQ(report("onyx.txt"), testing::kOnyxAtBase133Report);
}

// On the screen: the ship's page, then after a key the base's, the Ruby Class Light Cruiser's
// hull and two Mark 4 Photon launchers taken from storage.
TEST_F(ShipsAtBase, RubyAtStarbase133OnTheScreen) {
    PtySession s(options());
    open_starbase_list(s);
    const std::vector<std::string> list{
        "╒══════════════════════════════════╕",
        "│         Select Starbase          │",
        "│══════════════════════════════════│",
        "│Any starbase                      │",
        "│133 Virgo Pegasi  H6 E10 B5 T5    │",
        "│167 Owen 1717  H1 E1 B1 T1        │",
        "│336 The Right Planet  H10 E1 B6 T6│",
        "│363 Rambo 3  H6 E6 B5 T5          │",
        "│369 Nothing Planet  H3 E10 B1 T1  │",
        "╘══════════════════════════════════╛",
    };
    ASSERT_TRUE(s.wait_for_text(11, 11, list.back())) << s.screen_text();
    for (std::size_t r = 0; r < list.size(); ++r) {
        const int row = 2 + static_cast<int>(r);
        EXPECT_EQ(s.row_text(row, 11, 36), list[r]) << s.screen_text();
    }
    for (int col : {12, 45}) {
        EXPECT_EQ(s.attr_at(5, col), testing::attr::kMenuBar) << col;
        EXPECT_EQ(s.attr_at(6, col), testing::attr::kWindow) << col;
    }
    EXPECT_EQ(s.attr_at(3, 12), testing::attr::kMenuTitle);
    choose_base_133(s);
    // Hull tech 6, 6 and 8, the marked hull in the colours of the others.
    ASSERT_TRUE(s.wait_for_text(14, 23, "Onyx Class Frigate (tech 8)")) << s.screen_text();
    EXPECT_EQ(s.row_text(12, 22, 41), "│Emerald Class Battle Cruiser           │");
    EXPECT_EQ(s.row_text(14, 22, 41), "│Onyx Class Frigate (tech 8)            │");
    EXPECT_EQ(s.attr_at(14, 23), testing::attr::kWindow);
    EXPECT_EQ(s.attr_at(14, 50), testing::attr::kWindow);
    hull_at_base_133(s, 2);
    s.send("n\r");
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(18, 5, "Press any key to continue...")) << s.screen_text();
    EXPECT_EQ(s.row_text(7, 5, 37), "Ship Name : Ruby Class Light Cruiser ");
    s.send("x");
    ASSERT_TRUE(s.wait_for_text(13, 5, "Press any key to continue...")) << s.screen_text();
    EXPECT_NE(s.row_text(2).find("The Starbase"), std::string::npos) << s.screen_text();
    EXPECT_EQ(s.row_text(3, 5, 49), "At starbase 133 Virgo Pegasi (tech H6 E10 B5 T5):");
    EXPECT_EQ(s.row_text(5, 5, 62), "From storage: the hull, no engines, no beams, 2 of 2 launchers");
    // Each figure with what it counts, the number never apart from its unit, and why 652 MC.
    EXPECT_EQ(s.row_text(7, 5, 34), "Against the ship's cost of 787 MC:");
    EXPECT_EQ(s.row_text(8, 5, 45), "From storage: -1 hull, -2 launchers (-135 MC)");
    EXPECT_EQ(s.row_text(9, 5, 59), "The planet holds: 1639 MC, 996 supplies, 1065 kt Tritanium,");
    EXPECT_EQ(s.row_text(10, 5, 36), "  13 kt Duranium, 1383 kt Molybdenum");
    EXPECT_EQ(s.row_text(11, 5, 21), "Short: 67 kt Duranium");
    EXPECT_EQ(s.attr_at(3, 5), testing::attr::kWindow);
    EXPECT_EQ(s.attr_at(23, 77), testing::attr::kWindow);
    EXPECT_EQ(s.attr_at(24, 5), testing::attr::kShadow);
    s.send("x");
    ASSERT_TRUE(shows(s, "Check Another Ship ?")) << s.screen_text();
}

TEST_F(ShipsAtBase, AnyStarbaseGivesTheReportOfABuilderWithoutATurn) {
    PtySession s(options());
    open_entry(s, 0);
    take_as_they_open(s, {"Select Starbase"});
    ASSERT_TRUE(shows(s, "Select Race ...")) << s.screen_text();
    s.key(Key::home);  // from the player's race to the Solar Federation
    take_as_they_open(s, {"Select Race ...", "Select Ship", "Select Engine Tech",
                          "Select Beam Weapons Tech", "Which One"});
    to_file_and_no_more(s, "outrider.txt");
    EXPECT_EQ(report("outrider.txt"), testing::kOutriderReport);

    // Esc on the starbase list goes back to the main menu.
    open_starbase_list(s);
    s.key(Key::esc);
    ASSERT_TRUE(s.wait_for([&] { return !on_screen(s, "Select Starbase") &&
                                        on_screen(s, "Make a selection Please"); }))
        << s.screen_text();
}

// Base 133 storing, beside its two Mark 4 Photon launchers, two Onyx Class Frigate hulls (slot
// 11), a TransWarp Drive (engine slot 9), three Disruptors (beam slot 6) and four Mark 4 Photon
// torpedoes (slot 6). The Onyx with 10 torpedoes takes its hull from storage, so hull tech 6
// does not matter; bought: 1 engine 300 MC, 3 T, 16 D, 35 M; 5 beams 65, 5, 60, 5; 6 torpedoes
// 78, 6, 6, 6.
TEST_F(ShipsAtBase, OnyxFromStorageAtStarbase133) {
    base_field(34 + 2 * 10, 2);
    base_field(16 + 2 * 8, 1);
    base_field(74 + 2 * 5, 3);
    base_field(114 + 2 * 5, 4);
    testing::reseal_unpacked(game);
    PtySession s(options());
    open_starbase_list(s);
    choose_base_133(s);
    build_to_file(s, 10, "y\r10\r", "onyx.txt");
    expect_report_ends_with("onyx.txt",
        "At starbase 133 Virgo Pegasi (tech H6 E10 B5 T5):\r\n"
        "Tech to buy: none, storage holds the parts above the base's levels.\r\n"
        "From storage: the hull, 1 of 2 engines, 3 of 8 beams, 1 of 1 launcher, 4 of 10 "
        "torpedoes\r\n"
        "To pay here: 443 MC, 14 kt Tritanium, 82 kt Duranium, 46 kt Molybdenum\r\n"
        "Against the ship's cost of 1004 MC:\r\n"
        "From storage: -1 hull, -1 engine, -3 beams, -1 launcher (-639 MC)\r\n"
        "Torpedoes: 6 at 13 MC, 4 more from storage\r\n"
        "The planet holds: 1639 MC, 996 supplies, 1065 kt Tritanium, 13 kt Duranium, 1383 kt Molybdenum\r\n"
        "Short: 69 kt Duranium\r\n");
}

// Base 133 with its hull tech 0, its torpedo tech 11 and a launcher count of -2: the start-up
// note names it, and the builder takes both levels as 1 and the base's storage as empty. The
// Ruby Class Light Cruiser, each tech menu as it opens (TransWarp Drive, Disruptor, Mark 1
// Photon), buys: the hull 95 MC, 47 T, 32 D, 43 M; 2 engines 600, 6, 32, 70; 4 beams 52, 4,
// 48, 4; 2 launchers 2, 2, 2, 0; hull tech 1 to 3 for 100 + 200 MC.
TEST_F(ShipsAtBase, ADamagedBaseIsNotedAndPricedAsTechOneWithNothingStored) {
    base_field(10, 0);
    base_field(14, 11);
    base_field(94 + 2 * 5, -2);
    testing::reseal_unpacked(game);
    PtySession s(options());
    ASSERT_TRUE(shows(s, "N  O  T  E")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, "starbase 133: hull tech 0 is not 1 to 10, taken as 1")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, "starbase 133: torpedo tech 11 is not 1 to 10, taken as 1"))
        << s.screen_text();
    EXPECT_TRUE(on_screen(s, "starbase 133 has negative parts in store, taken as none"))
        << s.screen_text();
    s.key(Key::enter);
    open_starbase_list(s);
    EXPECT_TRUE(on_screen(s, "133 Virgo Pegasi  H1 E10 B5 T1")) << s.screen_text();
    choose_base_133(s);
    ASSERT_TRUE(shows(s, "Ruby Class Light Cruiser (tech 3)")) << s.screen_text();
    build_to_file(s, 2, "n\r", "ruby.txt");
    expect_report_ends_with("ruby.txt",
        "At starbase 133 Virgo Pegasi (tech H1 E10 B5 T1):\r\n"
        "Tech to buy: hull 1 to 3 (300 MC)\r\n"
        "From storage: no hull, no engines, no beams, no launchers\r\n"
        "To pay here: 1049 MC, 59 kt Tritanium, 114 kt Duranium, 117 kt Molybdenum\r\n"
        "Against the ship's cost of 749 MC:\r\n"
        "Tech: +300 MC\r\n"
        "The planet holds: 1639 MC, 996 supplies, 1065 kt Tritanium, 13 kt Duranium, 1383 kt Molybdenum\r\n"
        "Short: 101 kt Duranium\r\n");
}

// Planet 133's name with a terminal's clear-screen sequence, a bell and a form feed in it:
// the list's box stays whole and the report holds no control byte. Both show the glyphs the
// screen shows for those bytes, as they do for the same planet in the distance calculator.
TEST_F(ShipsAtBase, TheBasesHostilePlanetNameReachesNeitherTheTerminalNorTheReport) {
    testing::patch_text(game / "planet.nm", 132 * 20, 20, "Virgo\x1b[2J\x07\x0cPegasi");
    PtySession s(options());
    open_starbase_list(s);
    ASSERT_TRUE(s.wait_for_text(6, 27, "Pegasi  H6 E10 B5 T5│")) << s.screen_text();
    EXPECT_EQ(s.row_text(5, 11, 15), "│Any starbase  ") << s.screen_text();
    EXPECT_EQ(s.row_text(6, 11, 10), "│133 Virgo") << s.screen_text();
    choose_base_133(s);
    build_to_file(s, 2, "n\r", "ruby.txt");
    const std::string sent = report("ruby.txt");
    EXPECT_NE(sent.find("\r\nAt starbase 133 Virgo←[2J•♀Pegasi (tech H6 E10 B5 T5):\r\n"),
              std::string::npos)
        << sent;
    std::string text;  // the report without its line ends
    for (std::size_t from = 0, end; from < sent.size(); from = end + 2) {
        end = std::min(sent.find("\r\n", from), sent.size());
        text += sent.substr(from, end - from);
    }
    for (const char c : text) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << text;
}

}  // namespace
}  // namespace kelvaro::e2e
