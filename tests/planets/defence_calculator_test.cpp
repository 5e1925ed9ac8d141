#include "planets/defence_calculator.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "planets/planet_dialogue.hpp"
#include "support/attributes.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::planets {
namespace {

using testing::attr_at;
using testing::picture;
using testing::row_trimmed;
using testing::screen_dump;

using DefenceDialogue = PlanetDialogue<defence_calculator>;

TEST_F(DefenceDialogue, OutOfRangeAnswersAreWipedAndAskedAgainOnTheirRow) {
    script.type("-1\r2e9\r100\r");       // 2e9 outposts: more fighters than 16 bits hold
    script.type("-2\r-.5\r");            // -0.5 still counts as a starbase
    script.type("10.5\r-0.1\r10\r");
    script.type("61\r");
    run_until_script_ends();

    EXPECT_EQ(picture(4, 18, 49, 5),
              "┌──────────────[Planet INFO ...]────────────────┐\n"
              "│ Defensive Outposts on Planet = 100            │\n"
              "│ Starbase Defenses ( -1 for no Star Base) = -.5│\n"
              "│ Beam Tech Level On Star Base = 10             │\n"
              "│ Fighters on Star Base =                       │\n")
        << screen_dump();
    EXPECT_EQ(platform::screen().cursor_row(), 8);
    EXPECT_EQ(platform::screen().cursor_col(), 44);
    EXPECT_EQ(attr_at(8, 44), testing::attr::kWindow);
    EXPECT_NE(row_trimmed(25).find("Kelvaro Planet Def. v3.1 BY ZARHOLM"), std::string::npos);
}

TEST_F(DefenceDialogue, TheStarbaseRowWipesOnlyThreeCellsFromColumn62) {
    // The answer starts at column 63 and has three cells up to the frame: a fourth character
    // is not taken, and a refused answer keeps its last character beside the next one.
    script.type("100\r-100\r5\r");
    run_until_script_ends();
    EXPECT_EQ(picture(6, 18, 49, 2),
              "│ Starbase Defenses ( -1 for no Star Base) = 5 0│\n"
              "│ Beam Tech Level On Star Base =                │\n")
        << screen_dump();
}

TEST_F(DefenceDialogue, StarbaseReportOnTheScreenWaitsInItsPause) {
    script.type("100\r-.5\r10\r60\r");
    script.type("\r");  // destination: Screen on the first pass
    run_until_script_ends();

    EXPECT_EQ(picture(13, 4, 63, 9),
              "┌──────────────────────[Planet Defenses]──────────────────────┐\n"
              "│Total Beam Tech Level is = 10                                │\n"
              "│Total Number of Defensive Beams = 5                          │\n"
              "│Total Number of Fighters = 70  of Which  10  are Regenerated.│\n"
              "│The planet has shield equal to that of a 199.5 KT ship       │\n"
              "│                                                             │\n"
              "│Press any key to continue...                                 │\n"
              "│                                                             │\n"
              "└─────────────────────────────────────────────────────────────┘\n")
        << screen_dump();
}

TEST_F(DefenceDialogue, NoStarbaseEndsTheQuestionsAndASecondPassKeepsTheDestination) {
    script.type("100\r-1\r");  // no beam tech or fighter questions follow
    // Two steps down from Screen reach File, which then asks for the path.
    script.extended(platform::scan::kDown).extended(platform::scan::kDown).type("\r");
    script.type(report_path.string() + "\r");
    // Asks for another pass; the n further down ends the calculator, so this test calls it
    // directly and expects no exception.
    script.type("y\r");
    script.type("0\r-1\r");
    script.type("\r");  // destination: opens on File
    script.type(report_path.string() + "\r");
    script.type("n\r");
    defence_calculator();

    // Only the second pass's figures are in the file, although both passes wrote to the same path:
    // a report replaces the file and does not add to it. With 0 outposts the shield is the bare
    // 100.
    EXPECT_EQ(report_file(),
              "Total Beam Tech Level is = 0 \r\n"
              "Total Number of Defensive Beams = 0 \r\n"
              "Total Number of Fighters = 0  of Which  0  are Regenerated.\r\n"
              "This Planet DOES NOT have a Starbase\r\n"
              "The planet has shield equal to that of a 100 KT ship\r\n");
    // After the last answer the report window is gone and the screen is plain.
    EXPECT_EQ(row_trimmed(12), "");
    EXPECT_EQ(attr_at(12, 40), testing::attr::kPlainScreen);
}

TEST_F(DefenceDialogue, NoStarbaseReportOnTheScreenPausesOnRowTwenty) {
    // Here -1 is a mark and not a quantity: the shield is 200, not 199. The extra line about the
    // missing starbase moves the pause from row 19 to row 20.
    script.type("100\r-1\r\r");
    run_until_script_ends();
    EXPECT_EQ(picture(13, 4, 63, 9),
              "┌──────────────────────[Planet Defenses]──────────────────────┐\n"
              "│Total Beam Tech Level is = 7                                 │\n"
              "│Total Number of Defensive Beams = 5                          │\n"
              "│Total Number of Fighters = 10  of Which  10  are Regenerated.│\n"
              "│This Planet DOES NOT have a Starbase                         │\n"
              "│The planet has shield equal to that of a 200 KT ship         │\n"
              "│                                                             │\n"
              "│Press any key to continue...                                 │\n"
              "└─────────────────────────────────────────────────────────────┘\n")
        << screen_dump();
}

}  // namespace
}  // namespace kelvaro::planets
