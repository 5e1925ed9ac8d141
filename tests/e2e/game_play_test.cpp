// A player's own game: kelvaro --game on a copy of the standard ship list and map, with no
// planet file anywhere. The main screen names the game, the builder prices from the game's
// files and the distance calculator finds the game's planets.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/expected_reports.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> contents_of(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        files[entry.path().filename().string()] = testing::read_file(entry.path());
    }
    return files;
}

TEST(GamePlay, TheStandardGameFromItsOwnDirectory) {
    const testing::TempDir temp;
    const fs::path game = temp / "game";
    fs::create_directory(game);
    testing::copy_standard_game(game);
    const auto before = contents_of(game);

    Options o;
    o.cwd = temp.path().string();
    o.argv = {KELVARO_BINARY, "--game", "game"};
    PtySession s(o);

    // The notice line names the game's directory.
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    const std::string notice = s.row_text(4, 17, 52);
    EXPECT_EQ(notice.rfind("Game: ", 0), 0u) << notice;
    EXPECT_NE(notice.find("/game "), std::string::npos) << notice;

    // The Nova Class Super-Dreadnought of the Solar Federation.
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Select Race ...")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, "The Solar Federation")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, "The Missing Colonies of Man")) << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "NOVA CLASS SUPER-DREADNOUGHT")) << s.screen_text();
    nova_from_the_hull_list(s);
    report_to_file(s, 3, "nova.txt");
    ASSERT_TRUE(shows(s, "Check Another Ship ?")) << s.screen_text();
    s.key(Key::enter);
    EXPECT_EQ(testing::read_file(temp / "nova.txt"), testing::nova_report("NOVA CLASS SUPER-DREADNOUGHT"));

    // Planets 1 and 2 of the game's map; the menu opens on the builder's entry.
    open_entry(s, 3);
    answer(s, 5, "Starting Planet Number or X coordinate = ", "1");
    answer(s, 6, "Ending Planet Number or X coordinate = ", "2");
    answer(s, 7, "Warp Speed Desired", "9");
    answer(s, 9, "Do you have Gravitonic", "n");
    report_to_file(s, 4, "trip.txt");
    ASSERT_TRUE(shows(s, "Check Another Distance ?")) << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    const std::string trip = testing::read_file(temp / "trip.txt");
    EXPECT_EQ(trip.substr(0, trip.find("Time Needed")),
              "Time to travel between Ceti Alpha one   ( 1337 , 2352 ) and \r\n"
              "Orionis I        ( 2117 , 1269 ).\r\n");
    EXPECT_NE(trip.find("Distance Travelled = 1335 Light Years."), std::string::npos) << trip;

    EXPECT_FALSE(fs::exists(temp / "planetxy.dat"));
    EXPECT_EQ(contents_of(game), before);  // nothing in the game's directory written
}

}  // namespace
}  // namespace kelvaro::e2e
