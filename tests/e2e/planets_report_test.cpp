// The two planet calculators in the real program: from the main menu through their questions
// and menus to a report file, and back to the main menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "e2e/pty_session.hpp"
#include "e2e/dialogue_steps.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::e2e {
namespace {

// Drives the tax and defence calculators from the main menu through their questions to a report
// file, then compares that file byte for byte, CR LF included. Each test declines another
// calculation before reading, so the program has moved on from the report by then. Relative file
// names land in the session's own working directory.
TEST(PlanetsEndToEnd, TaxReportToAFile) {
    PtySession s;
    open_entry(s, 1);
    answer(s, 5, "Tax Rate Imposed = ", "10");
    answer(s, 6, "Native Population on Planet = ", "5000000");
    answer(s, 7, "Colonists On The Planet = ", "20000");
    ASSERT_TRUE(shows(s, "Select Goverment ...")) << s.screen_text();
    s.send("M");
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Select Native Race ...")) << s.screen_text();
    s.send("H");
    s.key(Key::enter);
    report_to_file(s, 3, "tax.txt");
    decline_another(s);

    // The figures hang together: each tax point brings 60, hence 300, 420 and 600 at 5, 7 and 10
    // percent. The 20,000 colonists collect 200, one per hundred, so 600 needs 60,000, which is
    // 40,000 more.
    EXPECT_EQ(testing::read_file(std::filesystem::path(s.cwd()) / "tax.txt"),
              " The Planet Has The Following :\r\n"
              "  5,000,000 Humanoid Natives.\r\n"
              "     20,000 Colonists.\r\n"
              "The Goverment is Monarchy\r\n"
              "Max amount of tax collected @ % 10 is  600 \r\n"
              "Amount collected now:  200 due to the Number of Colonists\r\n"
              "You Need   40,000 more Colonists.\r\n"
              "Max Tax Collected at %5  is  300 \r\n"
              "Max Tax Collected at %7  is  420 \r\n"
              "Max Tax Collected at %10 is  600 \r\n");
}

TEST(PlanetsEndToEnd, DefenceReportToAFile) {
    PtySession s;
    open_entry(s, 2);
    answer(s, 5, "Defensive Outposts on Planet = ", "100");
    // Any starbase answer but -1 matters here: with -1 the two questions after it are not asked.
    answer(s, 6, "Starbase Defenses ( -1 for no Star Base) = ", "200");
    answer(s, 7, "Beam Tech Level On Star Base = ", "7");
    answer(s, 8, "Fighters on Star Base = ", "60");
    report_to_file(s, 4, "defence.txt");
    decline_another(s);

    // The 70 fighters are the 60 entered plus 10 regenerated, and the 400 KT is 100 plus 100
    // outposts plus 200 starbase defenses.
    EXPECT_EQ(testing::read_file(std::filesystem::path(s.cwd()) / "defence.txt"),
              "Total Beam Tech Level is = 7 \r\n"
              "Total Number of Defensive Beams = 9 \r\n"
              "Total Number of Fighters = 70  of Which  10  are Regenerated.\r\n"
              "The planet has shield equal to that of a 400 KT ship\r\n");
}

}  // namespace
}  // namespace kelvaro::e2e
