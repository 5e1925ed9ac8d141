// The driver itself, on a shell script standing in for the program: cells and colours read
// back, input reaching the child, a resize reaching the kernel, the exit status and the
// terminal modes left behind.

#include <gtest/gtest.h>

#include "e2e/pty_session.hpp"

namespace kelvaro::e2e {
namespace {

TEST(PtySession, ReadsCellsSendsInputAndTracksTerminalModes) {
    Options o;
    o.argv = {"sh", "-c",
              "printf '\\033[?1049h\\033[?25l\\033[?1006;1000h\\033[2;3H\\033[1;5;91;44mA\\033[0m\\342\\226\\222'\n"
              "IFS= read -r line\n"
              "stty size\n"
              "printf '\\033[?1006;1000l\\033[?25h\\033[?1049l%s' \"$line\"\n"
              "exit 3\n"};
    PtySession s(o);
    ASSERT_TRUE(s.wait_for([&] { return s.cell(2, 4).ch == U'\u2592'; })) << s.screen_text();
    Cell a = s.cell(2, 3);
    EXPECT_EQ(a.ch, U'A');
    EXPECT_EQ(a.fg, 9);
    EXPECT_EQ(a.bg, 4);
    EXPECT_TRUE(a.bold);
    EXPECT_TRUE(a.blink);
    EXPECT_FALSE(a.reverse);
    EXPECT_EQ(s.cell(2, 4).bg, -1);
    EXPECT_EQ(s.row_text(2, 3, 2), "A\u2592");
    EXPECT_TRUE(s.alt_screen());
    EXPECT_FALSE(s.cursor_visible());
    EXPECT_NE(s.mouse_mode(), 0);
    EXPECT_FALSE(s.terminal_restored());

    s.resize(30, 100);
    s.send("hello\r");
    std::optional<ExitStatus> st = s.wait_exit();
    ASSERT_TRUE(st.has_value());
    EXPECT_TRUE(st->exited);
    EXPECT_EQ(st->code, 3);
    EXPECT_NE(s.output().find("30 100"), std::string::npos);
    EXPECT_TRUE(s.terminal_restored());
    EXPECT_EQ(s.row_text(1, 1, 5), "hello");
}

TEST(PtySession, ReportsTheSignalThatEndedTheChild) {
    Options o;
    o.argv = {"sh", "-c", "echo up; exec sleep 30"};
    PtySession s(o);
    ASSERT_TRUE(s.wait_for_text(1, 1, "up"));
    s.signal(SIGKILL);
    std::optional<ExitStatus> st = s.wait_exit();
    ASSERT_TRUE(st.has_value());
    EXPECT_FALSE(st->exited);
    EXPECT_EQ(st->signal, SIGKILL);
}

}  // namespace
}  // namespace kelvaro::e2e
