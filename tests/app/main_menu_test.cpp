#include "app/program.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/attributes.hpp"
#include "support/keys.hpp"
#include "support/main_screen_colours.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"
#include "app/game_session.hpp"

namespace kelvaro::app {
namespace {

using platform::Key;
using namespace testing::keys;
using testing::attr_at;
using testing::char_at;
using testing::main_screen_attr;
using testing::picture;
using testing::row_text;

// The two blank columns at the left and the blank row at the bottom are where the window's shadow
// falls: the picture starts at column 11, the frame at 11 + 2 = 13.
const char* const kTitleWindow =
    "  ┌─────────────────────────────────────────────────────────┐\n"
    "  │               Kelvaro for VGA Planets v3.x              │\n"
    "  │   Ship costs, planet taxes, defense and travel times.   │\n"
    "  └─────────────────────────────────────────────────────────┘\n"
    "                                                             \n";

const char* const kMenuBox =
    "  ╒════════════════════════════╕\n"
    "  │ Make a selection Please ...│\n"
    "  │════════════════════════════│\n"
    "  │Starship Builder Utility    │\n"
    "  │Planetary Tax Utility       │\n"
    "  │Planetary Defense Utility   │\n"
    "  │XY Distance Calculator      │\n"
    "  │About Kelvaro               │\n"
    "  │Exit                        │\n"
    "  ╘════════════════════════════╛\n"
    "                                \n";

class MainMenu : public testing::ScriptedTest {
protected:
    // Runs the program until it waits for more input than the script holds.
    void run_until_waiting() { EXPECT_THROW(run_program(), platform::scripted::ScriptExhausted); }

    // highlighted counts the menu items from 1, so 5 is About Kelvaro. The pictures cover the two
    // windows; the loop checks the colour of every cell and that outside the frames there are only
    // spaces.
    void expect_main_screen(int highlighted) {
        EXPECT_EQ(picture(2, 11, 61, 5), kTitleWindow);
        EXPECT_EQ(picture(11, 20, 32, 11), kMenuBox);
        for (int r = 1; r <= platform::kRows; ++r) {
            for (int c = 1; c <= platform::kCols; ++c) {
                ASSERT_EQ(attr_at(r, c), main_screen_attr(r, c, highlighted)) << r << "," << c;
                // Frames without their shadows: columns 13 to 71 are 59 cells, the picture's 61
                // less the two blanks.
                const bool drawn = (r >= 2 && r <= 5 && c >= 13 && c <= 71) ||
                                   (r >= 11 && r <= 20 && c >= 22 && c <= 51);
                if (!drawn) {
                    ASSERT_EQ(char_at(r, c), ' ') << r << "," << c;
                }
            }
        }
    }
};

TEST_F(MainMenu, MainScreenCellByCell) {
    run_until_waiting();
    expect_main_screen(1);
    EXPECT_EQ(row_text(3, 29, 28), "Kelvaro for VGA Planets v3.x");
    EXPECT_EQ(char_at(4, 17), 'S');
}

TEST_F(MainMenu, MenuReopensOnTheLastChoiceAfterAbout) {
    // Up from the first item wraps round to Exit, the sixth; a second Up reaches the fifth.
    script.key(kUp).key(kUp).type("\r");  // About Kelvaro
    script.type("x");                     // leaves the About screen
    run_until_waiting();
    EXPECT_EQ(script.pending(), 0u);
    expect_main_screen(5);
}

TEST_F(MainMenu, ExitLeavesAClearedScreenInBrightWhiteOnBlack) {
    script.key(kUp).type("\r");
    run_program();
    for (int r = 1; r <= platform::kRows; ++r) {
        for (int c = 1; c <= platform::kCols; ++c) {
            ASSERT_EQ(char_at(r, c), ' ');
            ASSERT_EQ(attr_at(r, c), testing::attr::kPlainScreen);
        }
    }
    EXPECT_EQ(platform::screen().print_attr(), testing::attr::kPlainScreen);
}

// Marks the screen the first time the program waits, to see what a later step repaints.
class MarkingBackend : public platform::scripted::ScriptedBackend {
public:
    std::function<void()> on_first_wait;
    void present(const platform::Screen& screen) override {
        ScriptedBackend::present(screen);
        // presents() is read after the base call, so 1 means this very present. An empty hook is
        // skipped, since calling an empty std::function throws.
        if (presents() == 1 && on_first_wait) on_first_wait();
    }
};

using MainMenuEsc = testing::ScriptedTestOn<MarkingBackend>;

TEST_F(MainMenuEsc, EscRedrawsOnlyTheMenuOnItsFirstEntry) {
    script.on_first_wait = [] {
        constexpr std::uint8_t kMark = 0x4F;  // white on red, which the program never shows here
        platform::put_cell(1, 1, '#', kMark);   // background
        platform::put_cell(3, 20, '#', kMark);  // inside the title window
        platform::put_cell(6, 11, '#', kMark);  // on its shadow
    };
    // A pointer move makes the menu wait (and the backend present) before the keys come.
    script.move(1, 80);
    script.key(kDown).key(kDown).type("\x1b");
    EXPECT_THROW(run_program(), platform::scripted::ScriptExhausted);
    // One present for the wait at the pointer move, one for the wait after Esc, when the script is
    // empty.
    EXPECT_EQ(script.presents(), 2);
    EXPECT_EQ(row_text(1, 1, 1), "#");
    EXPECT_EQ(row_text(3, 20, 1), "#");
    EXPECT_EQ(row_text(6, 11, 1), "#");
    // Two Downs had taken the bar from row 14, item 1, to row 16, item 3; after Esc the menu
    // starts again on item 1.
    EXPECT_EQ(attr_at(14, 30), testing::attr::kMenuBar);
    EXPECT_EQ(attr_at(16, 30), testing::attr::kWindow);
    EXPECT_EQ(row_text(16, 23, 25), "Planetary Defense Utility");
}

// With a turn the menu has one more entry, above About, and it opens the summary's window;
// Esc there comes back to the menu on the same entry.
TEST_F(MainMenu, WithATurnTheSummaryStandsAboveAbout) {
    const testing::TempDir dir;
    testing::copy_standard_game(dir.path());
    testing::copy_unpacked_turn(dir.path());
    const GameSession game = open_game(dir.path());
    script.key(kUp).key(kUp).key(kUp).type("\r");  // Exit, About, Turn Summary
    script.type("\x1b");
    EXPECT_THROW(run_program(&game), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(11, 20, 32, 12),
              "  ╒════════════════════════════╕\n"
              "  │ Make a selection Please ...│\n"
              "  │════════════════════════════│\n"
              "  │Starship Builder Utility    │\n"
              "  │Planetary Tax Utility       │\n"
              "  │Planetary Defense Utility   │\n"
              "  │XY Distance Calculator      │\n"
              "  │Turn Summary                │\n"
              "  │About Kelvaro               │\n"
              "  │Exit                        │\n"
              "  ╘════════════════════════════╛\n"
              "                                \n");
    EXPECT_EQ(attr_at(18, 30), testing::attr::kMenuBar);
}

TEST_F(MainMenu, TurnSummaryOpensItsWindow) {
    const testing::TempDir dir;
    testing::copy_standard_game(dir.path());
    testing::copy_unpacked_turn(dir.path());
    const GameSession game = open_game(dir.path());
    script.key(kUp).key(kUp).key(kUp).type("\r");
    EXPECT_THROW(run_program(&game), platform::scripted::ScriptExhausted);
    EXPECT_EQ(row_text(1, 34, 14), "[Turn Summary]");
    const std::string first_line = "Player 7, turn 61, HOST rules, " + dir.path().string();
    EXPECT_EQ(row_text(2, 4, static_cast<int>(first_line.size())), first_line);
}

}  // namespace
}  // namespace kelvaro::app
