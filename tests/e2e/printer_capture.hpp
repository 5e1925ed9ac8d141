#pragma once
// A CUPS print queue for tests whose jobs arrive as files, set up and taken down by
// printer_capture.sh beside this file. Needs root (a backend and a queue are installed) and
// CUPS (cups and cups-client, which scripts/test installs).
//
//   if (auto why = CaptureQueue::unavailable()) GTEST_SKIP() << *why;
//   CaptureQueue queue;
//   ASSERT_TRUE(queue.start());
//   ... print with LPDEST=queue.name() ...
//   std::optional<std::string> job = queue.wait_for_job();

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "support/temp_files.hpp"

namespace kelvaro::e2e {

class CaptureQueue {
public:
    static std::optional<std::string> unavailable() {
        if (::geteuid() != 0) return "needs root: installs a CUPS backend and a queue";
        for (const char* program : {"cupsd", "lpadmin", "lpstat", "lp"}) {
            if (!have_program(program)) {
                return std::string("needs CUPS (cups and cups-client): ") + program + " is missing";
            }
        }
        return std::nullopt;
    }

    CaptureQueue() : name_("kelvaro-test-" + std::to_string(::getpid())) {}
    ~CaptureQueue() {
        if (started_) {
            run("stop");
            std::error_code ignored;
            std::filesystem::remove_all(dir_, ignored);
        }
        if (lock_ >= 0) ::close(lock_);
    }
    CaptureQueue(const CaptureQueue&) = delete;
    CaptureQueue& operator=(const CaptureQueue&) = delete;

    // Starts the scheduler when none runs and adds the queue; false when that failed.
    bool start() {
        // Test runs of other checkouts on the same machine share the scheduler and the backend:
        // one at a time. The lock is not inherited by the scheduler the script may start.
        for (const char* backends : {"/usr/lib/cups/backend", "/usr/libexec/cups/backend"}) {
            lock_ = ::open(backends, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (lock_ >= 0) break;
        }
        if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) return false;
        std::string templ = std::filesystem::absolute("printer-capture-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) return false;
        dir_ = templ;
        started_ = true;
        return run("start") == 0;
    }

    const std::string& name() const { return name_; }

    // The content of the queue's first job once it has arrived complete, with its title.
    struct Job {
        std::string content;
        std::string title;
    };
    std::optional<Job> wait_for_job(std::chrono::seconds deadline = std::chrono::seconds(30)) const {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            for (const auto& e : std::filesystem::directory_iterator(dir_)) {
                std::string name = e.path().filename();
                if (name.rfind("job-", 0) == 0 && name.find('.') == std::string::npos) {
                    return Job{testing::read_file(e.path()),
                               testing::read_file(e.path().string() + ".title")};
                }
            }
            if (std::chrono::steady_clock::now() >= end) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

private:
    static bool have_program(const std::string& name) {
        const char* path = std::getenv("PATH");
        std::istringstream dirs(std::string(path ? path : "") + ":/usr/sbin:/sbin");
        for (std::string dir; std::getline(dirs, dir, ':');) {
            if (!dir.empty() && ::access((std::filesystem::path(dir) / name).c_str(), X_OK) == 0) {
                return true;
            }
        }
        return false;
    }

    static std::string shell_quoted(const std::string& text) {
        std::string out = "'";
        for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    int run(const std::string& action) const {
        // Found from the sources, not from __FILE__: the build keeps the sources' place out of it.
        const auto script = std::filesystem::path(KELVARO_SOURCE_DIR) / "tests" / "e2e" / "printer_capture.sh";
        std::string command = "sh " + shell_quoted(script.string()) + " " + action + " " +
                              shell_quoted(name_) + " " + shell_quoted(dir_.string());
        return std::system(command.c_str());
    }

    std::string name_;
    std::filesystem::path dir_;
    bool started_ = false;
    int lock_ = -1;
};

}  // namespace kelvaro::e2e
