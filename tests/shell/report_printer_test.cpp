// A report sent to "lpt1" through a real CUPS scheduler, into a queue whose backend copies
// every job to a file. Needs root and CUPS; skipped without them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "e2e/printer_capture.hpp"
#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "shell/report_destination.hpp"

namespace kelvaro::shell {
namespace {

TEST(ReportPrinter, ReportArrivesByteForByte) {
    if (auto why = e2e::CaptureQueue::unavailable()) GTEST_SKIP() << *why;
    e2e::CaptureQueue queue;
    ASSERT_TRUE(queue.start()) << "the capture queue could not be set up";

    const char* old = std::getenv("LPDEST");
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("LPDEST", queue.name().c_str(), 1);
    platform::ScriptedBackend script;
    platform::install(&script);
    std::int16_t choice = 2;
    script.type("\r");
    {
        ReportDestination report(ReportLayout{4, true, 3, 5, 20, 65, "Distances & Times"}, choice);
        report.choose_and_open();
        report.line(3, 5, "From X=1000 Y=2000 to X=1500 Y=2300");
        report.line(4, 5, "");
        report.line(5, 5, "Distance= 583.0952 ");
        // A refused job would bring up the alert, and the script has no keys left for it.
        EXPECT_NO_THROW(report.finish(7));
    }
    platform::install(nullptr);
    if (saved) {
        ::setenv("LPDEST", saved->c_str(), 1);
    } else {
        ::unsetenv("LPDEST");
    }

    auto job = queue.wait_for_job();
    ASSERT_TRUE(job) << "no job arrived at the queue " << queue.name();
    EXPECT_EQ(job->content, "From X=1000 Y=2000 to X=1500 Y=2300\r\n\r\nDistance= 583.0952 \r\n");
    EXPECT_EQ(job->title, "Kelvaro");
}

}  // namespace
}  // namespace kelvaro::shell
