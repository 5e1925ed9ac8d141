// Names from a game's files that hold control bytes (a terminal's title or clear-screen
// sequence, a form feed, a backspace, DEL, a bare line end) reach a report file and a print job
// as text only: each control byte as the glyph the screen shows for it in a UTF-8 locale, as "?"
// in a locale without such characters, and CR LF the only line end.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/stand_in_lp.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

// A name planted in a file that carries names: where its field lies, and how the report shows
// it in each locale.
struct HostileName {
    const char* file;
    std::size_t offset;
    std::size_t width;
    std::string_view bytes;
    std::string_view in_utf8;
    std::string_view in_ascii;
};

// The Nova Class Super-Dreadnought's hull, engine (Hyper Drive 8), beam (Heavy Phaser) and
// torpedo (Mark 8 Photon) in the standard ship list.
const HostileName kShipNames[] = {
    {"hullspec.dat", testing::hull_field(20, 0), 30, "NOVA\x1b]0;owned\x07\x1b[2J",
     "NOVA←]0;owned•←[2J", "NOVA?]0;owned??[2J"},
    {"engspec.dat", 7 * 66, 20, "Hyper\x0c\x08\x7f" "Drive", "Hyper♀◘⌂Drive", "Hyper???Drive"},
    {"beamspec.dat", 9 * 36, 20, "Heavy\nPhaser", "Heavy◙Phaser", "Heavy?Phaser"},
    {"torpspec.dat", 9 * 38, 20, "Mark\x1b[2J\r8", "Mark←[2J♪8", "Mark?[2J?8"},
};

// Planets 1 and 2 of a map, in planet.nm or in a planet file's records.
const HostileName kPlanetNames[] = {
    {"planet.nm", 0, 20, "Ceti\x1b]0;x\x07\x0c", "Ceti←]0;x•♀", "Ceti?]0;x??"},
    {"planet.nm", 20, 20, "Orion\nI\x08\x7f", "Orion◙I◘⌂", "Orion?I??"},
};

enum class Destination { file, printer };
enum class Locale { utf8, ascii };

struct Case {
    Destination destination;
    Locale locale;
};

const Case kCases[] = {
    {Destination::file, Locale::utf8},
    {Destination::printer, Locale::utf8},
    {Destination::file, Locale::ascii},
    {Destination::printer, Locale::ascii},
};

std::string describe(const Case& c) {
    return std::string(c.destination == Destination::file ? "file" : "printer") + " in " +
           (c.locale == Locale::utf8 ? "UTF-8" : "ASCII");
}

void plant(const fs::path& dir, const HostileName& name) {
    testing::patch_text(dir / name.file, name.offset, name.width, name.bytes);
}

// The planet file for planets 1 and 2 with the hostile names, the rest of its 500 elsewhere.
void write_planet_file(const fs::path& file) {
    std::string bytes;
    for (int n = 1; n <= 500; ++n) {
        std::string name = n <= 2 ? std::string(kPlanetNames[n - 1].bytes) : "Elsewhere";
        name.resize(20, ' ');
        bytes += name;
        const std::int16_t xy[] = {static_cast<std::int16_t>(1000 + n),
                                   static_cast<std::int16_t>(2000 + n)};
        for (std::int16_t v : xy) {
            bytes.push_back(static_cast<char>(v & 0xFF));
            bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

Options session_options(const fs::path& cwd, Locale locale, std::vector<std::string> argv) {
    Options o;
    o.cwd = cwd.string();
    o.argv = std::move(argv);
    if (locale == Locale::ascii) o.env = {{"LANG", "C"}, {"LC_ALL", "C"}};
    return o;
}

// From the destination menu: the printer (the menu's second item) or report.txt.
void send_report(PtySession& s, Destination destination, int file_name_row) {
    if (destination == Destination::file) {
        report_to_file(s, file_name_row, "report.txt");
        return;
    }
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
    s.key(Key::down);
    s.key(Key::enter);
}

// What the report said: the file, or the job the stand-in lp was given.
std::string report_of(const fs::path& cwd, Destination destination, const testing::StandInLp& lp) {
    if (destination == Destination::file) return testing::read_file(cwd / "report.txt");
    return lp.file("job");
}

// Text only: no control byte but the CR LF that ends each line, and the last line ended.
void expect_text_only(const std::string& report) {
    ASSERT_FALSE(report.empty());
    for (std::size_t i = 0; i < report.size(); ++i) {
        const auto c = static_cast<unsigned char>(report[i]);
        if (c == '\r' && i + 1 < report.size() && report[i + 1] == '\n') {
            ++i;
            continue;
        }
        ASSERT_FALSE(c < 0x20 || c == 0x7f) << "byte " << int(c) << " at " << i << " of\n" << report;
    }
    EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
}

void expect_names(const std::string& report, std::span<const HostileName> names, Locale locale) {
    expect_text_only(report);
    for (const HostileName& name : names) {
        const std::string_view shown = locale == Locale::utf8 ? name.in_utf8 : name.in_ascii;
        EXPECT_NE(report.find(shown), std::string::npos) << name.file << ": " << shown << " in\n"
                                                         << report;
    }
}

TEST(HostileNames, ShipListNamesReachReportsAsTextOnly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(describe(c));
        const testing::TempDir temp;
        const testing::StandInLp lp("cat >\"${0%/*}/job\"");
        const fs::path game = temp / "game";
        fs::create_directory(game);
        testing::copy_standard_game(game);
        for (const HostileName& name : kShipNames) plant(game, name);
        PtySession s(session_options(temp.path(), c.locale, {KELVARO_BINARY, "--game", "game"}));

        ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
        s.key(Key::enter);
        ASSERT_TRUE(shows(s, "Select Race ...")) << s.screen_text();
        s.key(Key::enter);
        ASSERT_TRUE(shows(s, "Select Ship")) << s.screen_text();
        nova_from_the_hull_list(s);
        send_report(s, c.destination, 3);
        ASSERT_TRUE(shows(s, "Check Another Ship ?")) << s.screen_text();
        s.key(Key::enter);
        ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();

        expect_names(report_of(temp.path(), c.destination, lp), kShipNames, c.locale);
    }
}

// The same two planets from a game's planet.nm and from a planet file.
TEST(HostileNames, PlanetNamesReachReportsAsTextOnly) {
    for (const bool from_game : {true, false}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(describe(c) + (from_game ? ", planet.nm" : ", planetxy.dat"));
            const testing::TempDir temp;
            const testing::StandInLp lp("cat >\"${0%/*}/job\"");
            std::vector<std::string> argv{KELVARO_BINARY};
            if (from_game) {
                const fs::path game = temp / "game";
                fs::create_directory(game);
                testing::copy_standard_game(game);
                for (const HostileName& name : kPlanetNames) plant(game, name);
                argv = {KELVARO_BINARY, "--game", "game"};
            } else {
                write_planet_file(temp / "planetxy.dat");
            }
            PtySession s(session_options(temp.path(), c.locale, argv));

            open_entry(s, 3);
            answer(s, 5, "Starting Planet Number or X coordinate = ", "1");
            answer(s, 6, "Ending Planet Number or X coordinate = ", "2");
            answer(s, 7, "Warp Speed Desired", "9");
            answer(s, 9, "Do you have Gravitonic", "n");
            send_report(s, c.destination, 4);
            ASSERT_TRUE(shows(s, "Check Another Distance ?")) << s.screen_text();
            s.key(Key::enter);
            ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();

            expect_names(report_of(temp.path(), c.destination, lp), kPlanetNames, c.locale);
        }
    }
}

}  // namespace
}  // namespace kelvaro::e2e
