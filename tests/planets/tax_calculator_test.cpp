#include "planets/tax_calculator.hpp"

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
using testing::row_text;
using testing::row_trimmed;
using testing::screen_dump;

using TaxDialogue = PlanetDialogue<tax_calculator>;

TEST_F(TaxDialogue, OutOfRangeAnswersAreWipedAndAskedAgainOnTheirRow) {
    // A refused answer must not move the dialogue on: if 101.5 were accepted, the -1 and 101 after
    // it would go to the natives' prompt.
    script.type("12345\r101.5\r-1\r101\r");  // the rate: 101 is the last accepted value
    script.type("6e11\r-3\r2500\r");         // natives: 6e11 at rate 101 gives no 32-bit tax
    run_until_script_ends();

    EXPECT_EQ(picture(4, 18, 49, 4),
              "┌────────────────[Planet INFO?]─────────────────┐\n"
              "│ Tax Rate Imposed = 101                        │\n"
              "│ Native Population on Planet = 2500            │\n"
              "│ Colonists On The Planet =                     │\n")
        << screen_dump();
    // The colonists' prompt starts in column 20 and is 26 characters long with its trailing space,
    // so the waiting cursor belongs in column 46.
    EXPECT_EQ(platform::screen().cursor_row(), 7);
    EXPECT_EQ(platform::screen().cursor_col(), 46);
    EXPECT_EQ(attr_at(6, 50), testing::attr::kWindow);
    EXPECT_NE(row_trimmed(25).find("Kelvaro Tax Calculator v3.1 BY ZARHOLM"), std::string::npos);
}

// Unlike an out-of-range number, text is not wiped in place: the natives are asked on row 6, the
// message lands on row 7, and the prompt returns on row 8 from column 1 instead of column 20.
TEST_F(TaxDialogue, TextInsteadOfANumberIsRedoneFromStart) {
    script.type("5\rlots\r");
    run_until_script_ends();
    EXPECT_EQ(row_trimmed(7).substr(0, 15), "Redo from start") << screen_dump();
    EXPECT_EQ(row_text(8, 1, 30), "Native Population on Planet = ");
}

TEST_F(TaxDialogue, ReportLinesAndPauseOnTheScreen) {
    // M and H move the menus to Monarchy and Humanoid. Humanoid is item 1, so the next Enter finds
    // the destination menu on its first item, the screen.
    script.type("10\r5000000\r20000\rM\rH\r\r");
    run_until_script_ends();  // waiting in the pause

    // 5,000,000 natives at rate 10 give 500, times 1.2 for Monarchy 600. Colonists collect 1 per
    // 100, so 20,000 bring in 200, and 600 x 100 - 20,000 = 40,000 are missing.
    EXPECT_EQ(picture(6, 4, 63, 15),
              "┌──────────────────────[Planet Results]───────────────────────┐\n"
              "│ The Planet Has The Following :                              │\n"
              "│  5,000,000 Humanoid Natives.                                │\n"
              "│     20,000 Colonists.                                       │\n"
              "│The Goverment is Monarchy                                    │\n"
              "│Max amount of tax collected @ % 10 is  600                   │\n"
              "│Amount collected now:  200 due to the Number of Colonists    │\n"
              "│               You Need   40,000 more Colonists.             │\n"
              "│Max Tax Collected at %5  is  300                             │\n"
              "│Max Tax Collected at %7  is  420                             │\n"
              "│Max Tax Collected at %10 is  600                             │\n"
              "│                                                             │\n"
              "│Press any key to continue...                                 │\n"
              "│                                                             │\n"
              "└─────────────────────────────────────────────────────────────┘\n")
        << screen_dump();
}

TEST_F(TaxDialogue, SharedChoiceOpensEachMenuOnTheLastChoiceAndASecondPassStartsAfresh) {
    const std::string path = report_path.string();
    script.type("5\r2000000\r50000\r");
    script.extended(platform::scan::kDown).extended(platform::scan::kDown).type("\r");  // item 3
    script.type("\r");               // race: opens on 3, Reptilian
    script.type("\r");               // destination: opens on 3, File
    script.type(path + "\r");
    script.type("y\r");              // no pause for a file; on to the closing question
    script.type("0\r0\r1000000\r");  // second pass: no natives, so no menus
    script.type("\r");               // destination: still 3
    script.type(path + "\r");
    script.type("y\r");              // Yes is highlighted now; y only beeps
    script.type("7\r");
    run_until_script_ends();

    // Both passes wrote to the same path, so the exact match also shows that the second report
    // replaced the first. Without natives the tax comes from the colonists: 1,000,000 at rate 5
    // give 50.
    EXPECT_EQ(report_file(),
        " The Planet Has The Following :\r\n"
        "          0  Natives.\r\n"
        "  1,000,000 Colonists.\r\n"
        "Max amount of tax collected @ % 0 is  0 \r\n"
        "Max Tax Collected at %5  is  50 \r\n"
        "Max Tax Collected at %7  is  70 \r\n"
        "Max Tax Collected at %10 is  100 \r\n");
    // The third pass has begun with every answer cleared.
    EXPECT_EQ(row_text(5, 20, 21), "Tax Rate Imposed = 7 ") << screen_dump();
    EXPECT_EQ(row_text(6, 20, 30), "Native Population on Planet = ");
}

TEST_F(TaxDialogue, NextPassGovernmentMenuOpensOnTheDestinationAndAClosedMenuComesBack) {
    const std::string first = report_path.string() + ".first";
    script.type("5\r2000000\r50000\r");
    script.extended(platform::scan::kDown).extended(platform::scan::kDown);
    script.extended(platform::scan::kDown).type("\r");  // government 4, Tribal
    // The race menu opens on 4, the government just chosen, so two steps up reach Bovinoid; the
    // destination menu then opens on 2.
    script.extended(platform::scan::kUp).extended(platform::scan::kUp).type("\r");  // race 2
    script.extended(platform::scan::kDown).type("\r");  // destination: from Printer to File
    script.type(first + "\r");
    script.type("y\r");
    script.type("5\r2000000\r50000\r");
    script.type("\r");      // government: opens on the destination's 3, Early Tribal
    script.type("\x1b");    // race: closed without a choice, so shown again...
    script.type("\r");      // ... opening on its first item, Humanoid
    // The destination menu opens on Humanoid's 1, so File is two steps down this time.
    script.extended(platform::scan::kDown).extended(platform::scan::kDown).type("\r");
    script.type(report_path.string() + "\r");
    script.type("n\r");
    // The closing n ends the dialogue, so this direct call must return before the keys run out.
    tax_calculator();

    const std::string first_report = testing::read_file(first);
    EXPECT_NE(first_report.find("  2,000,000 Bovinoid Natives.\r\n"), std::string::npos)
        << first_report;
    EXPECT_NE(first_report.find("The Goverment is Tribal\r\n"), std::string::npos);
    const std::string second = report_file();
    EXPECT_NE(second.find("  2,000,000 Humanoid Natives.\r\n"), std::string::npos) << second;
    EXPECT_NE(second.find("The Goverment is Early Tribal\r\n"), std::string::npos);
}

TEST_F(TaxDialogue, FileReportOfAPlanetWithNatives) {
    script.type("5\r2000000\r50000\r");
    script.extended(platform::scan::kDown).extended(platform::scan::kDown).type("\r");
    script.type("\r\r");
    script.type(report_path.string() + "\r");
    script.type("n\r");
    tax_calculator();
    // 2,000,000 natives at rate 5 give 100, times 0.6 for Early Tribal 60. Collecting that takes
    // 60 x 100 = 6,000 colonists, which leaves 44,000 of the 50,000 extra.
    EXPECT_EQ(report_file(),
              " The Planet Has The Following :\r\n"
              "  2,000,000 Reptilian Natives.\r\n"
              "     50,000 Colonists.\r\n"
              "The Goverment is Early Tribal\r\n"
              "Max amount of tax collected @ % 5 is  60 \r\n"
              "You Have    44,000 extra Colonists.\r\n"
              "Max Tax Collected at %5  is  60 \r\n"
              "Max Tax Collected at %7  is  84 \r\n"
              "Max Tax Collected at %10 is  120 \r\n");
    // No leaves a cleared screen in bright white on black.
    EXPECT_EQ(row_trimmed(12), "");
    EXPECT_EQ(attr_at(12, 40), testing::attr::kPlainScreen);
}

}  // namespace
}  // namespace kelvaro::planets
