// kelvaro's command line as a script meets it: no terminal anywhere, standard output and
// standard error read apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/program_run.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::e2e {
namespace {

const std::string kUsage =
    "Usage: kelvaro [-g DIR | --game DIR [-p N | --player N] [-H KIND | --host KIND]\n"
    "                [-s | --summary]] [-h | --help] [-V | --version]\n";

TEST(CommandLine, HelpAndVersionNeedNoTerminal) {
    struct Case {
        std::vector<std::string> args;
        std::string out_start;
    };
    // Help is given by its beginning alone, as option descriptions follow the usage line. The last
    // row names a directory before --version and still expects the version with status 0, not a
    // complaint about the directory.
    const Case cases[] = {
        {{"--help"}, kUsage},
        {{"-h"}, kUsage},
        {{"--version"}, "kelvaro 3.31\n"},
        {{"-V"}, "kelvaro 3.31\n"},
        {{"--game", "somewhere", "--version"}, "kelvaro 3.31\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_program(KELVARO_BINARY, c.args);
        EXPECT_EQ(run.status, 0) << c.args[0];
        // With 0 as the last position rfind can match at the very start or nowhere, which makes
        // this a starts-with check.
        EXPECT_EQ(run.out.rfind(c.out_start, 0), 0u) << run.out;
        EXPECT_EQ(run.err, "") << c.args[0];
    }
    // The table compares beginnings, so these two look further: at an option's description below
    // the usage line, and at the version with nothing after it.
    const ProgramRun help = run_program(KELVARO_BINARY, {"--help"});
    EXPECT_NE(help.out.find("-g, --game DIR"), std::string::npos) << help.out;
    EXPECT_EQ(run_program(KELVARO_BINARY, {"--version"}).out, "kelvaro 3.31\n");
}

TEST(CommandLine, UsageErrorsGoToStandardErrorWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string first_line;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "kelvaro: unknown option '--frobnicate'\n"},
        {{"-x"}, "kelvaro: unknown option '-x'\n"},
        {{"stray"}, "kelvaro: unexpected argument 'stray'\n"},
        {{"--game"}, "kelvaro: option '--game' needs a directory\n"},
        {{"--version=2"}, "kelvaro: option '--version' takes no value\n"},
        {{"--game", "somewhere", "--host", "nuhost"}, "kelvaro: no host 'nuhost': the hosts are host and phost\n"},
        {{"-s"}, "kelvaro: the summary is of a turn in a game directory: --summary needs --game DIR\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_program(KELVARO_BINARY, c.args);
        EXPECT_EQ(run.status, 2) << c.args[0];
        EXPECT_EQ(run.out, "") << c.args[0];
        EXPECT_EQ(run.err.substr(0, c.first_line.size()), c.first_line) << run.err;
        EXPECT_NE(run.err.find(kUsage), std::string::npos) << run.err;
    }
}

TEST(CommandLine, WithoutATerminalTheProgramIsRefusedWithStatusTwo) {
    // The second run names a usable game, so the refusal cannot be put down to a missing one.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{},
          std::vector<std::string>{"--game", testing::standard_game_dir().string()}}) {
        const ProgramRun run = run_program(KELVARO_BINARY, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("must be a terminal"), std::string::npos) << run.err;
    }
}

// A name typed on the command line comes back in a message with its control bytes as '?', from
// both programs and on both streams: the terminal's title, a clear screen or a bell stay
// unsent.
TEST(CommandLine, NamesInMessagesReachTheTerminalWithoutControlBytes) {
    testing::TempDir temp;
    const std::string tool = std::string(KELVARO_BIN_DIR) + "/kelvaro-mkplanetxy";
    const std::string game = testing::standard_game_dir().string();
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::string line;  // the first line of standard error, or of standard output
    };
    const Case cases[] = {
        {KELVARO_BINARY, {"--\x1b[2J"}, "kelvaro: unknown option '--?[2J'"},
        {KELVARO_BINARY, {"--game", "g\x1b]0;owned\a\x7f"},
         "kelvaro: game directory 'g?]0;owned?" "?' does not exist"},
        {KELVARO_BINARY, {"--game", "g\xc2\x9b" "2J\xe9"},
         "kelvaro: game directory 'g?2J\xe9' does not exist"},
        {KELVARO_BINARY, {"--game", "g\x9b" "2J"}, "kelvaro: game directory 'g?2J' does not exist"},
        {tool, {"g\b\f\n"}, "kelvaro-mkplanetxy: game directory 'g??" "?' does not exist"},
        {tool, {"-o", "out\x1b[2J", game},
         "kelvaro-mkplanetxy: wrote 500 planets to out?[2J"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_program(c.program, c.args, temp.path());
        // The last case succeeds and reports on standard output; the others are read from standard
        // error.
        const std::string& said = run.err.empty() ? run.out : run.err;
        // The whole first line is compared. A raw '\n' from the name "g\b\f\n" would end the line
        // early here and fail the case.
        EXPECT_EQ(said.substr(0, said.find('\n')), c.line) << c.args[0];
    }
}

}  // namespace
}  // namespace kelvaro::e2e
