// A report sent to "lpt1": through a real CUPS scheduler, into a queue whose backend copies
// every job to a file (needs root and CUPS; skipped without them), and to stand-ins for lp that
// take their time or refuse at length.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/printer_capture.hpp"
#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "dialogues/report_destination.hpp"
#include "support/scripted_screen.hpp"
#include "support/stand_in_lp.hpp"

namespace kelvaro::dialogues {
namespace {

using platform::EnvironmentValue;
using testing::StandInLp;

TEST(ReportPrinter, ReportArrivesByteForByte) {
    if (auto why = e2e::CaptureQueue::unavailable()) GTEST_SKIP() << *why;
    // The user's default destination as lp finds it: LPDEST, or else PRINTER.
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        SCOPED_TRACE(variable);
        e2e::CaptureQueue queue;
        ASSERT_TRUE(queue.start()) << "the capture queue could not be set up";
        {
            EnvironmentValue lpdest("LPDEST", nullptr);
            EnvironmentValue printer("PRINTER", nullptr);
            EnvironmentValue chosen(variable, queue.name().c_str());
            platform::scripted::ScriptedBackend script;
            platform::install(&script);
            script.type("\r");
            {
                // The menu opens on Printer.
                ReportDestination report(ReportLayout{4, true, {3, 5, 20, 65}, "Distances & Times"}, 2);
                report.choose_and_open();
                report.line(3, 5, "From X=1000 Y=2000 to X=1500 Y=2300");
                report.line(4, 5, "");
                report.line(5, 5, "Distance= 583.0952 ");
                // A refused job would bring up the alert, and the script has no keys left for it.
                EXPECT_NO_THROW(report.finish(7));
            }
            platform::install(nullptr);
        }

        auto job = queue.wait_for_job();
        ASSERT_TRUE(job) << "no job arrived at the queue " << queue.name();
        EXPECT_EQ(job->content, "From X=1000 Y=2000 to X=1500 Y=2300\r\n\r\nDistance= 583.0952 \r\n");
        EXPECT_EQ(job->title, "Kelvaro");
    }
}

// A user who watches the screen while the program waits on lp, and presses Esc after a look.
class WatchingUser : public platform::scripted::ScriptedBackend {
public:
    void wait_event_or(int fd, int timeout_ms) override {
        seen.push_back(testing::row_text(7, 1, 40));
        if (press_esc) {
            // lp must be under way first, so that there is something to end.
            if (lp != nullptr) lp->pid("lp.pid");
            key(platform::Key::character(platform::kEsc));
        } else {
            ScriptedBackend::wait_event_or(fd, timeout_ms);
        }
    }

    bool press_esc = false;
    const StandInLp* lp = nullptr;
    std::vector<std::string> seen;
};

class PrinterWait : public testing::ScriptedTestOn<WatchingUser> {
protected:
    // Yellow on blue, which the printing line never uses: the cells it covered must come back
    // in it.
    static constexpr std::uint8_t kMarked = 0x1E;

    // Printer chosen, the report's lines written; the layout leaves the screen as it is.
    void print_report(ReportDestination& report) {
        script.type("\r");
        report.choose_and_open();
        ASSERT_EQ(report.text(), "lpt1");
        report.line(3, 5, "Hull: Outrider");
    }

    int choice = 2;
    const ReportLayout layout{3, false, {3, 4, 21, 60}, "The Ship"};
};

TEST_F(PrinterWait, ThePrintingLineStandsWhileLpWorksAndGoesWithIt) {
    StandInLp lp("sleep 0.3; cat >\"${0%/*}/job\"");
    ReportDestination report(layout, choice);
    print_report(report);
    testing::fill_screen('#', kMarked);
    script.type("n");  // typed ahead for what comes after the report
    report.finish(7);

    ASSERT_FALSE(script.seen.empty());
    EXPECT_EQ(script.seen.front(), "####Printing... (Esc cancels)###########");
    EXPECT_EQ(testing::row_text(7, 1, 40), std::string(40, '#'));
    EXPECT_EQ(testing::attr_at(7, 5), kMarked);
    EXPECT_EQ(lp.file("job"), "Hull: Outrider\r\n");
    EXPECT_EQ(script.pending(), 1u);
}

TEST_F(PrinterWait, EscGivesTheJobUpWithTheAlertAndEndsLp) {
    StandInLp lp("echo $$ >\"${0%/*}/lp.pid\"\nexec sleep 30");
    script.press_esc = true;
    script.lp = &lp;
    ReportDestination report(layout, choice);
    print_report(report);
    EXPECT_THROW(report.finish(7), platform::scripted::ScriptExhausted);  // the alert waits for its answer

    const std::string screen = testing::screen_dump();
    EXPECT_NE(screen.find("The report could not be printed:"), std::string::npos) << screen;
    EXPECT_NE(screen.find("lp: printing cancelled before the printing system answered"), std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("Printing..."), std::string::npos) << screen;
    const pid_t pid = lp.pid("lp.pid");
    ASSERT_NE(pid, 0);
    EXPECT_TRUE(testing::ends_soon(pid));
}

TEST_F(PrinterWait, ALongRefusalKeepsItsBeginning) {
    StandInLp lp(
        "echo 'lp: Unable to send the job to the printer \"office-laser\": the server "
        "print.example.org refused the connection (Connection refused)' >&2\nexit 1");
    ReportDestination report(layout, choice);
    print_report(report);
    EXPECT_THROW(report.finish(7), platform::scripted::ScriptExhausted);

    const std::string screen = testing::screen_dump();
    EXPECT_NE(screen.find(" lp: Unable to send the job to the printer \"office-laser\": "), std::string::npos)
        << screen;
    EXPECT_NE(screen.find(" the server print.example.org refused the connection (Conn... "), std::string::npos)
        << screen;
}

}  // namespace
}  // namespace kelvaro::dialogues
