#pragma once
// A stand-in for the print system's lp, a shell script found first on PATH (by the test and by
// the programs it starts), for one scope. processes.hpp comes with it, for the pids the script
// notes.

#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/environment_value.hpp"
#include "support/processes.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::testing {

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
    platform::EnvironmentValue path_;
};

}  // namespace kelvaro::testing
