// Signals from outside while the program holds the terminal: whatever ends the process gives the
// terminal back first, and a storm of resize notices costs one repaint.

#include <signal.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"

namespace kelvaro::e2e {
namespace {

std::size_t count_of(std::string_view text, std::string_view part, std::size_t from) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part, from); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Every signal whose default action ends the process, besides those the program answers itself
// (TERM, INT, HUP exit with 128 + the signal; the crash signals are in the main screen's tests).
// Each still ends it as the signal would have, once the terminal is given back.
TEST(TerminalSignals, EverySignalThatEndsTheProgramGivesTheTerminalBackFirst) {
    const int signals[] = {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,  SIGXCPU,
                           SIGSTKFLT, SIGPWR, SIGIO,  SIGRTMIN,  SIGRTMAX, SIGRTMIN + 5};
    for (const int sig : signals) {
        PtySession s;
        ASSERT_TRUE(s.wait_for([&] { return main_menu_bar_on(s, 1) && on_screen(s, "Exit"); })) << s.screen_text();
        ASSERT_FALSE(s.tty_in_line_mode());
        s.signal(sig);
        const std::optional<ExitStatus> st = s.wait_exit();
        ASSERT_TRUE(st.has_value()) << "signal " << sig;
        EXPECT_FALSE(st->exited) << "signal " << sig;
        EXPECT_EQ(st->signal, sig);
        EXPECT_TRUE(s.terminal_restored()) << "signal " << sig;
        EXPECT_TRUE(s.tty_in_line_mode()) << "signal " << sig;
    }
}

TEST(TerminalSignals, AResizeStormIsOneRepaintForTheSizeThatStandsAndKeysAnswerAtOnce) {
    PtySession s;
    ASSERT_TRUE(s.wait_for([&] { return main_menu_bar_on(s, 1) && on_screen(s, "Exit"); })) << s.screen_text();
    const std::size_t before = s.output().size();
    s.resize(30, 100);  // the kernel's own notice, then as many again from outside
    for (int i = 0; i < 100'000; ++i) s.signal(SIGWINCH);
    s.key(Key::down);
    // The screen in the middle of the larger terminal.
    ASSERT_TRUE(s.wait_for([&] { return main_menu_bar_on(s, 2, 2, 10) && s.row_text(5, 39, 28) == "Kelvaro for VGA Planets v3.x"; },
                           2000ms))
        << s.screen_text();
    s.settle(100ms);
    // Each whole repaint begins by clearing the terminal (xterm's sequence). A sender that is
    // put off the processor in the middle of its storm splits it in a few, more on a loaded
    // machine; one repaint a signal would be a hundred thousand.
    const std::size_t repaints = count_of(s.output(), "\x1b[2J", before);
    EXPECT_GE(repaints, 1u);
    EXPECT_LE(repaints, 12u);
    EXPECT_LT(s.output().size() - before, 12 * 6000u);
}

// Left by Ctrl-C or by a signal, the alternate screen is blank as it goes: the last bytes clear
// it after the last drawing and before leaving it, so that nothing of it can reach the shell's
// screen (tmux carries rows of it over once the terminal has grown while it was up).
TEST(TerminalSignals, TheAlternateScreenIsLeftBlankOnEveryWayOut) {
    const struct {
        const char* what;
        int sig;  // 0: Ctrl-C typed
    } ways[] = {{"Ctrl-C", 0}, {"SIGTERM", SIGTERM}, {"SIGUSR1", SIGUSR1}};
    for (const auto& way : ways) {
        Options small;
        small.rows = 20;
        small.cols = 60;
        PtySession s(small);
        ASSERT_TRUE(s.wait_for([&] { return s.screen_text().find("Ctrl-C to leave.") != std::string::npos; }))
            << s.screen_text();
        s.resize(25, 80);
        ASSERT_TRUE(s.wait_for([&] { return main_menu_bar_on(s, 1) && on_screen(s, "Exit"); })) << s.screen_text();
        if (way.sig == 0) {
            s.send("\x03");
        } else {
            s.signal(way.sig);
        }
        ASSERT_TRUE(s.wait_exit().has_value()) << way.what;
        const std::string& out = s.output();
        const std::size_t left = out.rfind("\x1b[?1049l");
        ASSERT_NE(left, std::string::npos) << way.what;
        const std::size_t cleared = out.rfind("\x1b[H\x1b[2J", left);
        ASSERT_NE(cleared, std::string::npos) << way.what;
        EXPECT_EQ(out.find("Exit", cleared), std::string::npos) << way.what;
        EXPECT_TRUE(s.terminal_restored()) << way.what;
    }
}

}  // namespace
}  // namespace kelvaro::e2e
