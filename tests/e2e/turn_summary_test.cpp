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
    EXPECT_NE(piped.out.find("\n167 Owen 1717          698     7 Insectoid 113807            2\n"),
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
    ASSERT_TRUE(shows(s, "Lines 28-48 of 48")) << s.screen_text();
    EXPECT_EQ(s.screen_text(),
        "  ┌──────────────────────────────[Turn Summary]───────────────────────────────┐ \n"
        "  │361 Garfield           113     6 -                           -             │ \n"
        "  │363 Rambo 3          24172     7 -                           -             │ \n"
        "  │369 Nothing Planet     140     0 ghipsoidal 37786            3             │ \n"
        "  │379 Kennedy Center     299     8 -                           -             │ \n"
        "  │413 Centouria          601    11 Insectoid 38348             0             │ \n"
        "  │423 Doggle              11     0 -                           -             │ \n"
        "  │426 Bootie              10     0 -                           -             │ \n"
        "  │437 Amascusin           29     0 ghipsoidal 9675             6             │ \n"
        "  │452 Helios              87     3 -                           -             │ \n"
        "  │492 Tyre               156    10 -                           -             │ \n"
        "  │495 Ohular             125     0 Insectoid 181               0             │ \n"
        "  │499 Yukindo            101     0 Siliconoid 11932            5             │ \n"
        "  │    Total            29230                                                 │ \n"
        "  │                                                                           │ \n"
        "  │Starbases (minerals in kt)                                                 │ \n"
        "  │ Id Planet           Tech H/E/B/T Defense Fighters   MC Supplies Neutronium│ \n"
        "  │133 Virgo Pegasi         6/10/5/5      20        0 1639      996       1211│ \n"
        "  │167 Owen 1717             1/1/1/1       0        0 1492     1606          3│ \n"
        "  │336 The Right Planet     10/1/6/6       0        0 1612      750        488│ \n"
        "  │363 Rambo 3               6/6/5/5      10       20 1027     1272        288│ \n"
        "  │369 Nothing Planet       3/10/1/1      10        0 1120      596       1332│ \n"
        "  └───────────────── Lines 28-48 of 48, columns 1-75 of 105 ──────────────────┘ \n"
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
    EXPECT_EQ(s.row_text(22, 3, 77), "│1/1      10        0 1120      596       1332       178      117          8│");
    s.key(Key::esc);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    EXPECT_EQ(s.row_text(18, 23, 12), "Turn Summary");
    EXPECT_EQ(s.attr_at(18, 30), testing::attr::kMenuBar);
}

}  // namespace
}  // namespace kelvaro::e2e
