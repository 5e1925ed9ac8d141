// A report sent to "lpt1" through a real CUPS scheduler, into a queue whose backend copies
// every job to a file. Needs root and CUPS; skipped without them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "e2e/printer_capture.hpp"
#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "dialogues/report_destination.hpp"

namespace kelvaro::dialogues {
namespace {

// An environment variable set (or removed) for one scope and put back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ReportPrinter, ReportArrivesByteForByte) {
    if (auto why = e2e::CaptureQueue::unavailable()) GTEST_SKIP() << *why;
    // The user's default destination as lp finds it: LPDEST, or else PRINTER.
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        SCOPED_TRACE(variable);
        e2e::CaptureQueue queue;
        ASSERT_TRUE(queue.start()) << "the capture queue could not be set up";
        {
            ScopedEnv lpdest("LPDEST", nullptr);
            ScopedEnv printer("PRINTER", nullptr);
            ScopedEnv chosen(variable, queue.name().c_str());
            platform::ScriptedBackend script;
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

}  // namespace
}  // namespace kelvaro::dialogues
