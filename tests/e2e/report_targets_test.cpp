// Files the program reads are never the target of a report from any calculator: the planet
// file of the current directory, under its own name, through a link or a second name, and its
// name while there is no such file yet. The alert says why and the report goes elsewhere.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

// A defence report (no starbase) up to the destination menu.
void defence_up_to_the_menu(PtySession& s) {
    answer(s, 5, "Defensive Outposts on Planet = ", "100");
    answer(s, 6, "Starbase Defenses ( -1 for no Star Base) = ", "-1");
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
}

// The report to name is refused with reason; Enter leaves the alert for the destination menu.
void expect_refused(PtySession& s, const std::string& name, const std::string& reason) {
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
    s.send("F");  // File, wherever the menu opens
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(4, 5, "Please enter File Name=")) << s.screen_text();
    s.send(name + "\r");
    ASSERT_TRUE(shows(s, "E  R  R  O  R")) << name << "\n" << s.screen_text();
    EXPECT_TRUE(on_screen(s, reason)) << name << "\n" << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for([&] { return on_screen(s, "PRINT TO....") && !on_screen(s, reason); }))
        << s.screen_text();
}

void finish_on_the_screen(PtySession& s) {
    s.send("S");
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(20, 5, "Press any key to continue...")) << s.screen_text();
    s.send("x");
    decline_another(s);
}

TEST(ReportTargets, ThePlanetFileIsNoReportUnderAnyOfItsNames) {
    const testing::TempDir temp;
    const std::string map(500 * 24, 'm');
    std::ofstream(temp / "planetxy.dat", std::ios::binary) << map;
    fs::create_symlink("planetxy.dat", temp / "map-link");
    fs::create_hard_link(temp / "planetxy.dat", temp / "second-name");
    Options o;
    o.cwd = temp.path().string();
    PtySession s(o);

    open_entry(s, 2);  // the defence calculator, which never reads the planet file itself
    defence_up_to_the_menu(s);
    for (const char* name : {"planetxy.dat", "./planetxy.dat", "map-link", "second-name"}) {
        expect_refused(s, name, "The program is reading this file");
    }
    finish_on_the_screen(s);
    EXPECT_EQ(testing::read_file(temp / "planetxy.dat"), map);
}

TEST(ReportTargets, NoReportBecomesThePlanetFile) {
    const testing::TempDir temp;
    Options o;
    o.cwd = temp.path().string();
    PtySession s(o);

    open_entry(s, 2);
    defence_up_to_the_menu(s);
    expect_refused(s, "planetxy.dat", "This name is kept for game files");
    finish_on_the_screen(s);
    EXPECT_FALSE(fs::exists(temp / "planetxy.dat"));
}

}  // namespace
}  // namespace kelvaro::e2e
