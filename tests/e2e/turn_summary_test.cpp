// kelvaro --game DIR --summary in a script's hands (a pipe, a file, a full disk, a closed
// descriptor, a locale without code page 437's letters), and "Turn Summary" on the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/dialogue_steps.hpp"
#include "e2e/program_run.hpp"
#include "e2e/pty_session.hpp"
#include "support/attributes.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

class TurnSummaryRun : public ::testing::Test {
protected:
    TurnSummaryRun() {
        fs::create_directory(game);
        testing::copy_standard_game(game);
        testing::copy_unpacked_turn(game);
    }
    // kelvaro with args after "-g game", run by sh with redirections in the working directory.
    ProgramRun shell(const std::string& redirections,
                     const std::vector<std::pair<std::string, std::string>>& env = {}) const {
        return run_program("/bin/sh", {"-c", "\"$0\" -g game -s " + redirections, KELVARO_BINARY},
                           temp.path(), env);
    }

    testing::TempDir temp;
    const fs::path game = temp / "game";
};

TEST_F(TurnSummaryRun, APipeAndAFileGetTheSameLines) {
    const ProgramRun piped = run_program(KELVARO_BINARY, {"-g", "game", "--summary"}, temp.path());
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(piped.out.rfind("Player 7, turn 61, HOST rules, game\n\nPlanets\n", 0), 0u) << piped.out;
    EXPECT_NE(piped.out.find("\n167 Owen 1717          698     7 Insectoid 113807            2    825  100 (+0)           100 (+0)\n"),
              std::string::npos);
    EXPECT_EQ(piped.out.find('\r'), std::string::npos);
    EXPECT_EQ(piped.out.back(), '\n');

    const ProgramRun to_file = shell("> summary.txt");
    EXPECT_EQ(to_file.status, 0);
    EXPECT_EQ(testing::read_file(temp / "summary.txt"), piped.out);
}

TEST_F(TurnSummaryRun, AFullDiskOrAClosedOutputIsStatusOne) {
    const ProgramRun full = shell("> /dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "kelvaro: cannot write to standard output: No space left on device\n");
    const ProgramRun closed = shell(">&-");
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err, "kelvaro: cannot write to standard output: Bad file descriptor\n");
}

TEST_F(TurnSummaryRun, RefusalsAndNotesAsAtStartUp) {
    testing::patch_le16(game / "pdata7.dat", testing::record_at(testing::kPlanetRecord, 0), 3);
    testing::reseal_unpacked(game);
    const ProgramRun noted = run_program(KELVARO_BINARY, {"-g", "game", "-s"}, temp.path());
    EXPECT_EQ(noted.status, 0);
    EXPECT_EQ(noted.err, "note: pdata7.dat: planet 1 is player 3's, left out\n");

    testing::write_file(game / "pdata7.dat", "\x01");
    const ProgramRun refused = run_program(KELVARO_BINARY, {"-g", "game", "-s"}, temp.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err.rfind("kelvaro: ", 0), 0u);
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
}

// Planet 1's name in code page 437 with an escape sequence in it: the letter in the locale's
// set or its plain stand-in, the control byte as its glyph or "?".
TEST_F(TurnSummaryRun, NamesInTheLocalesCharacterSet) {
    testing::patch_text(game / "planet.nm", 0, 20, "K\x84rnten\x1b[2J");
    const ProgramRun utf8 = shell("", {{"LANG", "C.UTF-8"}, {"LC_ALL", "C.UTF-8"}});
    EXPECT_NE(utf8.out.find("\n  1 Kärnten←[2J"), std::string::npos) << utf8.out;
    const ProgramRun ascii = shell("", {{"LANG", "C"}, {"LC_ALL", "C"}});
    EXPECT_NE(ascii.out.find("\n  1 Karnten?[2J"), std::string::npos) << ascii.out;
    EXPECT_EQ(ascii.out.find('\x1b'), std::string::npos);
}

// The start-up note names the directory in the same set on standard error: a game without a
// configuration in "Kärnten" reads so in UTF-8 and as "Karnten" in ASCII, no byte of code page
// 437 or a "?" for a letter.
TEST_F(TurnSummaryRun, TheNotesDirectoryInTheLocalesCharacterSet) {
    fs::remove(game / "hconfig.hst");
    fs::rename(game, temp / "K\u00e4rnten");
    const std::string note = ": the standard HOST settings are used\n";
    const auto run = [&](const char* locale) {
        return run_program(KELVARO_BINARY, {"-g", "K\u00e4rnten", "-s"}, temp.path(),
                           {{"LANG", locale}, {"LC_ALL", locale}});
    };
    const ProgramRun utf8 = run("C.UTF-8");
    EXPECT_EQ(utf8.status, 0);
    EXPECT_NE(utf8.err.find("/K\u00e4rnten" + note), std::string::npos) << utf8.err;
    EXPECT_EQ(utf8.out.rfind("Player 7, turn 61, HOST rules, K\u00e4rnten\n", 0), 0u) << utf8.out;
    const ProgramRun ascii = run("C");
    EXPECT_NE(ascii.err.find("/Karnten" + note), std::string::npos) << ascii.err;
}

// The summary's window from the main menu, scrolled to its last page and then to its right edge;
// Esc goes back to the menu on "Turn Summary".
TEST_F(TurnSummaryRun, OnTheScreenScrolledToItsEnd) {
    Options o;
    o.cwd = temp.path().string();
    o.argv = {KELVARO_BINARY, "-g", "game"};
    PtySession s(o);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    open_entry(s, 4);
    ASSERT_TRUE(shows(s, "[Turn Summary]")) << s.screen_text();
    s.key(Key::end);
    ASSERT_TRUE(shows(s, "Lines 68-88 of 88")) << s.screen_text();
    EXPECT_EQ(s.screen_text(),
        "  ┌──────────────────────────────[Turn Summary]───────────────────────────────┐ \n"
        "  │194 C.C.S.S. Gnab Gib    EMERALD CLASS BATTLECRUISER    (1545, 2318)    7  │ \n"
        "  │198 C.C.S.S. Intrepid    NEUTRONIC FUEL CARRIER         (1233, 2326)    9  │ \n"
        "  │207 C.C.S.S. Horizon     SMALL DEEP SPACE FREIGHTER     (1265, 2334)    6  │ \n"
        "  │216 C.C.S.S. Desert II   EMERALD CLASS BATTLECRUISER    (1044, 2491)    9  │ \n"
        "  │217 C.C.S.S. Lexington   RUBY CLASS LIGHT CRUISER       (1186, 2647)    0  │ \n"
        "  │234 C.C.S.S. Phoenix     MEDIUM DEEP SPACE FREIGHTER    (1040, 2742)    9  │ \n"
        "  │237 C.C.S.S. Lantree     LARGE DEEP SPACE FREIGHTER     (1300, 2473)    6  │ \n"
        "  │245 C.C.S.S. Farragut    MEDIUM DEEP SPACE FREIGHTER    (1059, 2483)    9  │ \n"
        "  │259 C.C.S.S. Roadrunner  SMALL DEEP SPACE FREIGHTER     (1356, 2818)    9  │ \n"
        "  │263 C.C.S.S. Jenolan     RUBY CLASS LIGHT CRUISER       (1139, 2542)    9  │ \n"
        "  │267 C.C.S.S. Orinoco     MEDIUM DEEP SPACE FREIGHTER    (1636, 2432)    9  │ \n"
        "  │274 C.C.S.S. Saratoga    EMERALD CLASS BATTLECRUISER    (1186, 2647)    6  │ \n"
        "  │303 C.C.S.S. Al Bundy    RUBY CLASS LIGHT CRUISER       (1251, 2510)    9  │ \n"
        "  │335 C.C.S.S. Carrier III NEUTRONIC FUEL CARRIER         (1186, 2647)    9  │ \n"
        "  │336 C.C.S.S. Voyager     RUBY CLASS LIGHT CRUISER       (1186, 2647)    9  │ \n"
        "  │348 EMERALD CLASS BATTLE EMERALD CLASS BATTLECRUISER    (1449, 2329)    0  │ \n"
        "  │352 C.C.S.S. Descent     EMERALD CLASS BATTLECRUISER    (1480, 2346)    6  │ \n"
        "  │356 C.C.S.S. Yosemite    RUBY CLASS LIGHT CRUISER       (1243, 2788)    9  │ \n"
        "  │390 C.C.S.S. Idaho       RUBY CLASS LIGHT CRUISER       (1186, 2647)    9  │ \n"
        "  │406 C.C.S.S. Pasteur     LARGE DEEP SPACE FREIGHTER     (1195, 2555)    7  │ \n"
        "  │415 C.C.S.S. Tritanic    EMERALD CLASS BATTLECRUISER    (1556, 2533)    9  │ \n"
        "  └───────────────── Lines 68-88 of 88, columns 1-75 of 105 ──────────────────┘ \n"
        "                                                                                \n"
        "         ☼  Arrows PgUp PgDn Home End: move  P: print  Esc: back  ☼             \n");
    // The window and its frame in the form's colours, its shadow on the left and below.
    for (int r = 1; r <= 24; ++r) {
        for (int c = 1; c <= 80; ++c) {
            const bool window = r <= 23 && c >= 3 && c <= 79;
            const bool shadow = (r >= 2 && c <= 2) || (r == 24 && c <= 78);
            const int expected = window   ? testing::attr::kWindow
                                 : shadow ? testing::attr::kShadow
                                          : testing::attr::kBackdrop;
            ASSERT_EQ(s.attr_at(r, c), expected) << r << "," << c;
        }
    }
    for (int k = 0; k < 3; ++k) s.key(Key::right);
    ASSERT_TRUE(shows(s, "columns 31-105 of 105")) << s.screen_text();
    EXPECT_EQ(s.row_text(22, 3, 77), "│LD CLASS BATTLECRUISER    (1556, 2533)    9     418 arrives turn 62        │");
    s.key(Key::esc);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    EXPECT_EQ(s.row_text(18, 23, 12), "Turn Summary");
    EXPECT_EQ(s.attr_at(18, 30), testing::attr::kMenuBar);
}

// A game without a turn keeps the menu of the program without a game, row for row.
TEST_F(TurnSummaryRun, WithoutATurnTheMenuHasNoSummary) {
    const fs::path plain = temp / "plain";
    fs::create_directory(plain);
    testing::copy_standard_game(plain);
    const auto menu_rows = [&](std::vector<std::string> argv) {
        Options o;
        o.cwd = temp.path().string();
        o.argv = std::move(argv);
        PtySession s(o);
        EXPECT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
        std::string rows;
        for (int r = 11; r <= 21; ++r) rows += s.row_text(r, 20, 34) + "\n";
        return rows;
    };
    const std::string without_game = menu_rows({KELVARO_BINARY});
    EXPECT_EQ(menu_rows({KELVARO_BINARY, "-g", "plain"}), without_game);
    EXPECT_EQ(without_game.find("Turn Summary"), std::string::npos);
    EXPECT_NE(menu_rows({KELVARO_BINARY, "-g", "game"}).find("│Turn Summary                │"), std::string::npos);
}

// P in the window: "PRINT TO...." without "Screen...", and the file gets the lines --summary
// prints, each ended with CR LF as every report file's; then the window again.
TEST_F(TurnSummaryRun, PrintedToAFileFromTheWindow) {
    Options o;
    o.cwd = temp.path().string();
    o.argv = {KELVARO_BINARY, "-g", "game"};
    PtySession s(o);
    open_entry(s, 4);
    ASSERT_TRUE(shows(s, "[Turn Summary]")) << s.screen_text();
    s.send("p");
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
    EXPECT_FALSE(on_screen(s, "Screen..."));
    s.key(Key::down);
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(3, 5, "Please enter File Name=")) << s.screen_text();
    s.send("summary.txt\r");
    ASSERT_TRUE(shows(s, "[Turn Summary]")) << s.screen_text();
    std::string expected;
    const std::string printed = run_program(KELVARO_BINARY, {"-g", "game", "-s"}, temp.path()).out;
    for (const char c : printed) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(testing::read_file(temp / "summary.txt"), expected);
    s.key(Key::esc);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
}

}  // namespace
}  // namespace kelvaro::e2e
