// A turn with one damaged value or a stale leftover in the real program: the start-up note names
// it, a newer result file is read over a stale damaged set, and a value named as asked for
// stands typed until Enter refuses it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/dialogue_steps.hpp"
#include "e2e/program_run.hpp"
#include "e2e/pty_session.hpp"
#include "e2e/turn_game.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

using DamagedTurn = TurnGameTest;

TEST_F(DamagedTurn, ANewerResultFileIsReadOverAStaleDamagedSet) {
    testing::copy_result_file(game, "player7-turn61.rst");
    testing::patch_le16(game / "player7.rst", testing::result_section(game / "player7.rst", 6) + 140, 62);
    testing::patch_le16(game / "pdata7.dat", 0, -1);
    PtySession s(options());
    ASSERT_TRUE(shows(s, "N  O  T  E")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, " Not unpacked: player7.rst (turn 62) read, not gen7.dat (turn 61) "))
        << s.screen_text();
    EXPECT_TRUE(on_screen(s, " Not read: pdata7.dat: a count of -1 planets is not 0 to 500 "))
        << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Player 7, turn 62")) << s.screen_text();
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    s.key(Key::up);  // Exit, the last entry
    s.key(Key::enter);
    const auto status = s.wait_exit();
    ASSERT_TRUE(status) << s.screen_text();
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->code, 0);
}

TEST_F(DamagedTurn, AStarbaseDefenceOfMinusOneStandsTypedAndEnterRefusesIt) {
    testing::patch_le16(game / "bdata7.dat", testing::record_at(testing::kStarbaseRecord, 0, 4), -1);
    testing::reseal_unpacked(game);
    PtySession s(options());
    ASSERT_TRUE(shows(s, "N  O  T  E")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, " starbase 133: defense -1 is not 0 to 200, asked for ")) << s.screen_text();
    s.key(Key::enter);
    open_entry(s, 2);
    choose_planet(s, 133);
    accept(s, 5, "Defensive Outposts on Planet = 68");
    accept(s, 6, "Starbase Defenses ( -1 for no Star Base) = -1");
    ASSERT_TRUE(s.wait_for_text(6, 20, "Starbase Defenses ( -1 for no Star Base) =    ")) << s.screen_text();
    EXPECT_FALSE(on_screen(s, "Beam Tech Level")) << s.screen_text();
}

// Planet 133 with a colonist tax of 150 and 700,001 native clans, its base with beam tech 0:
// the natives stand typed as the exact 70000100 and the tax report leaves out the lines of the
// colonists' own rate, and the defence calculator takes the beam tech as the note's 1.
TEST_F(DamagedTurn, PlanetAndBase133AsTheNoteSaysThem) {
    const auto planet = [](std::size_t field) {
        return testing::record_at(testing::kPlanetRecord, 7, field);
    };
    testing::patch_le16(game / "pdata7.dat", planet(65), 150);
    testing::patch_le32(game / "pdata7.dat", planet(75), 700001);
    testing::patch_le16(game / "bdata7.dat", testing::record_at(testing::kStarbaseRecord, 0, 12), 0);
    testing::reseal_unpacked(game);
    PtySession s(options());
    ASSERT_TRUE(shows(s, "N  O  T  E")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, " starbase 133: beam tech 0 is not 1 to 10, taken as 1 "))
        << s.screen_text();
    EXPECT_TRUE(on_screen(s, " planet 133: colonist tax 150 % is not 0 to 100, left out "))
        << s.screen_text();
    s.key(Key::enter);

    tax_of_planet_133(s, "70000100");
    report_to_file(s, 3, "tax133.txt");
    decline_another(s);
    const std::string report = testing::read_file(temp / "tax133.txt");
    // What the calculator makes of the text, as of the same digits typed by hand.
    EXPECT_NE(report.find(" 70,000,096 ghipsoidal Natives.\r\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("Colonists pay"), std::string::npos) << report;
    EXPECT_EQ(report.find("Next turn"), std::string::npos) << report;

    open_entry(s, 1);  // below the tax calculator, chosen last
    choose_planet(s, 133);
    accept(s, 5, "Defensive Outposts on Planet = 68");
    accept(s, 6, "Starbase Defenses ( -1 for no Star Base) = 20");
    ASSERT_TRUE(s.wait_for_text(7, 20, "Beam Tech Level On Star Base = 1 ")) << s.screen_text();
}

}  // namespace
}  // namespace kelvaro::e2e
