// The real program in a terminal: the main screen as a terminal shows it, the menu driven by
// keys and clicks, and the terminal given back on every way out.

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/attributes.hpp"
#include "support/main_screen_colours.hpp"

namespace kelvaro::e2e {
namespace {

using testing::main_screen_attr;

// Runs the built program on a pseudo-terminal and checks the text, colours, bells and exit status
// that come out of it. The fixture starts a session, a test waits for the picture it expects, and
// then it sends keys, clicks, signals or a new size, since earlier input could reach a program
// that is not ready for it. The expected picture is this table for the text and main_screen_attr
// for the colours. Index is row minus one, so entry 13 is row 14, the first menu entry; the
// entries after 19 are null and count as blank rows.
const char* const kScreen[25] = {
    "",
    "            ┌─────────────────────────────────────────────────────────┐",
    "            │               Kelvaro for VGA Planets v3.x              │",
    "            │   Ship costs, planet taxes, defense and travel times.   │",
    "            └─────────────────────────────────────────────────────────┘",
    "",
    "",
    "",
    "",
    "",
    "                     ╒════════════════════════════╕",
    "                     │ Make a selection Please ...│",
    "                     │════════════════════════════│",
    "                     │Starship Builder Utility    │",
    "                     │Planetary Tax Utility       │",
    "                     │Planetary Defense Utility   │",
    "                     │XY Distance Calculator      │",
    "                     │About Kelvaro               │",
    "                     │Exit                        │",
    "                     ╘════════════════════════════╛",
};

// Padding goes by cells, not bytes, as a frame character takes three bytes in UTF-8 but one cell.
// Row 11 has 21 spaces and 30 frame cells, so 80 - 51 = 29 spaces follow. A line wider than 80
// cells would turn the negative count into a huge length.
std::string padded(const char* line) {
    return line + std::string(static_cast<std::size_t>(80 - cells_of(line)), ' ');
}

// Answers with a bool instead of a test failure, so that wait_for can call it repeatedly while the
// screen is still being drawn. The highlighted entry counts from 1 and lies on row 13 +
// highlighted.
bool main_screen_shown(const PtySession& s, int highlighted) {
    for (int r = 1; r <= 25; ++r) {
        if (s.row_text(r) != padded(r <= 20 && kScreen[r - 1] != nullptr ? kScreen[r - 1] : "")) return false;
        for (int c = 1; c <= 80; ++c) {
            if (s.attr_at(r, c) != main_screen_attr(r, c, highlighted)) return false;
        }
    }
    return true;
}

// Reports the first cell that differs, for a readable failure.
void expect_main_screen(const PtySession& s, int highlighted) {
    for (int r = 1; r <= 25; ++r) {
        ASSERT_EQ(s.row_text(r), padded(r <= 20 && kScreen[r - 1] != nullptr ? kScreen[r - 1] : "")) << "row " << r;
        for (int c = 1; c <= 80; ++c) {
            ASSERT_EQ(s.attr_at(r, c), main_screen_attr(r, c, highlighted)) << r << "," << c;
        }
    }
}

// Holds one session at a time. Calling start() again, as the loops over signals and terminals do,
// builds the new session first and then destroys the old one.
class MainScreen : public ::testing::Test {
protected:
    void start(Options o = {}) {
        s = std::make_unique<PtySession>(std::move(o));
    }
    // A failed ASSERT here leaves this helper but not the calling test, which goes on to its next
    // statement.
    void wait_main_screen(int highlighted) {
        ASSERT_TRUE(s->wait_for([&] { return main_screen_shown(*s, highlighted); })) << s->screen_text();
    }
    std::unique_ptr<PtySession> s;
};

TEST_F(MainScreen, CellByCellInItsColoursWithTheMouseOnAndTheCursorHidden) {
    start();
    wait_main_screen(1);
    expect_main_screen(*s, 1);
    EXPECT_TRUE(s->alt_screen());
    EXPECT_FALSE(s->cursor_visible());
    EXPECT_NE(s->mouse_mode(), 0);
}

TEST_F(MainScreen, KeysMoveTheBarAndEscBringsTheMenuBackOnItsFirstEntry) {
    start();
    wait_main_screen(1);
    // Taken before the key, so that the difference below counts only what the move itself sent.
    const std::size_t before = s->output().size();
    s->key(Key::down);
    ASSERT_TRUE(s->wait_for([&] { return main_menu_bar_on(*s, 2); })) << s->screen_text();
    // Row 14 is the entry the bar left; it must be back in the window's colours, or two bars would
    // show.
    EXPECT_EQ(s->attr_at(14, 30), testing::attr::kWindow);
    // Only the two rows of the bar went out, not the screen (which takes some 2 kB).
    EXPECT_LT(s->output().size() - before, 600u);
    s->key(Key::end);
    ASSERT_TRUE(s->wait_for([&] { return main_menu_bar_on(*s, 6); }));
    s->key(Key::esc);
    ASSERT_TRUE(s->wait_for([&] { return main_menu_bar_on(*s, 1); }));
    EXPECT_EQ(s->attr_at(19, 30), testing::attr::kWindow);
}

TEST_F(MainScreen, AClickMovesTheBarASecondChoosesAndAboutComesBackToTheMenu) {
    start();
    wait_main_screen(1);
    // Row 18 is 13 + 5, the entry About Kelvaro. The first click only moves the bar there; the
    // second, on the same cell, opens it.
    s->click(18, 30);
    ASSERT_TRUE(s->wait_for([&] { return main_menu_bar_on(*s, 5); })) << s->screen_text();
    EXPECT_EQ(s->attr_at(14, 30), testing::attr::kWindow);
    s->click(18, 30, 2);  // either button
    ASSERT_TRUE(s->wait_for_text(17, 20, "Press any key to continue...")) << s->screen_text();
    EXPECT_EQ(s->row_text(25, 1, 80).find("Version 3.31") != std::string::npos, true) << s->row_text(25);
    EXPECT_EQ(s->attr_at(17, 20), testing::attr::kWindow);
    // The key closes the About text and does nothing more: the bar is still on entry 5, not moved
    // down to 6.
    s->key(Key::down);
    wait_main_screen(5);
}

TEST_F(MainScreen, TheErrorBeepRingsTheBellOnce) {
    start();
    wait_main_screen(1);
    s->send("S");  // no other entry begins with S
    ASSERT_TRUE(s->wait_for([&] { return s->bells() > 0; }));
    // Waiting for the first bell is not enough to prove there is just one; settling gives a second
    // one time to arrive before the count.
    s->settle();
    EXPECT_EQ(s->bells(), 1);
}

TEST_F(MainScreen, ContinuedAfterAStopItPaintsTheWholeScreenAgain) {
    start();
    wait_main_screen(1);
    // The search for the clear sequence starts here, so one sent at startup cannot satisfy it. The
    // picture alone would prove nothing, because the emulated screen still shows it from before
    // the stop.
    const std::size_t before = s->output().size();
    s->signal(SIGSTOP);
    s->signal(SIGCONT);
    // The terminal is cleared (xterm's sequence) and everything drawn on it again.
    ASSERT_TRUE(s->wait_for([&] { return s->output().find("\x1b[2J", before) != std::string::npos; }));
    wait_main_screen(1);
    EXPECT_TRUE(s->alt_screen());
}

TEST_F(MainScreen, ExitGivesTheTerminalBack) {
    start();
    wait_main_screen(1);
    // Up from the first entry wraps round to the sixth, Exit. The bar is awaited there before
    // Enter chooses it.
    s->key(Key::up);
    ASSERT_TRUE(s->wait_for([&] { return main_menu_bar_on(*s, 6); }));
    s->key(Key::enter);
    std::optional<ExitStatus> st = s->wait_exit();
    // An empty result means the program did not end in time, and it must be caught before st is
    // dereferenced.
    ASSERT_TRUE(st.has_value());
    EXPECT_TRUE(st->exited);
    EXPECT_EQ(st->code, 0);
    EXPECT_TRUE(s->terminal_restored());
}

TEST_F(MainScreen, ExitLeavesAClearedScreenOnATerminalWithoutAnAlternateScreen) {
    Options o;
    o.env = {{"TERM", "vt100"}};
    start(o);
    // Only the text is awaited, as this terminal does not give the colours that main_screen_shown
    // compares.
    ASSERT_TRUE(s->wait_for([&] { return s->row_text(14, 23, 8) == "Starship"; })) << s->screen_text();
    EXPECT_FALSE(s->alt_screen());
    s->key(Key::up);
    s->key(Key::enter);
    std::optional<ExitStatus> st = s->wait_exit();
    ASSERT_TRUE(st.has_value());
    EXPECT_EQ(st->code, 0);
    // The text of an empty screen: 25 rows of 80 spaces, each with a line end.
    std::string blank;
    for (int r = 1; r <= 25; ++r) blank += std::string(80, ' ') + "\n";
    EXPECT_EQ(s->screen_text(), blank);
}

TEST_F(MainScreen, TerminationSignalsGiveTheTerminalBackAndExitWith128PlusTheSignal) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        start();
        wait_main_screen(1);
        s->signal(sig);
        std::optional<ExitStatus> st = s->wait_exit();
        ASSERT_TRUE(st.has_value()) << "signal " << sig;
        EXPECT_TRUE(st->exited) << "signal " << sig;
        // The program ends by a normal exit whose code names the signal: 143 for SIGTERM (15), 130
        // for SIGINT (2), 129 for SIGHUP (1).
        EXPECT_EQ(st->code, 128 + sig);
        EXPECT_TRUE(s->terminal_restored()) << "signal " << sig;
    }
}

TEST_F(MainScreen, FatalSignalsGiveTheTerminalBackAndStillEndTheProgram) {
    for (int sig : {SIGSEGV, SIGABRT, SIGILL, SIGQUIT}) {
        start();
        wait_main_screen(1);
        s->signal(sig);
        std::optional<ExitStatus> st = s->wait_exit();
        ASSERT_TRUE(st.has_value()) << "signal " << sig;
        // Here the signal itself must end the process, after the terminal is restored, so that the
        // parent still sees a crash or quit and not an ordinary exit code.
        EXPECT_FALSE(st->exited) << "signal " << sig;
        EXPECT_EQ(st->signal, sig);
        EXPECT_TRUE(s->terminal_restored()) << "signal " << sig;
    }
}

TEST_F(MainScreen, ASmallTerminalShowsTheSizeNeededDropsKeysAndCarriesOnWhenLarger) {
    Options o;
    o.rows = 25;
    o.cols = 79;
    start(o);
    const std::string need = "Kelvaro needs 80x25; this terminal is 79x25.";
    const std::string way_out = "Make it larger to carry on, or press Ctrl-C to leave.";
    ASSERT_TRUE(s->wait_for_text(12, 1 + (79 - static_cast<int>(need.size())) / 2, need)) << s->screen_text();
    EXPECT_EQ(s->row_text(13, 1 + (79 - static_cast<int>(way_out.size())) / 2, static_cast<int>(way_out.size())), way_out);
    // Up, Enter would choose Exit the moment the menu came back, had they been kept.
    s->key(Key::up);
    s->key(Key::enter);
    s->settle();
    // A narrow terminal gets the whole message, line by line.
    s->resize(25, 40);
    ASSERT_TRUE(s->wait_for([&] {
        const std::string text = s->screen_text();
        return text.find("40x25.") != std::string::npos && text.find("Ctrl-C to leave.") != std::string::npos;
    })) << s->screen_text();
    s->resize(25, 80);
    wait_main_screen(1);
    EXPECT_FALSE(s->wait_exit(300ms).has_value()) << "the dropped keys ended the program";
    EXPECT_TRUE(main_screen_shown(*s, 1)) << s->screen_text();
    s->resize(24, 80);
    ASSERT_TRUE(s->wait_for_text(12, 19, "Kelvaro needs 80x25; this terminal is 80x24.")) << s->screen_text();
    s->key(Key::down);
    s->settle();  // read while the message stands, before the resize
    s->resize(30, 100);
    ASSERT_TRUE(s->wait_for([&] { return main_menu_bar_on(*s, 1, 2, 10) && s->row_text(5, 39, 28) == "Kelvaro for VGA Planets v3.x"; }))
        << s->screen_text();
}

// Up, Enter choose Exit: typed before the first screen, or together with the resize that makes
// the terminal large enough (as a multiplexer's pane gets its size and its keys at once), they
// end the program.
TEST_F(MainScreen, KeysTypedAheadAreKept) {
    struct Case {
        const char* what;
        int rows_at_start;
    };
    for (const Case& c : {Case{"before the first screen", 25}, Case{"with the resize to 80x25", 24}}) {
        Options o;
        o.rows = c.rows_at_start;
        start(o);
        if (c.rows_at_start < 25) {
            ASSERT_TRUE(s->wait_for_text(12, 19, "Kelvaro needs 80x25; this terminal is 80x24.")) << s->screen_text();
            s->resize(25, 80);
        }
        s->key(Key::up);
        s->key(Key::enter);
        const std::optional<ExitStatus> st = s->wait_exit();
        ASSERT_TRUE(st.has_value()) << c.what << "\n" << s->screen_text();
        EXPECT_TRUE(st->exited && st->code == 0) << c.what;
    }
}

TEST_F(MainScreen, TerminalsWithFewerColoursOrNoneOrNoUnicodeStayReadable) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> env;
        Cell box;        // menu box, black on light grey
        Cell bar;        // highlight bar, light grey on black
        Cell title;      // menu title, bright white on blue
        std::string top; // the menu's top frame line
    };
    // A colour of -1 means none was set. Bright white is colour 15 where there are sixteen, and 7
    // with bold where there are eight. Without colours the box is reversed and the bar is not,
    // which keeps the bar visible. The checks below compare colours and attributes, not the
    // characters given here.
    const Case cases[] = {
        {{{"TERM", "xterm"}},  // eight colours: bright as bold
         {U'S', 0, 7}, {U'S', 7, 0}, {U' ', 7, 4, true}, "╒════"},
        {{{"NO_COLOR", "1"}},  // no colours: light backgrounds in reverse video
         {U'P', -1, -1, false, false, true}, {U'S', -1, -1}, {U' ', -1, -1, true}, "╒════"},
        {{{"LC_ALL", "C"}, {"LANG", "C"}},  // no Unicode: plain characters
         {U'S', 0, 7}, {U'S', 7, 0}, {U' ', 15, 4}, "+----"},
    };
    for (const Case& c : cases) {
        Options o;
        o.env = c.env;
        start(o);
        ASSERT_TRUE(s->wait_for([&] { return s->row_text(14, 23, 8) == "Starship"; })) << s->screen_text();
        // Column 23 is the first cell inside the frame: row 15 is an entry without the bar, row 14
        // the one with it, row 12 the menu title.
        const Cell box = s->cell(15, 23), bar = s->cell(14, 23), title = s->cell(12, 23);
        const std::string what = c.env.front().first + "=" + c.env.front().second;
        EXPECT_EQ(box.fg, c.box.fg) << what;
        EXPECT_EQ(box.bg, c.box.bg) << what;
        EXPECT_EQ(box.reverse, c.box.reverse) << what;
        EXPECT_EQ(bar.fg, c.bar.fg) << what;
        EXPECT_EQ(bar.bg, c.bar.bg) << what;
        EXPECT_EQ(bar.reverse, c.bar.reverse) << what;
        EXPECT_EQ(title.fg, c.title.fg) << what;
        EXPECT_EQ(title.bg, c.title.bg) << what;
        EXPECT_EQ(title.bold, c.title.bold) << what;
        EXPECT_EQ(s->row_text(11, 22, 5), c.top) << what;
    }
}

TEST(Startup, RefusesToRunWithoutATerminal) {
    // Input comes from /dev/null and output goes to a pipe, so neither is a terminal; 2>&1 brings
    // the error message into the same pipe.
    FILE* p = ::popen(KELVARO_BINARY " </dev/null 2>&1", "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    int st = ::pclose(p);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_NE(WEXITSTATUS(st), 0);
    EXPECT_NE(out.find("terminal"), std::string::npos) << out;
}

TEST(Startup, RefusesATerminalThatCannotPlaceTheCursor) {
    // The first is a known type without cursor addressing, the second a name with no terminal
    // description; both must give the same message and exit code.
    for (const char* term : {"dumb", "kelvaro-no-such-terminal"}) {
        Options o;
        o.env = {{"TERM", term}};
        PtySession s(o);
        std::optional<ExitStatus> st = s.wait_exit();
        ASSERT_TRUE(st.has_value()) << term;
        EXPECT_TRUE(st->exited) << term;
        EXPECT_EQ(st->code, 1) << term;
        EXPECT_NE(s.screen_text().find(std::string("cannot drive this terminal (TERM=") + term + ")"),
                  std::string::npos)
            << s.screen_text();
    }
}

TEST(Startup, SaysWhenTermIsNotSet) {
    Options o;
    o.env = {{"TERM", ""}};
    PtySession s(o);
    std::optional<ExitStatus> st = s.wait_exit();
    ASSERT_TRUE(st.has_value());
    EXPECT_TRUE(st->exited);
    EXPECT_EQ(st->code, 1);
    // With no name to quote, the message has its own wording instead of "TERM=" and nothing after
    // it.
    EXPECT_NE(s.screen_text().find("cannot drive this terminal (TERM is not set)"), std::string::npos)
        << s.screen_text();
}

}  // namespace
}  // namespace kelvaro::e2e
