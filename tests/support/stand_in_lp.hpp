#pragma once
// The environment of a test for one scope: a variable set or removed and put back afterwards,
// and a stand-in for the print system's lp, a shell script found first on PATH (by the test
// and by the programs it starts). processes.hpp comes with it, for the pids the script notes.

#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "support/processes.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::testing {

class ScopedEnv {
public:
    // nullptr removes the variable.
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

// lp as the script's body (after "#!/bin/sh"), in a directory of its own put before the rest
// of PATH. The script finds its directory as "${0%/*}", for the files it leaves for the test.
class StandInLp {
public:
    explicit StandInLp(std::string_view body)
        : path_("PATH", (dir_.path().string() + ":" + system_path()).c_str()) {
        const std::filesystem::path lp = dir_ / "lp";
        std::ofstream(lp) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
    }

    const std::filesystem::path& dir() const { return dir_.path(); }
    // A file the script wrote into its directory, or "".
    std::string file(std::string_view name) const { return read_file(dir_ / name); }
    // A pid the script wrote into a file of its directory as a whole line ("echo $$ >FILE"),
    // once it is there (up to five seconds); 0 when it never came.
    pid_t pid(std::string_view name) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            const std::string text = file(name);
            if (!text.empty() && text.back() == '\n') return static_cast<pid_t>(std::stol(text));
            if (std::chrono::steady_clock::now() >= end) return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    static std::string system_path() {
        const char* path = std::getenv("PATH");
        return path != nullptr && *path != '\0' ? path : "/usr/bin:/bin";
    }

    TempDir dir_;
    ScopedEnv path_;
};

}  // namespace kelvaro::testing
