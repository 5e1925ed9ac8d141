// What happens to the terminal in the middle of a calculator's dialogue: the keys that end the
// program give the terminal back, and a resize (to a larger or a too-small terminal) loses
// neither the screen nor what is being typed.

#include <signal.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "e2e/pty_session.hpp"
#include "e2e/dialogue_steps.hpp"
#include "support/processes.hpp"

namespace kelvaro::e2e {
namespace {

using testing::only_child;
using testing::process_state;

const std::string kTaxPrompt = "Tax Rate Imposed = ";
constexpr int kTaxCol = 20 + 19;  // where the typed tax rate begins

// The tax calculator's first question, with the cursor after its prompt.
void open_tax(PtySession& s) {
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    s.key(Key::down);
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for([&] { return s.row_text(5, 20, 19) == kTaxPrompt && s.cursor_visible(); }))
        << s.screen_text();
}

TEST(DialogueTerminal, KeysThatEndTheProgramGiveTheTerminalBack) {
    struct Case {
        const char* key;
        bool exited;  // exit code 128 + signal, or ended by the signal itself (with a core dump)
        int sig;
    };
    const Case cases[] = {{"\x03", true, SIGINT}, {"\x1c", false, SIGQUIT}};  // Ctrl-C, Ctrl-backslash
    for (const Case& c : cases) {
        PtySession s;
        open_tax(s);
        s.send("12");
        ASSERT_TRUE(s.wait_for_text(5, kTaxCol, "12")) << s.screen_text();
        s.send(c.key);
        std::optional<ExitStatus> st = s.wait_exit();
        ASSERT_TRUE(st.has_value()) << "signal " << c.sig;
        EXPECT_EQ(st->exited, c.exited) << "signal " << c.sig;
        EXPECT_EQ(c.exited ? st->code : st->signal, c.exited ? 128 + c.sig : c.sig);
        EXPECT_TRUE(s.terminal_restored()) << "signal " << c.sig;
    }
}

// Under the C locale a UTF-8 terminal still sends its letters as several bytes each, which
// are no character here: they alone are dropped, and whatever was typed or pasted with them stays.
TEST(DialogueTerminal, BytesThatAreNoCharacterInTheLocaleLoseNothingTypedWithThem) {
    Options o;
    o.env = {{"LC_ALL", "C"}, {"LANG", "C"}};
    PtySession s(o);
    open_tax(s);
    s.send("1\xC3\xBC" "2\xE2\x82\xAC" "3");
    ASSERT_TRUE(s.wait_for_text(5, kTaxCol, "123")) << s.screen_text();
    s.send("4");
    ASSERT_TRUE(s.wait_for_text(5, kTaxCol, "1234 ")) << s.screen_text();
}

TEST(DialogueTerminal, ATypedLineSurvivesAResizeAndKeysTypedWhileTooSmallAreDropped) {
    PtySession s;
    open_tax(s);
    s.send("1");
    ASSERT_TRUE(s.wait_for_text(5, kTaxCol, "1")) << s.screen_text();

    s.resize(30, 100);  // the screen 2 rows and 10 columns in
    s.send("0");
    ASSERT_TRUE(s.wait_for([&] {
        return s.row_text(5 + 2, 20 + 10, 21) == kTaxPrompt + "10" && s.row_text(4 + 2, 18 + 10, 1) == "┌" &&
               s.cursor_col() == kTaxCol + 2 + 10;
    })) << s.screen_text();

    s.resize(20, 60);
    ASSERT_TRUE(shows(s, "Kelvaro needs 80x25; this terminal is 60x20")) << s.screen_text();
    s.send("5");
    s.settle();
    s.resize(25, 80);
    ASSERT_TRUE(s.wait_for([&] {
        return s.row_text(5, 20, 22) == kTaxPrompt + "10 " && s.row_text(25, 18, 43).find("Tax Calculator") != std::string::npos &&
               s.cursor_visible() && s.cursor_row() == 5 && s.cursor_col() == kTaxCol + 2;
    })) << s.screen_text();
    s.send("0\r");
    ASSERT_TRUE(s.wait_for_text(6, 20, "Native Population on Planet = ")) << s.screen_text();
    EXPECT_EQ(s.row_text(5, 20, 22), kTaxPrompt + "100");
}

TEST(DialogueTerminal, ATerminalResizedWhileSuspendedIsMeasuredAgainOnResuming) {
    // A job-control shell as the user has: while the program is stopped the shell holds the
    // terminal, so the resize's signal goes to the shell and not to the program.
    Options o;
    o.argv = under_job_control("\"$0\"; read -r _; fg");
    PtySession s(o);
    open_tax(s);
    s.send("12");
    ASSERT_TRUE(s.wait_for_text(5, kTaxCol, "12")) << s.screen_text();
    s.send("\x1a");  // Ctrl-Z
    ASSERT_TRUE(s.wait_for([&] { return !s.alt_screen(); })) << s.screen_text();
    s.resize(20, 70);
    s.send("\n");  // the shell's read; then fg
    ASSERT_TRUE(shows(s, "Kelvaro needs 80x25; this terminal is 70x20")) << s.screen_text();
    s.resize(25, 80);
    ASSERT_TRUE(s.wait_for([&] { return s.row_text(5, 20, 21) == kTaxPrompt + "12" && s.cursor_col() == kTaxCol + 2; }))
        << s.screen_text();
}

TEST(DialogueTerminal, SuspendedUnderAWrapperShellItComesBackOnFg) {
    // The program as the child of a script in the same job. Ctrl-Z reaches both; the script
    // stops at once and the job-control shell takes the terminal back, often before the program
    // has left it. The two halves are sent one after the other here, so the program is always
    // the late one.
    Options o;
    o.argv = under_job_control("sh -c '\"$0\"; echo wrapper done' \"$0\"; read -r _; fg");
    PtySession s(o);
    open_tax(s);
    s.send("12");
    ASSERT_TRUE(s.wait_for_text(5, kTaxCol, "12")) << s.screen_text();
    const pid_t wrapper = only_child(s.pid());
    const pid_t program = only_child(wrapper);
    ASSERT_GT(program, 0);

    const std::size_t before = s.output().size();
    ::kill(wrapper, SIGTSTP);
    ASSERT_TRUE(s.wait_for([&] { return s.output().find("Stopped", before) != std::string::npos; }));
    ::kill(program, SIGTSTP);
    // Stopping writes nothing more, so this looks rather than waits for output.
    for (int i = 0; i < 500 && process_state(program) != 'T'; ++i) s.settle(10ms);
    ASSERT_EQ(process_state(program), 'T');
    s.send("\n");  // the shell's read; then fg
    ASSERT_TRUE(s.wait_for([&] {
        return s.alt_screen() && s.row_text(5, 20, 21) == kTaxPrompt + "12" && s.cursor_col() == kTaxCol + 2;
    })) << s.screen_text();
    s.send("\x03");  // Ctrl-C ends the program; the script carries on
    ASSERT_TRUE(s.wait_exit().has_value()) << s.screen_text();
    EXPECT_TRUE(on_screen(s, "wrapper done")) << s.screen_text();
}

TEST(DialogueTerminal, ContinuedInTheBackgroundItWaitsForFgBeforeDrawing) {
    Options o;
    o.argv = under_job_control("\"$0\"; bg; read -r _; fg");
    PtySession s(o);
    open_tax(s);
    const pid_t program = only_child(s.pid());
    ASSERT_GT(program, 0);
    const std::size_t before = s.output().size();
    s.send("\x1a");  // Ctrl-Z; the shell continues it with bg
    ASSERT_TRUE(s.wait_for([&] { return s.output().find("Stopped", before) != std::string::npos; }));
    s.settle(300ms);
    // Stopped again rather than drawing over the shell.
    for (int i = 0; i < 500 && process_state(program) != 'T'; ++i) s.settle(10ms);
    EXPECT_EQ(process_state(program), 'T');
    EXPECT_FALSE(s.alt_screen());
    s.send("\n");  // the shell's read; then fg
    ASSERT_TRUE(s.wait_for([&] { return s.alt_screen() && s.row_text(5, 20, 19) == kTaxPrompt; })) << s.screen_text();
}

TEST(DialogueTerminal, AReportWindowComesBackWholeAfterTheTerminalWasTooSmall) {
    PtySession s;
    open_entry(s, 2);
    answer(s, 5, "Defensive Outposts on Planet = ", "100");
    answer(s, 6, "Starbase Defenses ( -1 for no Star Base) = ", "-1");
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
    s.key(Key::enter);  // Screen
    ASSERT_TRUE(shows(s, "Press any key to continue...")) << s.screen_text();
    s.settle(100ms);
    const std::string before = s.screen_text();
    const int report_attr = s.attr_at(14, 5);

    s.resize(24, 80);
    ASSERT_TRUE(shows(s, "Kelvaro needs 80x25; this terminal is 80x24")) << s.screen_text();
    s.resize(25, 80);
    ASSERT_TRUE(s.wait_for([&] { return s.screen_text() == before; })) << s.screen_text();
    EXPECT_EQ(s.attr_at(14, 5), report_attr);
    s.send("x");
    ASSERT_TRUE(shows(s, "Check Another Planet ?")) << s.screen_text();
}

}  // namespace
}  // namespace kelvaro::e2e
