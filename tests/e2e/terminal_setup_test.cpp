// How the program takes the terminal: the size of a tty that reports none, and a whole session
// run under valgrind, which sees into curses where the sanitizers cannot.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "e2e/dialogue_steps.hpp"
#include "e2e/pty_session.hpp"
#include "support/attributes.hpp"
#include "support/temp_files.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVARO_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KELVARO_UNDER_ASAN 1
#endif

namespace kelvaro::e2e {
namespace {

using testing::attr::kMenuBar;

// The size as curses takes it: LINES and COLUMNS where set (each on its own), else what the tty
// says, else, for a tty that says 0x0 (a serial line, some containers), the terminal's
// description (xterm's 80x24). A larger size shows the screen in its middle.
TEST(TerminalSetup, TheEnvironmentsSizeThenTheTtysThenTheDescriptions) {
    struct Case {
        std::pair<int, int> tty;       // what the tty reports
        std::pair<int, int> terminal;  // the emulator's own size
        std::vector<std::pair<std::string, std::string>> env;
        int row;
        int col;
        std::string shown;
    };
    const Case cases[] = {
        {{0, 0}, {25, 80}, {{"LINES", "25"}, {"COLUMNS", "80"}}, 3, 29, "Kelvaro for VGA Planets v3.x"},
        {{0, 0}, {30, 100}, {{"LINES", "30"}, {"COLUMNS", "100"}}, 19 + 2, 23 + 10, "Exit"},
        {{0, 0}, {25, 80}, {{"LINES", ""}, {"COLUMNS", ""}}, 12, 19, "Kelvaro needs 80x25; this terminal is 80x24."},
        // The environment wins over the tty, as in ncurses programs.
        {{25, 80}, {30, 100}, {{"LINES", "30"}, {"COLUMNS", "100"}}, 19 + 2, 23 + 10, "Exit"},
        {{25, 80}, {25, 80}, {{"LINES", "24"}}, 12, 19, "Kelvaro needs 80x25; this terminal is 80x24."},
        {{25, 80}, {25, 100}, {{"COLUMNS", "100"}}, 19, 23 + 10, "Exit"},
        // A value that is no size is passed over.
        {{25, 80}, {25, 80}, {{"LINES", "many"}, {"COLUMNS", "0"}}, 3, 29, "Kelvaro for VGA Planets v3.x"},
    };
    for (const Case& c : cases) {
        Options o;
        o.rows = c.terminal.first;
        o.cols = c.terminal.second;
        o.reported_size = c.tty;
        o.env = c.env;
        PtySession s(o);
        EXPECT_TRUE(s.wait_for_text(c.row, c.col, c.shown)) << c.env.front().second << "\n" << s.screen_text();
    }
}

// What a process has written so far, as the kernel counts it: bytes and write calls.
std::pair<long, long> written_so_far(pid_t pid) {
    std::istringstream io(kelvaro::testing::read_file("/proc/" + std::to_string(pid) + "/io"));
    long bytes = -1, calls = -1;
    std::string name;
    long value = 0;
    while (io >> name >> value) {
        if (name == "wchar:") bytes = value;
        if (name == "syscw:") calls = value;
    }
    return {bytes, calls};
}

// Curses only reads the keys: it echoes nothing, refreshes nothing, writes nowhere. Each key is
// answered in one write, every byte of it on the terminal.
TEST(TerminalSetup, EachKeyIsOneWriteAndAllOfItReachesTheTerminal) {
    PtySession s;
    ASSERT_TRUE(s.wait_for([&] { return s.attr_at(14, 30) == kMenuBar && on_screen(s, "Exit"); })) << s.screen_text();
    struct Step {
        const char* name;
        std::function<void()> type;
        std::function<bool()> answered;
    };
    const Step steps[] = {
        {"Down", [&] { s.key(Key::down); }, [&] { return s.attr_at(15, 30) == kMenuBar; }},
        {"P", [&] { s.send("P"); }, [&] { return s.attr_at(15, 30) != kMenuBar; }},  // the next entry with a P
        {"Home", [&] { s.key(Key::home); }, [&] { return s.attr_at(14, 30) == kMenuBar; }},
        {"S, no other entry's", [&] { s.send("S"); }, [&] { return s.bells() > 0; }},
    };
    for (const Step& step : steps) {
        s.settle(50ms);
        const auto [bytes, calls] = written_so_far(s.pid());
        ASSERT_GE(bytes, 0) << "no /proc/PID/io";
        const std::size_t shown = s.output().size();
        step.type();
        ASSERT_TRUE(s.wait_for(step.answered)) << step.name << "\n" << s.screen_text();
        s.settle(50ms);
        const auto [bytes_after, calls_after] = written_so_far(s.pid());
        EXPECT_EQ(static_cast<std::size_t>(bytes_after - bytes), s.output().size() - shown) << step.name;
        EXPECT_EQ(calls_after - calls, 1) << step.name;
    }
}

// Both helpers go unused in a build under AddressSanitizer, where the test is skipped.
[[maybe_unused]] std::optional<std::string> valgrind_program() {
    for (const char* path : {"/usr/bin/valgrind", "/usr/local/bin/valgrind"}) {
        if (::access(path, X_OK) == 0) return path;
    }
    return std::nullopt;
}

// Under valgrind everything takes some twenty times as long.
constexpr std::chrono::milliseconds kSlow = 30'000ms;

[[maybe_unused]] bool wait_text(PtySession& s, std::string_view text) {
    return s.wait_for([&] { return on_screen(s, text); }, kSlow);
}

// Keys at every kind of screen the program has (menu, pop-up list, typed line, report window,
// question box, note, About) and a click, then Exit: not one error inside the program or curses.
TEST(TerminalSetup, AWholeSessionUnderValgrindHasNoErrors) {
#ifdef KELVARO_UNDER_ASAN
    GTEST_SKIP() << "valgrind cannot run a program built with AddressSanitizer";
#else
    const std::optional<std::string> valgrind = valgrind_program();
    if (!valgrind) GTEST_SKIP() << "valgrind is not installed";
    const kelvaro::testing::TempDir dir;
    const std::string log = (dir / "valgrind.log").string();
    Options o;
    o.cwd = dir.path().string();
    o.argv = {*valgrind, "-q", "--error-exitcode=99", "--leak-check=no", "--log-file=" + log, KELVARO_BINARY};
    PtySession s(o);
    ASSERT_TRUE(wait_text(s, "Make a selection Please")) << s.screen_text();
    // The main menu: cursor keys, a first letter, a click.
    for (const Key k : {Key::down, Key::end, Key::home, Key::page_down, Key::page_up}) s.key(k);
    s.send("P");
    s.click(18, 30);
    ASSERT_TRUE(s.wait_for([&] { return s.attr_at(18, 30) == kMenuBar; }, kSlow)) << s.screen_text();
    s.key(Key::home);
    ASSERT_TRUE(s.wait_for([&] { return s.attr_at(14, 30) == kMenuBar; }, kSlow)) << s.screen_text();
    // Then each screen in turn, once its text shows, and what is typed there.
    using Input = std::variant<Key, std::string_view>;
    struct Step {
        std::string_view shown;
        std::vector<Input> typed;
    };
    const Step steps[] = {
        // The ship builder: its lists, a report on the screen, and the question after it.
        {"Make a selection Please", {Key::enter}},
        {"Select Race ...", {Key::down, Key::up, Key::enter}},
        {"Merlin Class Alchemy Ship", {Key::end, Key::home, Key::enter}},
        {"Select Engine Tech", {Key::enter}},
        {"Select Beam Weapons Tech", {Key::enter}},
        {"Which One", {Key::enter}},
        {"PRINT TO....", {Key::enter}},
        {"Press any key to continue...", {"x"}},
        {"Check Another Ship ?", {Key::right, Key::left, "n", Key::enter}},
        // The tax calculator: typed lines with a mistake taken back.
        {"Make a selection Please", {Key::down, Key::enter}},
        {"Tax Rate Imposed = ", {"1x", Key::backspace, "0\r"}},
        {"Native Population on Planet = ", {"5000000\r"}},
        {"Colonists On The Planet = ", {"20000\r"}},
        {"Select Goverment ...", {"\r"}},
        {"Select Native Race ...", {"\r"}},
        {"PRINT TO....", {"\r"}},
        {"Press any key to continue...", {Key::esc}},
        {"Check Another Planet ?", {Key::esc}},
        // The distance calculator: its note (there is no planet file here), then coordinates.
        {"Make a selection Please", {Key::end, Key::up, Key::up, Key::enter}},
        {"N  O  T  E", {Key::enter}},
        {"Starting Planet Number or X coordinate = ", {"1500\r"}},
        {"Enter Starting Y coordinate = ", {"1500\r"}},
        {"Ending Planet Number or X coordinate = ", {"2000\r"}},
        {"Enter ending Y coordinate = ", {"2000\r"}},
        {"Warp Speed Desired", {"9\r"}},
        {"Do you have Gravitonic", {"n\r"}},
        {"File.....", {"\r"}},
        {"Press any key to continue...", {"x"}},
        {"Check Another Distance ?", {"n\r"}},
        // About, then Exit.
        {"Make a selection Please", {Key::end, Key::up, Key::enter}},
        {"Press any key to continue...", {"q"}},
        {"Make a selection Please", {Key::end, Key::enter}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(wait_text(s, step.shown)) << step.shown << "\n" << s.screen_text();
        for (const Input& input : step.typed) {
            if (const Key* key = std::get_if<Key>(&input)) {
                s.key(*key);
            } else {
                s.send(std::get<std::string_view>(input));
            }
        }
    }
    const std::optional<ExitStatus> st = s.wait_exit(kSlow);
    ASSERT_TRUE(st.has_value()) << s.screen_text();
    EXPECT_TRUE(st->exited);
    EXPECT_EQ(st->code, 0) << kelvaro::testing::read_file(log);
#endif
}

}  // namespace
}  // namespace kelvaro::e2e
