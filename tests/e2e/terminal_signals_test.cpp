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

bool menu_bar_on(const PtySession& s, int entry) {
    constexpr int kMenuBar = 0x07;  // light grey on black
    return s.attr_at(13 + entry, 23) == kMenuBar && s.attr_at(13 + entry, 50) == kMenuBar;
}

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
        ASSERT_TRUE(s.wait_for([&] { return menu_bar_on(s, 1) && on_screen(s, "Exit"); })) << s.screen_text();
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
    ASSERT_TRUE(s.wait_for([&] { return menu_bar_on(s, 1) && on_screen(s, "Exit"); })) << s.screen_text();
    const std::size_t before = s.output().size();
    s.resize(30, 100);  // the kernel's own notice, then as many again from outside
    for (int i = 0; i < 100'000; ++i) s.signal(SIGWINCH);
    s.key(Key::down);
    ASSERT_TRUE(s.wait_for([&] { return menu_bar_on(s, 2) && s.row_text(3, 29, 28) == "Kelvaro for VGA Planets v3.x"; },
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

}  // namespace
}  // namespace kelvaro::e2e
