#include "travel/travel_calculator.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "game/star_map.hpp"
#include "platform/machine.hpp"
#include "support/attributes.hpp"
#include "support/expected_reports.hpp"
#include "support/ordinary_user.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/stand_in_lp.hpp"
#include "support/standard_game.hpp"
#include "travel/travel_fixtures.hpp"

namespace kelvaro::travel {
namespace {

using kelvaro::testing::attr_at;
using kelvaro::testing::picture;
using kelvaro::testing::row_text;
using kelvaro::testing::row_trimmed;
using kelvaro::testing::screen_dump;
using platform::scripted::ScriptExhausted;
namespace scan = platform::scan;
using namespace kelvaro::travel::testing;

class TravelCalculator : public kelvaro::testing::ScriptedTest {
protected:
    TempDir dir;
    InDirectory here{dir.path()};

    // The destination menu's File entry, then the file's name.
    void to_file(const std::string& name) {
        script.extended(scan::kDown).extended(scan::kDown).type("\r").type(name + "\r");
    }

    // One pass with these typed answers reported to a file, then No; the file's text.
    std::string report_of(const std::string& answers) {
        script.type(answers);
        to_file("trip.txt");
        script.type("\r");
        travel_calculator();
        return read_file(dir / "trip.txt");
    }

    // The text of row from column 20 to the end of the question window.
    std::string answer_row(int row) {
        return row_trimmed(row, 20, 46);
    }
};

TEST_F(TravelCalculator, AsksEachQuestionOnItsRowUntilTheAnswerIsInRange) {
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    script.type("0\r500.6\r999.5\r3001\r1000\r");  // the starting point: an X coordinate
    script.type("999\r3001\r1500.5\r");              // its Y
    script.type("0.4\r-2\r2\r");                     // the ending point: planet 2
    script.type("0\r9.5\r9\r");                      // the warp
    EXPECT_THROW(travel_calculator(), ScriptExhausted);

    EXPECT_NE(row_trimmed(25).find("Kelvaro Travel Calc. v3.31 BY ZARHOLM"), std::string::npos);
    EXPECT_NE(row_text(4, 19, 47).find("Distance INFO ..."), std::string::npos) << screen_dump();
    EXPECT_EQ(answer_row(5), "Starting Planet Number or X coordinate = 1000");
    EXPECT_EQ(answer_row(6), "Enter Starting Y coordinate = 1500.5");
    EXPECT_EQ(answer_row(7), "Ending Planet Number or X coordinate = 2");
    EXPECT_EQ(answer_row(8), "Warp Speed Desired        = 9");
    EXPECT_EQ(answer_row(9), "");
    EXPECT_EQ(answer_row(10), "Do you have Gravitonic Accelerators? (y/n)");
    EXPECT_EQ(attr_at(5, 20), kelvaro::testing::attr::kWindow);
    EXPECT_EQ(attr_at(1, 1), kelvaro::testing::attr::kBackdrop);  // the screen cleared first
    EXPECT_EQ(platform::screen().cursor_row(), 10);
    EXPECT_EQ(platform::screen().cursor_col(), 63);
}

TEST_F(TravelCalculator, AnEndingXHasItsYAskedOnTheNextRow) {
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    script.type("1\r");                   // the starting point: planet 1, one row
    script.type("1000\r");                // the ending point: an X coordinate
    script.type("999\r30011\r2000\r");    // its Y, asked again until in range
    script.type("5\r");
    EXPECT_THROW(travel_calculator(), ScriptExhausted);

    EXPECT_EQ(answer_row(5), "Starting Planet Number or X coordinate = 1") << screen_dump();
    EXPECT_EQ(answer_row(6), "Ending Planet Number or X coordinate = 1000");
    EXPECT_EQ(answer_row(7), "Enter ending Y coordinate = 2000");
    EXPECT_EQ(answer_row(8), "Warp Speed Desired        = 5");
    EXPECT_EQ(answer_row(10), "Do you have Gravitonic Accelerators? (y/n)");
}

TEST_F(TravelCalculator, TheRangesIncludeTheirEnds) {
    // 3000 is still an X coordinate, 1000 and 3000 are Y coordinates, and 500 is a planet
    // number; 0.5 rounds to record 0, which does not exist, and is asked for again.
    std::vector<Planet> planets(500, Planet{"Far Out", 1100, 1200});
    write_planet_file(dir / "planetxy.dat", planets);
    std::string report = report_of("3000\r3000\r0.5\r500\r9\rn\r");
    EXPECT_EQ(report.substr(0, report.find("Time Needed")),
              "Time to travel between                  ( 3000 , 3000 ) and \r\n"
              "Far Out          ( 1100 , 1200 ).\r\n");
    report = report_of("1000\r1000\r2999.5\r3000\r9\rn\r");
    EXPECT_EQ(report.substr(0, report.find("Time Needed")),
              "Time to travel between                  ( 1000 , 1000 ) and \r\n"
              "                 ( 2999.5 , 3000 ).\r\n");
}

TEST_F(TravelCalculator, APlanetNumberTheMapDoesNotHoldIsAskedAgain) {
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    const std::string report = report_of("4\r500\r3\r1\r5\rn\r");
    EXPECT_EQ(report.substr(0, report.find("Time Needed")),
              "Time to travel between Wolf 359         ( 1847 , 1882 ) and \r\n"
              "Ceti Alpha one   ( 1337 , 2352 ).\r\n");
}

TEST_F(TravelCalculator, PlanetsFromAGamesMapWithoutAnyPlanetFile) {
    std::vector<std::filesystem::path> files_read;
    const game::StarMap map = game::read_star_map(kelvaro::testing::standard_game_dir(), files_read);
    script.type("1\r2\r9\rn\r");
    to_file("trip.txt");
    script.type("\r");
    travel_calculator(&map);
    const std::string report = read_file(dir / "trip.txt");
    EXPECT_EQ(report.substr(0, report.find("Time Needed")),
              "Time to travel between Ceti Alpha one   ( 1337 , 2352 ) and \r\n"
              "Orionis I        ( 2117 , 1269 ).\r\n");
    EXPECT_NE(report.find("Distance Travelled = 1335 Light Years."), std::string::npos) << report;
    EXPECT_FALSE(fs::exists(dir / "planetxy.dat"));
}

// Esc on an empty answer, at any of the questions, goes back to the main menu with nothing
// reported.
TEST_F(TravelCalculator, EscOnAnEmptyAnswerLeavesThePass) {
    std::vector<std::filesystem::path> files_read;
    const game::StarMap map = game::read_star_map(kelvaro::testing::standard_game_dir(), files_read);
    for (const char* keys : {"\x1b", "1\r\x1b", "1\r2\r9\r\x1b", "1500\r\x1b"}) {
        SCOPED_TRACE(keys);
        script.type(keys);
        travel_calculator(&map);
        EXPECT_EQ(script.pending(), 0u);
        EXPECT_EQ(kelvaro::testing::attr_at(12, 40), kelvaro::testing::attr::kPlainScreen);
    }
}

TEST_F(TravelCalculator, WritesTheReportToAFile) {
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    std::string report = report_of("1\r3\r5\r  y  \r");
    EXPECT_EQ(report, kelvaro::testing::kCetiAlphaToWolfReport);
    // Back at the main menu in bright white on black.
    EXPECT_EQ(attr_at(12, 40), kelvaro::testing::attr::kPlainScreen);
    EXPECT_EQ(row_trimmed(12), "");
}

// The map it reads stays a map: a report over it (under its own name or a link) is refused
// with the error alert, and the next planet looked up is still a planet.
TEST_F(TravelCalculator, DoesNotWriteAReportOverThePlanetFileItReads) {
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    fs::create_symlink("planetxy.dat", dir / "map-link");
    const std::string map = read_file(dir / "planetxy.dat");
    for (const char* name : {"planetxy.dat", "map-link"}) {
        script.type("1\r3\r5\ry\r");
        to_file(name);
        EXPECT_THROW(travel_calculator(), ScriptExhausted);
        const std::string screen = screen_dump();
        EXPECT_NE(screen.find("E  R  R  O  R"), std::string::npos) << screen;
        EXPECT_NE(screen.find("The program is reading this file"), std::string::npos) << screen;
        EXPECT_EQ(read_file(dir / "planetxy.dat"), map) << name;
    }
}

TEST_F(TravelCalculator, OnlyYOrCapitalYMeansAccelerators) {
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    const std::pair<std::string, std::string> cases[] = {
        {"y", "13.87083 "}, {" Y ", "13.87083 "}, {"yes", "27.74166 "},
        {"Yes", "27.74166 "}, {"", "27.74166 "},  {"n", "27.74166 "},
    };
    for (const auto& [typed, theory] : cases) {
        std::string report = report_of("1\r3\r5\r" + typed + "\r");
        EXPECT_NE(report.find("Time Needed (in Theory)= " + theory), std::string::npos)
            << "'" << typed << "'\n"
            << report;
    }
}

// Without a planet file the calculator says once what planet numbers need, makes no file,
// and takes typed coordinates; a planet number is asked for again.
TEST_F(TravelCalculator, WithoutAPlanetFileSaysSoOnceAndTakesCoordinates) {
    EXPECT_THROW(travel_calculator(), ScriptExhausted);
    const std::string screen = screen_dump();
    EXPECT_NE(screen.find("N  O  T  E"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Planet numbers need the planet file planetxy.dat"), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("kelvaro-mkplanetxy GAME_DIR"), std::string::npos) << screen;
    EXPECT_NE(screen.find("kelvaro --game DIR"), std::string::npos) << screen;

    script.type("\r");  // OK
    script.type("7\r1030\r1040\r1000\r1000\r1\rn\r");
    to_file("a.txt");
    script.type("y\r");  // another pass, with no second note
    script.type("2\r");  // asked again
    EXPECT_THROW(travel_calculator(), ScriptExhausted);
    EXPECT_EQ(answer_row(5), "Starting Planet Number or X coordinate =");
    EXPECT_EQ(screen_dump().find("N  O  T  E"), std::string::npos) << screen_dump();
    EXPECT_EQ(read_file(dir / "a.txt").substr(0, read_file(dir / "a.txt").find("Time Needed")),
              "Time to travel between                  ( 1030 , 1040 ) and \r\n"
              "                 ( 1000 , 1000 ).\r\n");
    EXPECT_FALSE(fs::exists(dir / "planetxy.dat"));

    // Menu goes back to the main menu.
    script.type("m\r");
    travel_calculator();
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_EQ(attr_at(12, 40), kelvaro::testing::attr::kPlainScreen);
    EXPECT_FALSE(fs::exists(dir / "planetxy.dat"));
}

TEST_F(TravelCalculator, ShowsTheReportOnTheScreenAndPauses) {
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    script.type("1000\r1000\r1030\r1040\r5\rn\r");
    script.type("\r");  // Screen...
    EXPECT_THROW(travel_calculator(), ScriptExhausted);

    EXPECT_EQ(picture(2, 4, 63, 20),
              "┌────────────────────[Distances & Times]──────────────────────┐\n"
              "│Time to travel between                  ( 1000 , 1000 ) and  │\n"
              "│                                        ( 1030 , 1040 ).     │\n"
              "│                                                             │\n"
              "│Time Needed (in Theory)= 2                                   │\n"
              "│Time Needed (Actually)= 2                                    │\n"
              "│Distance Travelled = 50 Light Years.                         │\n"
              "│                                                             │\n"
              "│At Warp 1 , The Time Needed is = 50                          │\n"
              "│At Warp 2 , The Time Needed is = 13                          │\n"
              "│At Warp 3 , The Time Needed is = 6                           │\n"
              "│At Warp 4 , The Time Needed is = 4                           │\n"
              "│At Warp 5 , The Time Needed is = 2                           │\n"
              "│At Warp 6 , The Time Needed is = 2                           │\n"
              "│At Warp 7 , The Time Needed is = 2                           │\n"
              "│At Warp 8 , The Time Needed is = 1                           │\n"
              "│At Warp 9 , The Time Needed is = 1                           │\n"
              "│                                                             │\n"
              "│Press any key to continue...                                 │\n"
              "└─────────────────────────────────────────────────────────────┘\n")
        << screen_dump();
}

TEST_F(TravelCalculator, GoesOnWhileTheAnswerIsYesRememberingChoices) {
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    script.type("1\r2\r1\rn\r");
    to_file("a.txt");
    script.type("y\r");  // Yes
    script.type("2\r3\r1\rn\r");
    script.type("\rb.txt\r");  // the menu opens on File this time
    script.type("\r");         // and the question on Yes: a third pass
    EXPECT_THROW(travel_calculator(), ScriptExhausted);

    EXPECT_EQ(answer_row(5), "Starting Planet Number or X coordinate =");
    EXPECT_EQ(read_file(dir / "a.txt").substr(0, 40), "Time to travel between Ceti Alpha one   ");
    EXPECT_EQ(read_file(dir / "b.txt").substr(0, 40), "Time to travel between Orionis I        ");
}

TEST_F(TravelCalculator, ReportsAPlanetFileItCannotOpenAndReturns) {
    fs::create_directory(dir / "planetxy.dat");
    EXPECT_THROW(travel_calculator(), ScriptExhausted);
    std::string screen = screen_dump();
    EXPECT_NE(screen.find("Cannot open planetxy.dat"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Is a directory"), std::string::npos) << screen;

    script.type("r\r");  // Retry: still a directory, so the box again; then Menu
    script.type("\r");
    travel_calculator();
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_EQ(row_trimmed(12), "");
    EXPECT_EQ(attr_at(12, 40), kelvaro::testing::attr::kPlainScreen);
}

// A planet file that is there but may not be read is a fault to put right, not a missing file:
// the alert with Retry, never the note for a directory without one. Root reads any file, so
// the calculator runs as an ordinary user.
TEST_F(TravelCalculator, APlanetFileThatMayNotBeReadGivesTheRetryAlert) {
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    fs::permissions(dir / "planetxy.dat", fs::perms::none);
    fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
    const std::string shown = kelvaro::testing::as_ordinary_user([] {
        try {
            travel_calculator();
        } catch (const ScriptExhausted&) {
        }
        const std::string screen = screen_dump();
        std::string found;
        for (const char* text :
             {"Cannot open planetxy.dat", "Permission denied", "Retry", "N  O  T  E"}) {
            if (screen.find(text) != std::string::npos) found += std::string(text) + ";";
        }
        return found;
    });
    EXPECT_EQ(shown, "Cannot open planetxy.dat;Permission denied;Retry;");
}

// The character set of the C library's locale for one scope, as the program takes it from the
// user's environment.
class ScopedCharacterSet {
public:
    explicit ScopedCharacterSet(const char* locale) : saved_(std::setlocale(LC_CTYPE, nullptr)) {
        set_ = std::setlocale(LC_CTYPE, locale) != nullptr;
    }
    ~ScopedCharacterSet() { std::setlocale(LC_CTYPE, saved_.c_str()); }
    bool set() const { return set_; }

private:
    std::string saved_;
    bool set_ = false;
};

TEST_F(TravelCalculator, PlanetNamesReachFilesAndThePrinterInTheUsersCharacterSet) {
    // "Königsberg" as the game's planet file holds it, in code page 437.
    write_planet_file(dir / "planetxy.dat", {{"K\x94nigsberg", 1337, 2352}, {"Orionis I", 2117, 1269}});
    kelvaro::testing::StandInLp lp("cat >\"${0%/*}/job\"");
    const struct {
        const char* locale;
        std::string first_line;
    } cases[] = {
        {"C.UTF-8", "Time to travel between K\u00f6nigsberg       ( 1337 , 2352 ) and \r\n"},
        {"C", "Time to travel between Konigsberg       ( 1337 , 2352 ) and \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ScopedCharacterSet charset(c.locale);
        if (!charset.set()) {
            ADD_FAILURE() << "no locale " << c.locale;
            continue;
        }
        std::string report = report_of("1\r2\r5\rn\r");
        EXPECT_EQ(report.substr(0, report.find('\n') + 1), c.first_line);

        script.type("1\r2\r5\rn\r").extended(scan::kDown).type("\r");  // Printer..
        script.type("\r");
        travel_calculator();
        EXPECT_EQ(lp.file("job"), report);
    }
}

}  // namespace
}  // namespace kelvaro::travel
