// The printer end to end: a report sent to "lpt1" through a real CUPS scheduler, into a queue
// whose backend copies every job to a file. Needs root (a backend and a queue are installed for
// the test) and CUPS (cups and cups-client, which scripts/test installs); skipped without them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "shell/report_destination.hpp"

namespace kelvaro::shell {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool have_program(const std::string& name) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    std::istringstream dirs(path + ":/usr/sbin:/sbin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && ::access((fs::path(dir) / name).c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::string shell_quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The first job that arrived complete in the capture directory.
std::optional<fs::path> captured_job(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename();
        if (name.rfind("job-", 0) == 0 && name.find('.') == std::string::npos) return e.path();
    }
    return std::nullopt;
}

class ReportPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root: installs a CUPS backend and a queue";
        for (const char* program : {"cupsd", "lpadmin", "lpstat", "lp"}) {
            if (!have_program(program)) {
                GTEST_SKIP() << "needs CUPS (cups and cups-client): " << program << " is missing";
            }
        }
        // Test runs of other checkouts on the same machine share the scheduler and the backend:
        // one at a time. The lock is not inherited by the scheduler the script may start.
        for (const char* backends : {"/usr/lib/cups/backend", "/usr/libexec/cups/backend"}) {
            lock = ::open(backends, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (lock >= 0) break;
        }
        ASSERT_GE(lock, 0) << "no CUPS backend directory";
        ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        script_path = fs::path(__FILE__).parent_path().parent_path() / "e2e" / "printer_capture.sh";
        ASSERT_TRUE(fs::exists(script_path)) << script_path;
        std::string templ = fs::absolute("printer-capture-XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir = templ;
        queue = "kelvaro-test-" + std::to_string(::getpid());
        started = true;
        ASSERT_EQ(capture("start"), 0) << "the capture queue could not be set up";
    }

    void TearDown() override {
        platform::install(nullptr);
        if (started) {
            EXPECT_EQ(capture("stop"), 0);
            fs::remove_all(dir);
        }
        if (lock >= 0) ::close(lock);
    }

    int capture(const std::string& action) {
        std::string command = "sh " + shell_quoted(script_path.string()) + " " + action + " " +
                              shell_quoted(queue) + " " + shell_quoted(dir.string());
        return std::system(command.c_str());
    }

    fs::path script_path;
    fs::path dir;
    std::string queue;
    bool started = false;
    int lock = -1;
};

TEST_F(ReportPrinter, ReportArrivesByteForByte) {
    const char* old = std::getenv("LPDEST");
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("LPDEST", queue.c_str(), 1);

    platform::ScriptedBackend script;
    platform::install(&script);
    std::int16_t choice = 2;
    script.type("\r");
    ReportDestination report(ReportLayout{4, true, 3, 5, 20, 65, "Distances & Times"}, choice);
    report.choose_and_open();
    report.line(3, 5, "From X=1000 Y=2000 to X=1500 Y=2300");
    report.line(4, 5, "");
    report.line(5, 5, "Distance= 583.0952 ");
    report.finish(7);  // a refused job would bring up the alert, and the script has no keys
    if (saved) {
        ::setenv("LPDEST", saved->c_str(), 1);
    } else {
        ::unsetenv("LPDEST");
    }

    std::optional<fs::path> job;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(job = captured_job(dir)) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(job) << "no job arrived at the queue " << queue;
    EXPECT_EQ(read_bytes(*job),
              "From X=1000 Y=2000 to X=1500 Y=2300\r\n\r\nDistance= 583.0952 \r\n");
    EXPECT_EQ(read_bytes(job->string() + ".title"), "Kelvaro");
}

}  // namespace
}  // namespace kelvaro::shell
