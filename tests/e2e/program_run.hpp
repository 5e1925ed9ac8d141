#pragma once
// A program run as a script would run it: no terminal, standard input from /dev/null, standard
// output and standard error read back apart.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kelvaro::e2e {

struct ProgramRun {
    int status = -1;  // the exit code; -1 when it ended by a signal or could not start
    std::string out;
    std::string err;
};

// `program` with `args` in directory `dir`; `env` is added to (or, with an empty value,
// removed from) the environment.
ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& dir = ".",
                       const std::vector<std::pair<std::string, std::string>>& env = {});

}  // namespace kelvaro::e2e
