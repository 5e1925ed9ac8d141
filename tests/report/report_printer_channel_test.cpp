#include "report/report_printer_channel.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "support/channel_failure.hpp"
#include "support/stand_in_lp.hpp"

namespace kelvaro::report {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using kelvaro::testing::ends_soon;
using kelvaro::testing::StandInLp;

using kelvaro::testing::reason_of;

// lp starts a child that holds lp's standard error for half a minute, and notes both pids.
constexpr std::string_view kLpWithAChild =
    "cat >\"${0%/*}/job\"\n"
    "sleep 30 &\n"
    "echo $! >\"${0%/*}/new\"; mv \"${0%/*}/new\" \"${0%/*}/child.pid\"\n"
    "echo $$ >\"${0%/*}/new\"; mv \"${0%/*}/new\" \"${0%/*}/lp.pid\"\n";

TEST(PrintDocument, LpsExitStatusDecidesAsSoonAsLpEnds) {
    // A message on standard error becomes the reason even though the status is 1; with no message
    // the reason is made from how lp ended, by status 3 or by signal 15.
    const struct {
        std::string_view script;
        std::string reason;
    } cases[] = {
        // Its child still holds the message channel open; the job was taken all the same.
        {"exit 0", "(no failure)"},
        {"echo 'lp: The printer or class does not exist.' >&2\nexit 1",
         "lp: The printer or class does not exist."},
        {"exit 3", "lp ended with status 3"},
        {"kill -TERM $$", "lp ended by signal 15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        StandInLp lp(std::string(kLpWithAChild) + std::string(c.script));
        const auto start = Clock::now();
        EXPECT_EQ(reason_of([] { print_document("Hull\r\n", 20s); }), c.reason);
        // Ten seconds is below both the 20 s limit and the child's 30 s sleep, so waiting for
        // either of them, or for end of file on lp's standard error, fails here.
        EXPECT_LT(Clock::now() - start, 10s);
        EXPECT_EQ(lp.file("job"), "Hull\r\n");
    }
}

TEST(PrintDocument, NothingLpStartedOutlivesTheJob) {
    struct GaveUp : std::runtime_error {
        GaveUp() : std::runtime_error("gave up") {}
    };
    // The table below is built before any StandInLp exists, so the waits reach the running one
    // through this pointer, which each pass sets before it prints.
    const StandInLp* current = nullptr;
    // A wait that ends things itself once lp and its child are both there.
    const auto once_running = [&](bool by_exception) -> PrintWait {
        // The pointer is captured by reference because it is still null at this point;
        // by_exception is copied because the parameter is gone once once_running returns.
        return [&current, by_exception](int, std::chrono::milliseconds) -> bool {
            // ADD_FAILURE rather than ASSERT, which can only be used in a function returning void.
            if (current->pid("lp.pid") == 0) ADD_FAILURE() << "the stand-in never got going";
            if (by_exception) throw GaveUp();
            return false;
        };
    };
    const struct {
        const char* how;
        std::string_view script_end;
        std::chrono::milliseconds limit;
        PrintWait wait;
        std::string reason;
    } cases[] = {
        {"lp answered", "exit 0", 20s, {}, "(no failure)"},
        {"time limit", "sleep 30", 1s, {}, "lp: no answer from the printing system in time"},
        {"given up", "sleep 30", 20s, once_running(false),
         "lp: printing cancelled before the printing system answered"},
        {"exception", "sleep 30", 20s, once_running(true), "(no failure)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        StandInLp lp(std::string(kLpWithAChild) + std::string(c.script_end));
        current = &lp;
        try {
            // When GaveUp passes out of this line the comparison is never made, and the pid checks
            // below still run.
            EXPECT_EQ(reason_of([&] { print_document("x\r\n", c.limit, c.wait); }), c.reason);
        } catch (const GaveUp&) {
        }
        const pid_t lp_pid = lp.pid("lp.pid");
        const pid_t child = lp.pid("child.pid");
        ASSERT_NE(lp_pid, 0);
        ASSERT_NE(child, 0);
        EXPECT_TRUE(ends_soon(lp_pid));
        EXPECT_TRUE(ends_soon(child));
    }
}

TEST(PrintDocument, TheWaitSleepsUntilLpHasEnded) {
    StandInLp lp("sleep 0.3");
    int calls = 0;
    const PrintWait wait = [&](int fd, std::chrono::milliseconds left) {
        ++calls;
        EXPECT_GE(fd, 0);
        // The poll asks for input, but a hang-up wakes it too; with up to 20 s left, only an event
        // on fd can end it early.
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left.count()));
        return true;
    };
    EXPECT_EQ(reason_of([&] { print_document("x\r\n", 20s, wait); }), "(no failure)");
    EXPECT_EQ(calls, 1);  // one sleep, woken by lp's end: no looking again and again
}

}  // namespace
}  // namespace kelvaro::report
