// A player's round: the planet file made from a game directory by kelvaro-mkplanetxy, then a
// trip between two of its planets worked out by kelvaro and reported to a file, planet names
// written in the user's character set.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/expected_reports.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

// The game's planet names are code page 437, as the game's own files hold them.
void write_game(const fs::path& dir, const char* third_name = "Wolf 359") {
    // The coordinates are 16 bits wide because the map record stores them so; the byte loop below
    // depends on that width.
    struct Planet {
        const char* name;
        std::int16_t x, y;
    };
    const Planet first[] = {{"Ceti Alpha one", 1337, 2352}, {"Orionis I", 2117, 1269},
                            {third_name, 1847, 1882}};
    std::string xy, nm;
    for (int n = 1; n <= 500; ++n) {
        // Only planets 1 to 3 matter to the trip. The other 497 share one name and position, there
        // to bring the files to their full 500 records.
        Planet p = n <= 3 ? first[n - 1] : Planet{"Elsewhere", 1500, 1500};
        for (std::int16_t v : {p.x, p.y, std::int16_t{0}}) {
            xy.push_back(static_cast<char>(v & 0xFF));
            xy.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
        std::string name = p.name;
        // The count is in code page 437 bytes, one for each letter, and a name longer than 20
        // would make the subtraction wrap.
        nm += name + std::string(20 - name.size(), ' ');
    }
    fs::create_directory(dir);
    std::ofstream(dir / "xyplan.dat", std::ios::binary) << xy;
    std::ofstream(dir / "planet.nm", std::ios::binary) << nm;
}

// kelvaro-mkplanetxy on dir/game, then planet 1 to planet 3 at warp 5 reported to dir/trip.txt.
void report_trip(const fs::path& dir, const Options& options = {}) {
    {
        // The inner block ends the tool's session before the calculator's begins.
        Options tool;
        tool.cwd = dir.string();
        tool.argv = {std::string(KELVARO_BIN_DIR) + "/kelvaro-mkplanetxy", "game"};
        PtySession s(tool);
        auto st = s.wait_exit();
        // A null st means no exit status was obtained, so it is tested before it is read. A failed
        // ASSERT leaves only this helper, which must therefore return void; the calling test still
        // goes on to its own checks.
        ASSERT_TRUE(st && st->exited && st->code == 0) << s.screen_text();
    }
    ASSERT_EQ(fs::file_size(dir / "planetxy.dat"), 12000u);

    // A copy, so the caller's environment settings reach the calculator while the directory is set
    // here. It is the one in which the tool has just left planetxy.dat. The tool itself ran with
    // the default environment.
    Options o = options;
    o.cwd = dir.string();
    PtySession s(o);
    ASSERT_TRUE(shows(s, "XY Distance Calculator")) << s.screen_text();
    for (int i = 0; i < 3; ++i) s.key(Key::down);
    s.key(Key::enter);
    // Each answer is sent only once its question stands at its place on the screen, so no key can
    // go to the wrong question.
    ASSERT_TRUE(s.wait_for_text(5, 20, "Starting Planet Number or X coordinate = "))
        << s.screen_text();
    s.send("1\r");
    ASSERT_TRUE(s.wait_for_text(6, 20, "Ending Planet Number")) << s.screen_text();
    s.send("3\r");
    ASSERT_TRUE(s.wait_for_text(7, 20, "Warp Speed Desired")) << s.screen_text();
    s.send("5\r");
    ASSERT_TRUE(s.wait_for_text(9, 20, "Do you have Gravitonic")) << s.screen_text();
    s.send("y\r");
    ASSERT_TRUE(shows(s, "File.....")) << s.screen_text();
    s.key(Key::down);
    s.key(Key::down);
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(4, 5, "Please enter File Name=")) << s.screen_text();
    s.send("trip.txt\r");
    ASSERT_TRUE(shows(s, "Check Another Distance ?")) << s.screen_text();
    s.key(Key::enter);  // No
    ASSERT_TRUE(shows(s, "XY Distance Calculator")) << s.screen_text();
    s.key(Key::down);
    s.key(Key::down);
    s.key(Key::enter);  // Exit
    auto st = s.wait_exit();
    ASSERT_TRUE(st && st->exited && st->code == 0);
}

TEST(TravelTrip, BetweenTwoPlanetsOfAGameReportedToAFile) {
    const testing::TempDir temp;
    const fs::path& dir = temp.path();
    write_game(dir / "game");
    report_trip(dir);
    EXPECT_EQ(testing::read_file(dir / "trip.txt"), testing::kCetiAlphaToWolfReport);
}

TEST(TravelTrip, APlanetNameReachesTheReportInTheUsersCharacterSet) {
    const struct {
        const char* locale;
        std::string second_line;
    } cases[] = {
        {"C.UTF-8", "W\u00f6lf 359         ( 1847 , 1882 ).\r\n"},
        {"C", "Wolf 359         ( 1847 , 1882 ).\r\n"},  // no such letter in ASCII
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // A fresh directory for each locale: planetxy.dat from the first round would make the tool
        // refuse in the second.
        const testing::TempDir temp;
        const fs::path& dir = temp.path();
        // Byte 0x94 is o with diaeresis in code page 437. The escape ends before "l", which is no
        // hexadecimal digit. Both expected lines have nine spaces after the name although UTF-8
        // needs two bytes for that letter, so the column is padded by characters, not bytes.
        write_game(dir / "game", "W\x94lf 359");
        Options o;
        // LC_ALL overrides the other locale variables, so a setting inherited from the tester's
        // shell cannot decide the outcome.
        o.env = {{"LANG", c.locale}, {"LC_ALL", c.locale}};
        report_trip(dir, o);
        const std::string report = testing::read_file(dir / "trip.txt");
        // The second line starts after the first newline. Without one, npos + 1 wraps to 0 and the
        // piece taken below is empty, which fails the comparison.
        const std::size_t second = report.find('\n') + 1;
        EXPECT_EQ(report.substr(second, report.find('\n', second) + 1 - second), c.second_line);
    }
}

}  // namespace
}  // namespace kelvaro::e2e
