// The Starship Builder in the real program: one ship priced to a file, one to the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/expected_reports.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::e2e {
namespace {

// From the main menu to the destination menu: Solar Federation, Outrider Class Scout, engine
// tech 1, beam tech 1, "Laser", each taken as the menu opens.
void outrider_up_to_the_destination(PtySession& s) {
    ASSERT_TRUE(shows(s, "Starship Builder Utility")) << s.screen_text();
    s.key(Key::enter);
    for (const char* title :
         {"Select Race ...", "Select Ship", "Select Engine Tech", "Select Beam Weapons Tech",
          "Which One"}) {
        ASSERT_TRUE(shows(s, title)) << title << "\n" << s.screen_text();
        s.key(Key::enter);
    }
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
}

void decline_another_ship(PtySession& s) {
    ASSERT_TRUE(shows(s, "Check Another Ship ?")) << s.screen_text();
    s.key(Key::enter);  // No
    ASSERT_TRUE(s.wait_for([&] { return !on_screen(s, "Check Another Ship ?") &&
                                        on_screen(s, "Starship Builder Utility"); }))
        << s.screen_text();
}

TEST(ShipsBuilder, PricesAShipToAFile) {
    PtySession s;
    outrider_up_to_the_destination(s);
    s.key(Key::down);
    s.key(Key::down);
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(3, 5, "Please enter File Name=")) << s.screen_text();
    s.send("ship.txt\r");
    decline_another_ship(s);

    const std::string text = testing::read_file(std::filesystem::path(s.cwd()) / "ship.txt");
    EXPECT_EQ(text, testing::kOutriderReport);
}

TEST(ShipsBuilder, PricesAShipToTheScreen) {
    PtySession s;
    outrider_up_to_the_destination(s);
    s.key(Key::enter);  // the menu opens on "Screen...", the number of "Laser"
    ASSERT_TRUE(s.wait_for_text(18, 5, "Press any key to continue...")) << s.screen_text();

    EXPECT_EQ(s.row_text(3, 5, 36), "Cost of Ship is             = 52 MC.");
    EXPECT_EQ(s.row_text(7, 5, 33), "Ship Name : Outrider Class Scout ");
    EXPECT_EQ(s.row_text(9, 5, 24), "Engines : 1  StarDrive 1");
    EXPECT_EQ(s.row_text(16, 5, 17), "Fighter bays : 0 ");
    EXPECT_NE(s.row_text(2).find("The Ship"), std::string::npos) << s.screen_text();
    const Cell c = s.cell(3, 5);
    EXPECT_EQ(c.fg, 0);
    EXPECT_EQ(c.bg, 7);

    s.send("x");
    decline_another_ship(s);
}

}  // namespace
}  // namespace kelvaro::e2e
