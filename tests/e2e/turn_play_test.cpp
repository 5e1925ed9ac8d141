// The player's turn 61 in the real program: the main screen names it, the calculators start
// from its planets, the reports are those worked out by hand from the planets' values, the
// game directory comes out byte for byte as it went in, and the encoded password's bytes
// appear nowhere the program writes.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/dialogue_steps.hpp"
#include "e2e/program_run.hpp"
#include "e2e/pty_session.hpp"
#include "e2e/turn_game.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;

// Each file's bytes and its modification and change times.
struct FileState {
    std::string bytes;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileState& o) const {
        return bytes == o.bytes && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The directory's own times under ".": a file made in it and removed again changes them.
std::map<std::string, FileState> state_of(const fs::path& dir) {
    std::map<std::string, FileState> files;
    struct stat own {};
    ::stat(dir.c_str(), &own);
    files["."] = {"", own.st_mtim, own.st_ctim};
    for (const auto& entry : fs::directory_iterator(dir)) {
        struct stat st {};
        ::stat(entry.path().c_str(), &st);
        files[entry.path().filename().string()] = {testing::read_file(entry.path()), st.st_mtim, st.st_ctim};
    }
    return files;
}

using TurnPlay = TurnGameTest;

TEST_F(TurnPlay, ReportsOfPlanets133And363AndTheDirectoryUntouched) {
    const auto before = state_of(game);
    PtySession s(options());
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    EXPECT_EQ(s.row_text(4, 17, 25), "Player 7, turn 61, HOST: ") << s.screen_text();
    EXPECT_NE(s.row_text(4, 42, 27).find("/game"), std::string::npos) << s.screen_text();
    EXPECT_FALSE(on_screen(s, "N  O  T  E"));  // a sound turn has nothing to say

    tax_of_planet_133(s);
    report_to_file(s, 3, "tax133.txt");
    decline_another(s);

    open_entry(s, 1);  // the menu reopens on the entry chosen last
    choose_planet(s, 363);
    accept(s, 5, "Defensive Outposts on Planet = 113");
    accept(s, 6, "Starbase Defenses ( -1 for no Star Base) = 10");
    accept(s, 7, "Beam Tech Level On Star Base = 5");
    accept(s, 8, "Fighters on Star Base = 20");
    report_to_file(s, 4, "defence363.txt");
    decline_another(s);
    open_entry(s, 4);  // Exit, below Turn Summary and About
    const auto status = s.wait_exit();
    ASSERT_TRUE(status && status->exited && status->code == 0);

    // 72133 native clans at 5 % under Feudal (factor 1): 7213300 x 5 x 0.00001 = 360.665, so
    // 361 MC; 383 colonist clans are 22 more than the 361 that collect it; at 7 % 504.931, at
    // 10 % 721.33. The colonists' own rate is 0 %. Next turn under HOST's standard settings:
    // the natives' 5 x 5 x 72133 / 5000 = 360.67 -> 361 MC, within the 383 their colonists can
    // collect; the colonists' +6 and the natives' 0 leave both at 100; at 10 % the colonists'
    // 655.4 - 800 would be -1, at 6 % the natives' 358.4 - 510 would be -1.
    EXPECT_EQ(testing::read_file(temp / "tax133.txt"),
              "Planet 133 Virgo Pegasi, turn 61\r\n"
              " The Planet Has The Following :\r\n"
              "  7,213,300 ghipsoidal Natives.\r\n"
              "     38,300 Colonists.\r\n"
              "The Goverment is Fuedal\r\n"
              "Max amount of tax collected @ % 5 is  361 \r\n"
              "You Have     2,200 extra Colonists.\r\n"
              "Max Tax Collected at %5  is  361 \r\n"
              "Max Tax Collected at %7  is  505 \r\n"
              "Max Tax Collected at %10 is  721 \r\n"
              "Colonists pay 0 MC at 0 %\r\n"
              "Next turn by HOST rules: 361 MC (colonists 0 MC, natives 361 MC)\r\n"
              "Happiness next turn: colonists 100 (+0), natives 100 (+0)\r\n"
              "Highest rates that keep happiness from falling: colonists 9 %, natives 5 %\r\n");
    // 113 posts: planet beam tech sqrt(56.5) = 7.5 -> 8 above the base's 5; beams
    // sqrt((113 + 10) x 0.3) = 6.07 -> 6; fighters sqrt(113) + 20 = 30.6 -> 31, 11 of them the
    // planet's; shield 113 + 100 + 10. 24172 clans run 50 + Round(sqrt(24122) = 155.3) posts;
    // HOST's own starbase limits.
    EXPECT_EQ(testing::read_file(temp / "defence363.txt"),
              "Planet 363 Rambo 3, turn 61\r\n"
              "Total Beam Tech Level is = 8 \r\n"
              "Total Number of Defensive Beams = 6 \r\n"
              "Total Number of Fighters = 31  of Which  11  are Regenerated.\r\n"
              "The planet has shield equal to that of a 223 KT ship\r\n"
              "Most defense posts for 24172 clans: 205 (now 113)\r\n"
              "Starbase limits: 200 defense, 60 fighters\r\n");
    EXPECT_TRUE(state_of(game) == before) << "the game directory changed";
}

TEST_F(TurnPlay, WhatTheChecksFoundIsNotedOnceAfterStartUp) {
    testing::patch_le16(game / "pdata7.dat", testing::record_at(testing::kPlanetRecord, 0), 3);
    testing::reseal_unpacked(game);
    PtySession s(options());
    ASSERT_TRUE(shows(s, "N  O  T  E")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, " pdata7.dat: planet 1 is player 3's, left out ")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, "   OK   ")) << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    EXPECT_FALSE(on_screen(s, "N  O  T  E")) << s.screen_text();
    // Not again after About (below Turn Summary).
    open_entry(s, 5);
    ASSERT_TRUE(shows(s, "Press any key to continue")) << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    EXPECT_FALSE(on_screen(s, "N  O  T  E")) << s.screen_text();
}

// Runs its step on leaving the scope, however it is left (a failed assertion included).
class OnLeaving {
public:
    explicit OnLeaving(std::function<void()> step) : step_(std::move(step)) {}
    OnLeaving(const OnLeaving&) = delete;
    OnLeaving& operator=(const OnLeaving&) = delete;
    ~OnLeaving() { step_(); }

private:
    std::function<void()> step_;
};

using Look = std::function<void(const std::string& where, const std::string& text)>;

// Puts an encoded password (and a pending new one) into gen7.dat and the result file's gen
// section, and the signature blocks made from them after the records of each .dat and .dis
// file, but for ship7.dat's, which does not match. Any five bytes in a row of what is private.
std::vector<std::string> plant_private_bytes(const fs::path& game) {
    const std::string password = "XyZzY-PRIVATE-BYTES!";
    const std::string new_password = "NeWpAsS-Qw";
    testing::patch_text(game / "gen7.dat", 108, 20, password);
    testing::patch_le16(game / "gen7.dat", 141, 13);
    testing::patch_text(game / "gen7.dat", 143, 10, new_password);
    std::string dat_signature;
    for (std::size_t i = 0; i < 10; ++i) dat_signature += static_cast<char>(password[10 + i] + static_cast<int>(i) + 1);
    for (const std::string name : {"pdata7", "bdata7", "ship7"}) {
        testing::patch_text(game / (name + ".dat"), fs::file_size(game / (name + ".dat")) - 10, 10,
                            name == "ship7" ? std::string("NOT-A-SIGN") : dat_signature);
        testing::patch_text(game / (name + ".dis"), fs::file_size(game / (name + ".dis")) - 10, 10,
                            password.substr(10));
    }
    testing::reseal_unpacked(game);
    testing::copy_result_file(game, "player7-turn61.rst");
    testing::patch_text(game / "player7.rst", testing::result_section(game / "player7.rst", 6) + 108, 20,
                        password);
    std::vector<std::string> pieces;
    for (const std::string& secret : {password, new_password, dat_signature}) {
        for (std::size_t at = 0; at + 5 <= secret.size(); ++at) pieces.push_back(secret.substr(at, 5));
    }
    return pieces;
}

// A session over every calculator with the privacy scan's look: each screen scanned as it
// comes, whether the text waited for came or not, before the session goes on.
void play_every_calculator(PtySession& s, const Look& look) {
    // Waits for text, then scans the screen as it stands, whether the text came or not.
    const auto reached = [&](std::string_view text, const std::string& where) {
        const bool came = shows(s, text);
        look(where, s.screen_text());
        return came;
    };
    ASSERT_TRUE(reached("N  O  T  E", "the turn's note")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, " ship7.dat: signature does not match (another turn or game?) "))
        << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(reached("Make a selection Please", "main screen")) << s.screen_text();
    tax_of_planet_133(s);
    look("destination menu", s.screen_text());
    s.key(Key::enter);
    ASSERT_TRUE(reached("Press any key", "tax report")) << s.screen_text();
    s.key(Key::enter);
    decline_another(s);

    open_entry(s, 1);
    choose_planet(s, 363);
    for (int row = 5; row <= 8; ++row) {
        ASSERT_TRUE(s.wait_for([&] { return s.cursor_row() == row; })) << s.screen_text();
        s.key(Key::enter);
    }
    report_to_file(s, 4, "defence363.txt");
    decline_another(s);

    open_entry(s, 5);  // round to the first entry
    ASSERT_TRUE(reached("Select Starbase", "starbase list")) << s.screen_text();
    s.key(Key::esc);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    open_entry(s, 6);  // Exit
    ASSERT_TRUE(s.wait_exit());
}

// No screen of a session over every calculator (the note of the signature that does not match
// included), no report, no --help and no message on standard error holds a piece of what is
// private. Each screen is scanned before the session goes on, and every byte the terminal got
// however the session ends, so a leak that brings a box of its own is caught all the same.
TEST_F(TurnPlay, ThePasswordsBytesAppearNowhere) {
    const std::vector<std::string> pieces = plant_private_bytes(game);
    std::vector<std::string> seen;
    const auto look = [&](const std::string& where, const std::string& text) {
        for (const std::string& piece : pieces) {
            EXPECT_EQ(text.find(piece), std::string::npos) << where << " shows '" << piece << "'";
        }
        seen.push_back(where);
    };

    {
        PtySession s(options());
        const OnLeaving scan_everything([&] {
            look("the screen last shown", s.screen_text());
            look("every byte written to the terminal", s.output());
        });
        play_every_calculator(s, look);
    }
    look("defence report", testing::read_file(temp / "defence363.txt"));
    const ProgramRun help = run_program(KELVARO_BINARY, {"--help"});
    look("--help", help.out + help.err);
    const ProgramRun refused = run_program(KELVARO_BINARY, {"--game", game.string(), "--player", "3"});
    EXPECT_EQ(refused.status, 2);
    look("a refusal", refused.out + refused.err);
    const ProgramRun no_terminal = run_program(KELVARO_BINARY, {"--game", game.string()});
    look("a run without a terminal", no_terminal.out + no_terminal.err);
    EXPECT_EQ(seen.size(), 11u);
}

}  // namespace
}  // namespace kelvaro::e2e
