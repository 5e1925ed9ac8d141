// Reports from the real program to the printer: through a real CUPS scheduler into a capture
// queue, a refused printer or file answered by the alert box, after which the same report goes
// elsewhere and the program carries on, and a printer that takes its time, which leaves the
// program usable meanwhile and never outlives it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <fstream>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/printer_capture.hpp"
#include "e2e/pty_session.hpp"
#include "e2e/dialogue_steps.hpp"
#include "support/attributes.hpp"
#include "support/stand_in_lp.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::e2e {
namespace {

// The cell where text begins on the screen.
std::optional<std::pair<int, int>> cell_of(const PtySession& s, std::string_view text) {
    const int n = static_cast<int>(text.size());
    for (int r = 1; r <= s.rows(); ++r) {
        for (int c = 1; c + n - 1 <= s.cols(); ++c) {
            if (s.row_text(r, c, n) == text) return std::pair{r, c};
        }
    }
    return std::nullopt;
}

// A planet without a starbase, up to the destination menu.
void planet_up_to_the_menu(PtySession& s) {
    answer(s, 5, "Defensive Outposts on Planet = ", "100");
    answer(s, 6, "Starbase Defenses ( -1 for no Star Base) = ", "-1");
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
}

TEST(PrinterEndToEnd, ThePrinterGetsTheBytesTheFileGets) {
    if (auto why = CaptureQueue::unavailable()) GTEST_SKIP() << *why;
    CaptureQueue queue;
    ASSERT_TRUE(queue.start()) << "the capture queue could not be set up";
    Options options;
    options.env = {{"LPDEST", queue.name()}};
    PtySession s(options);

    open_entry(s, 2);
    planet_up_to_the_menu(s);
    report_to_file(s, 4, "defence.txt");
    ASSERT_TRUE(shows(s, "Check Another Planet ?")) << s.screen_text();
    s.send("y");
    s.key(Key::enter);

    planet_up_to_the_menu(s);
    s.key(Key::up);  // the menu opens on the last pass's File
    s.key(Key::enter);
    decline_another(s);

    const std::string file = testing::read_file(std::filesystem::path(s.cwd()) / "defence.txt");
    ASSERT_NE(file.find("KT ship\r\n"), std::string::npos) << file;
    auto job = queue.wait_for_job();
    ASSERT_TRUE(job) << "no job arrived at the queue " << queue.name();
    EXPECT_EQ(job->content, file);
    EXPECT_EQ(job->title, "Kelvaro");
}

TEST(PrinterEndToEnd, RefusedDestinationsAreAlertedAndTheReportGoesElsewhere) {
    Options options;
    options.env = {{"LPDEST", "kelvaro-no-such-queue"}};
    PtySession s(options);
    open_entry(s, 2);
    planet_up_to_the_menu(s);
    s.key(Key::down);
    s.key(Key::enter);

    ASSERT_TRUE(shows(s, "The report could not be printed:")) << s.screen_text();
    auto title = cell_of(s, "E  R  R  O  R");
    ASSERT_TRUE(title) << s.screen_text();
    EXPECT_EQ(s.attr_at(title->first, title->second), testing::attr::kAlertTitle);
    s.key(Key::enter);

    ASSERT_TRUE(s.wait_for([&] {
        return on_screen(s, "PRINT TO....") && !on_screen(s, "could not be printed");
    })) << s.screen_text();
    s.key(Key::down);
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(4, 5, "Please enter File Name=")) << s.screen_text();
    s.send("missing/defence.txt\r");
    ASSERT_TRUE(shows(s, "No such file or directory")) << s.screen_text();
    s.key(Key::enter);

    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
    s.send("S");
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(20, 5, "Press any key to continue...")) << s.screen_text();
    EXPECT_NE(s.row_text(13).find("Planet Defenses"), std::string::npos) << s.screen_text();
    EXPECT_EQ(s.row_text(14, 5, 28), "Total Beam Tech Level is = 7");
    EXPECT_EQ(s.row_text(17, 5, 36), "This Planet DOES NOT have a Starbase");
    s.send("x");
    decline_another(s);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(s.cwd()) / "missing"));
}

// An lp that never answers: it starts a child holding its message channel and notes both pids.
constexpr std::string_view kSilentLp =
    "sleep 60 &\n"
    "echo $! >\"${0%/*}/child.pid\"\n"
    "echo $$ >\"${0%/*}/lp.pid\"\n"
    "wait";

const std::string kPrinting = "Printing... (Esc cancels)";

// The defence report sent to the printer, up to the printing line.
void print_until_waiting(PtySession& s) {
    open_entry(s, 2);
    planet_up_to_the_menu(s);
    s.key(Key::down);
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(20, 5, kPrinting)) << s.screen_text();
}

TEST(PrinterWait, TheProgramStaysUsableAndEscGivesTheJobUp) {
    // A job-control shell as the user has, so that Ctrl-Z stops the program and fg brings it back.
    testing::StandInLp lp(kSilentLp);
    Options o;
    o.argv = under_job_control("\"$0\"; read -r _; fg");
    PtySession s(o);
    print_until_waiting(s);

    s.send("\x1a");  // Ctrl-Z
    ASSERT_TRUE(s.wait_for([&] { return !s.alt_screen(); })) << s.screen_text();
    s.send("\n");  // the shell's read; then fg
    ASSERT_TRUE(s.wait_for([&] { return s.alt_screen() && s.row_text(20, 5, 25) == kPrinting; }))
        << s.screen_text();

    s.key(Key::esc);
    ASSERT_TRUE(shows(s, "lp: printing cancelled before the printing system answered")) << s.screen_text();
    EXPECT_TRUE(on_screen(s, "The report could not be printed:")) << s.screen_text();
    EXPECT_TRUE(testing::ends_soon(lp.pid("lp.pid")));
    EXPECT_TRUE(testing::ends_soon(lp.pid("child.pid")));
    s.key(Key::enter);  // OK: the menu again, and the screen this time
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
    s.key(Key::up);
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(20, 5, "Press any key to continue...")) << s.screen_text();
}

TEST(PrinterWait, LpEndsWithTheProgramWhateverEndsIt) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGSEGV}) {
        SCOPED_TRACE(sig);
        testing::StandInLp lp(kSilentLp);
        PtySession s;
        print_until_waiting(s);
        const pid_t lp_pid = lp.pid("lp.pid");
        const pid_t child = lp.pid("child.pid");
        ASSERT_NE(lp_pid, 0);
        ASSERT_NE(child, 0);
        s.signal(sig);
        ASSERT_TRUE(s.wait_exit());
        EXPECT_TRUE(s.terminal_restored());
        EXPECT_TRUE(testing::ends_soon(lp_pid));
        EXPECT_TRUE(testing::ends_soon(child));
    }
}

// lp gets the report, a place for its messages and nothing else of the program: every other
// descriptor the program holds (the terminal library's, the signal pipe's) is closed on exec.
TEST(PrinterEndToEnd, LpInheritsOnlyItsThreeStreams) {
    // Each open descriptor of lp's shell with what it leads to, but the script's own (the
    // shell reads it); listed by a child, which leaves the shell's own descriptors as they are.
    testing::StandInLp lp(
        "script=$(readlink -f \"$0\")\n"
        "find /proc/$$/fd -mindepth 1 -printf '%f %l\\n' | grep -vF \" $script\" >\"${0%/*}/fds\"\n"
        "cat >/dev/null");
    PtySession s;
    open_entry(s, 2);
    planet_up_to_the_menu(s);
    s.key(Key::down);
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Check Another Planet ?")) << s.screen_text();
    std::string fds = lp.file("fds");
    std::vector<std::string> numbers;
    for (std::size_t at = 0; at < fds.size();) {
        const std::size_t end = fds.find('\n', at);
        numbers.push_back(fds.substr(at, fds.find(' ', at) - at));
        at = end == std::string::npos ? fds.size() : end + 1;
    }
    // The three, and at most what the test itself holds to pass on (from the shell that
    // started it), which the program passes on as it found it.
    std::vector<std::string> expected{"0", "1", "2"};
    std::vector<std::string> open_here;  // read whole first: the listing holds one of its own
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        open_here.push_back(entry.path().filename());
    }
    for (const std::string& fd : open_here) {
        std::ifstream info("/proc/self/fdinfo/" + fd);
        std::string key, flags;
        while (info >> key && key != "flags:") info.ignore(256, '\n');
        if (!(info >> flags) || std::stoi(fd) <= 2) continue;
        if ((std::stoul(flags, nullptr, 8) & O_CLOEXEC) == 0) expected.push_back(fd);
    }
    for (const std::string& fd : numbers) {
        EXPECT_TRUE(std::find(expected.begin(), expected.end(), fd) != expected.end())
            << "lp was given descriptor " << fd << ":\n" << fds;
    }
}

}  // namespace
}  // namespace kelvaro::e2e
