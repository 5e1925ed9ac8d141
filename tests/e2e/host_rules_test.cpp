// A game under PHost in the real program: the sample turn beside a pconfig.src that sets the
// players' tax rates and the income cap, planet 167's tax report to a file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

TEST(HostRules, APlanetsNextTurnUnderTheGamesPhostConfiguration) {
    testing::TempDir temp;
    const fs::path game = temp / "game";
    fs::create_directory(game);
    testing::copy_standard_game(game);
    testing::copy_unpacked_turn(game);
    fs::remove(game / "hconfig.hst");
    // Player 7 (the seventh value, repeated for the rest) pays at 50 %, natives too, as
    // NativeTaxRate follows ColonistTaxRate; no planet brings in more than 400 MC.
    testing::write_file(game / "PCONFIG.SRC",
                        "# the game's own settings\r\n"
                        "% PHOST\r\n"
                        "ColonistTaxRate = 200, 100, 100, 100, 100, 100, 50\r\n"
                        "MaxPlanetaryIncome = 400   # per planet\r\n"
                        "% PCONTROL\r\n"
                        "MaxPlanetaryIncome = 9\r\n");
    Options options;
    options.cwd = temp.path().string();
    options.argv = {KELVARO_BINARY, "--game", "game"};
    PtySession s(options);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    EXPECT_FALSE(on_screen(s, "N  O  T  E")) << s.screen_text();  // a sound file has nothing to say
    EXPECT_EQ(s.row_text(4, 17, 26), "Player 7, turn 61, PHost: ") << s.screen_text();

    open_entry(s, 1);
    ASSERT_TRUE(shows(s, "Select Planet")) << s.screen_text();
    for (int i = 0; i < 11; ++i) s.key(Key::down);  // 167, the eleventh planet
    s.key(Key::enter);
    for (const char* prompt : {"Tax Rate Imposed = 2", "Native Population on Planet = 11380700",
                               "Colonists On The Planet = 69800"}) {
        ASSERT_TRUE(shows(s, prompt)) << s.screen_text();
        s.key(Key::enter);
    }
    for (const char* menu : {"Select Goverment", "Select Native Race"}) {
        ASSERT_TRUE(shows(s, menu)) << s.screen_text();
        s.key(Key::enter);  // on the planet's own, Unity and Insectoid
    }
    report_to_file(s, 3, "tax167.txt");
    decline_another(s);

    // The calculator's own lines as without a configuration, then PHost's: the colonists' Round(698 x 7 / 1000) = 5 at
    // 50 % is 2.5, a half PHost rounds up to 3; the Insectoids' Round(2 x 9 x 113807 / 5000)
    // = 410 at 50 % is 205, doubled 410, within the Round(698 x 2 x 50 / 100) = 698 their
    // colonists collect; 413 MC in all, cut to 400. PHost's climate term leaves the colonists
    // +2 (761.97 - 80 x rate stays above -100 up to 10 %), the natives +2 (461.15 - 85 x rate
    // up to 6 %), both held at 100.
    EXPECT_EQ(testing::read_file(temp / "tax167.txt"),
              "Planet 167 Owen 1717, turn 61\r\n"
              " The Planet Has The Following :\r\n"
              " 11,380,700 Insectoid Natives.\r\n"
              "     69,800 Colonists.\r\n"
              "The Goverment is Unity\r\n"
              "Max amount of tax collected @ % 2 is  820 \r\n"
              "You Have    28,800 extra Colonists.\r\n"
              "Max Tax Collected at %5  is  2048 \r\n"
              "Max Tax Collected at %7  is  2868 \r\n"
              "Max Tax Collected at %10 is  4098 \r\n"
              "Colonists pay 5 MC at 7 %\r\n"
              "Next turn by PHost rules: 400 MC (colonists 3 MC, natives 410 MC)\r\n"
              "Happiness next turn: colonists 100 (+0), natives 100 (+0)\r\n"
              "Highest rates that keep happiness from falling: colonists 10 %, natives 6 %\r\n"
              "Capped at MaxPlanetaryIncome 400 MC\r\n");
}

// Neither pconfig.src nor hconfig.hst: HOST with its standard settings, said once after
// start-up; --host phost names the other host in the note and on the main screen.
TEST(HostRules, AGameWithoutAConfigurationSaysSoOnce) {
    testing::TempDir temp;
    const fs::path game = temp / "game";
    fs::create_directory(game);
    testing::copy_unpacked_turn(game);
    fs::remove(game / "hconfig.hst");
    for (const char* host : {"host", "phost"}) {
        SCOPED_TRACE(host);
        const std::string name = std::string(host) == "host" ? "HOST" : "PHost";
        Options options;
        options.cwd = temp.path().string();
        options.argv = {KELVARO_BINARY, "--game", "game", "--host", host};
        PtySession s(options);
        ASSERT_TRUE(shows(s, "N  O  T  E")) << s.screen_text();
        const std::string text = s.screen_text();
        // One note, broken between words where the row ends.
        EXPECT_NE(text.find("No host configuration in "), std::string::npos) << text;
        EXPECT_NE(text.find("/game: the standard"), std::string::npos) << text;
        EXPECT_NE(text.find(name + " settings are used"), std::string::npos) << text;
        s.key(Key::enter);
        ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
        EXPECT_NE(s.row_text(4, 17, 27).find("turn 61, " + name + ": "), std::string::npos) << s.screen_text();
        open_entry(s, 6);  // Exit: the note is not shown again
        const auto status = s.wait_exit();
        ASSERT_TRUE(status && status->exited && status->code == 0) << s.screen_text();
    }
}

// A PHost game whose bases may hold 1500 defense: base 133's 1200 stands typed in a form one
// cell wider, and the report's figures are of those 1200 (beams Round(sqrt((68 + 1200) x 0.3))
// = 20, shield 68 + 1200 + 100).
TEST(HostRules, ABaseDefenseOfFourDigitsInTheRealProgram) {
    testing::TempDir temp;
    const fs::path game = temp / "game";
    fs::create_directory(game);
    testing::copy_standard_game(game);
    testing::copy_unpacked_turn(game);
    fs::remove(game / "hconfig.hst");
    testing::write_file(game / "pconfig.src", "MaximumDefenseOnBase = 1500\n");
    testing::patch_le16(game / "bdata7.dat", testing::record_at(testing::kStarbaseRecord, 0, 4), 1200);
    testing::reseal_unpacked(game);
    Options options;
    options.cwd = temp.path().string();
    options.argv = {KELVARO_BINARY, "--game", "game"};
    PtySession s(options);
    open_entry(s, 2);
    ASSERT_TRUE(shows(s, "Select Planet")) << s.screen_text();
    for (int i = 0; i < 8; ++i) s.key(Key::down);  // 133, the eighth planet
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Defensive Outposts on Planet = 68")) << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Star Base) = 1200")) << s.screen_text();
    EXPECT_EQ(s.row_text(6, 18, 50), "│ Starbase Defenses ( -1 for no Star Base) = 1200│") << s.screen_text();
    for (int i = 0; i < 3; ++i) s.key(Key::enter);  // the beam tech and fighters as they stand
    report_to_file(s, 4, "defence133.txt");
    decline_another(s);
    EXPECT_EQ(testing::read_file(temp / "defence133.txt"),
              "Planet 133 Virgo Pegasi, turn 61\r\n"
              "Total Beam Tech Level is = 6 \r\n"
              "Total Number of Defensive Beams = 20 \r\n"
              "Total Number of Fighters = 8  of Which  8  are Regenerated.\r\n"
              "The planet has shield equal to that of a 1368 KT ship\r\n"
              "Most defense posts for 383 clans: 68 (now 68)\r\n"
              "Starbase limits: 1500 defense, 60 fighters\r\n");
}

}  // namespace
}  // namespace kelvaro::e2e
