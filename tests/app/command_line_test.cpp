#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::app {
namespace {

// argv as a program gets it: the program's name first, writable strings (getopt_long may
// reorder the pointers).
class Argv {
public:
    // The pointers are taken only once words_ has its final size, because growing the vector would
    // move the strings and leave earlier pointers dangling. The closing null is the argv[argc]
    // that C promises a program, and argc does not count it. A copied Argv would still point at
    // the original's strings.
    Argv(const char* program, const std::vector<std::string>& args) : words_{program} {
        words_.insert(words_.end(), args.begin(), args.end());
        for (std::string& w : words_) pointers_.push_back(w.data());
        pointers_.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(words_.size()); }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

CommandLine parse(const std::vector<std::string>& args) {
    // The argument strings die when this returns, yet the tests read the result afterwards, so a
    // CommandLine must not point into them.
    Argv a("kelvaro", args);
    return parse_command_line(a.argc(), a.argv());
}

MkplanetxyCommandLine parse_mkplanetxy(const std::vector<std::string>& args) {
    Argv a("kelvaro-mkplanetxy", args);
    return parse_mkplanetxy_command_line(a.argc(), a.argv());
}

// The brackets make empty arguments visible in a failure message: "--game" followed by "" shows as
// [--game][].
std::string shown(const std::vector<std::string>& args) {
    std::string s;
    for (const std::string& a : args) s += "[" + a + "]";
    return s;
}

// The cases run one after another in one process, so they also show that each parse starts
// afresh rather than where getopt_long's last run stopped.
TEST(CommandLine, KelvaroOptionsOperandsAndErrors) {
    using A = CommandAction;
    struct Case {
        std::vector<std::string> args;
        A action;
        std::optional<std::string> game_directory;
        std::string error;
        std::optional<int> player = std::nullopt;
        std::optional<game::HostKind> host = std::nullopt;
    };
    const std::string no_game = "a player's turn is read from a game directory: --player needs --game DIR";
    const auto phost = game::HostKind::phost;
    const Case cases[] = {
        {{}, A::run, std::nullopt, ""},
        {{"-g", "GAME"}, A::run, "GAME", ""},
        {{"-gGAME"}, A::run, "GAME", ""},
        {{"--game", "GAME"}, A::run, "GAME", ""},
        {{"--game=GAME"}, A::run, "GAME", ""},
        {{"--help"}, A::help, std::nullopt, ""},
        {{"-h"}, A::help, std::nullopt, ""},
        {{"-V"}, A::version, std::nullopt, ""},
        {{"--version"}, A::version, std::nullopt, ""},
        {{"-Vh"}, A::version, std::nullopt, ""},
        {{"--help", "--frobnicate"}, A::help, std::nullopt, ""},  // the first word settles it
        {{"stray", "--help"}, A::help, std::nullopt, ""},         // options come first
        {{"--frobnicate", "--help"}, A::usage_error, std::nullopt, "unknown option '--frobnicate'"},
        {{"-x"}, A::usage_error, std::nullopt, "unknown option '-x'"},
        {{"-g"}, A::usage_error, std::nullopt, "option '-g' needs a directory"},
        {{"--game"}, A::usage_error, std::nullopt, "option '--game' needs a directory"},
        {{"--game="}, A::usage_error, std::nullopt, "option '--game' needs a directory"},
        {{"--game", ""}, A::usage_error, std::nullopt, "option '--game' needs a directory"},
        {{"-g", ""}, A::usage_error, std::nullopt, "option '-g' needs a directory"},
        {{"--help=yes"}, A::usage_error, std::nullopt, "option '--help' takes no value"},
        {{"stray"}, A::usage_error, std::nullopt, "unexpected argument 'stray'"},
        // A second game would silently stand in for the first.
        {{"-g", "ONE", "--game", "TWO"}, A::usage_error, std::nullopt, "only one game directory, please"},
        {{"--game=ONE", "-gONE"}, A::usage_error, std::nullopt, "only one game directory, please"},
        {{"--", "-h"}, A::usage_error, std::nullopt, "unexpected argument '-h'"},
        {{"-g", "G", "-p", "3", "--player=7"}, A::usage_error, std::nullopt, "only one player, please"},
        {{"-g", "G", "-p", "7"}, A::run, "G", "", 7},
        {{"--player=11", "--game", "G"}, A::run, "G", "", 11},
        {{"-p1", "-gG"}, A::run, "G", "", 1},
        {{"-p", "7"}, A::usage_error, std::nullopt, no_game},
        {{"-g", "G", "-p", "0"}, A::usage_error, std::nullopt, "no player '0': players are 1 to 11"},
        {{"-g", "G", "--player", "12"}, A::usage_error, std::nullopt, "no player '12': players are 1 to 11"},
        {{"-g", "G", "-p", "7x"}, A::usage_error, std::nullopt, "no player '7x': players are 1 to 11"},
        {{"-g", "G", "-p", "-1"}, A::usage_error, std::nullopt, "no player '-1': players are 1 to 11"},
        {{"-g", "G", "--player"}, A::usage_error, std::nullopt, "option '--player' needs a player number"},
        {{"-g", "G", "--host", "phost"}, A::run, "G", "", std::nullopt, phost},
        {{"-g", "G", "--host=HOST"}, A::run, "G", "", std::nullopt, game::HostKind::host},
        {{"-HPHost", "-g", "G"}, A::run, "G", "", std::nullopt, phost},
        {{"-g", "G", "--host", "nuhost"}, A::usage_error, std::nullopt, "no host 'nuhost': the hosts are host and phost"},
        {{"-g", "G", "--host", "host", "-H", "phost"}, A::usage_error, std::nullopt, "only one host, please"},
        {{"--host", "phost"}, A::usage_error, std::nullopt,
         "the host's rules apply to a game directory: --host needs --game DIR"},
        {{"-g", "G", "--host"}, A::usage_error, std::nullopt, "option '--host' needs host or phost"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action) << shown(c.args);
        EXPECT_EQ(line.error, c.error) << shown(c.args);
        if (c.action == A::run) {
            EXPECT_EQ(line.game_directory, c.game_directory) << shown(c.args);
            EXPECT_EQ(line.player, c.player) << shown(c.args);
            EXPECT_EQ(line.host, c.host) << shown(c.args);
        }
    }
}

TEST(CommandLine, MkplanetxyOptionsOperandsAndErrors) {
    using A = CommandAction;
    struct Case {
        std::vector<std::string> args;
        A action;
        std::string game_directory;
        std::optional<std::string> output;
        bool force;
        std::string error;
    };
    // The directory may stand before or after the options, and behind "--" even a name starting
    // with a dash is taken as one. In -fo the o ends the cluster, so the next word is its value.
    // The option -g belongs to the other program and is unknown here.
    const Case cases[] = {
        {{"GAME"}, A::run, "GAME", std::nullopt, false, ""},
        {{"-f", "-o", "out.dat", "GAME"}, A::run, "GAME", "out.dat", true, ""},
        {{"GAME", "--output=out.dat", "--force"}, A::run, "GAME", "out.dat", true, ""},
        {{"-fo", "out.dat", "GAME"}, A::run, "GAME", "out.dat", true, ""},
        {{"--", "-GAME"}, A::run, "-GAME", std::nullopt, false, ""},
        {{"-h", "GAME"}, A::help, "", std::nullopt, false, ""},
        {{"--version"}, A::version, "", std::nullopt, false, ""},
        {{}, A::usage_error, "", std::nullopt, false, "no game directory given"},
        {{"-o", "out.dat"}, A::usage_error, "", std::nullopt, false, "no game directory given"},
        {{"ONE", "TWO"}, A::usage_error, "", std::nullopt, false, "only one game directory, please"},
        {{"-o", "A", "--output=B", "GAME"}, A::usage_error, "", std::nullopt, false,
         "only one output file, please"},
        {{"GAME", "-o"}, A::usage_error, "", std::nullopt, false, "option '-o' needs a file name"},
        {{"--output=", "GAME"}, A::usage_error, "", std::nullopt, false,
         "option '--output' needs a file name"},
        {{"--force=yes", "GAME"}, A::usage_error, "", std::nullopt, false,
         "option '--force' takes no value"},
        {{"-g", "GAME"}, A::usage_error, "", std::nullopt, false, "unknown option '-g'"},
    };
    for (const Case& c : cases) {
        const MkplanetxyCommandLine line = parse_mkplanetxy(c.args);
        EXPECT_EQ(line.action, c.action) << shown(c.args);
        EXPECT_EQ(line.error, c.error) << shown(c.args);
        // The empty strings and false in the remaining rows are only fillers.
        if (c.action != A::run) continue;
        EXPECT_EQ(line.game_directory, c.game_directory) << shown(c.args);
        EXPECT_EQ(line.output, c.output) << shown(c.args);
        EXPECT_EQ(line.force, c.force) << shown(c.args);
    }
}

// Help or a version that never reached its reader is not a success: a script that runs
// `kelvaro --version > file` on a full disk must not take the empty file for an answer.
TEST(CommandLine, HelpAndVersionThatCannotBeWrittenFail) {
    for (const ProgramText* text : {&kKelvaroText, &kMkplanetxyText}) {
        for (CommandAction action : {CommandAction::help, CommandAction::version}) {
            // On Linux /dev/full opens like a file but fails writes with ENOSPC. A short text can
            // sit in the stdio buffer, so the failure may show only at a flush, which has to come
            // before the 1 is returned.
            std::FILE* full = std::fopen("/dev/full", "w");
            ASSERT_NE(full, nullptr);
            std::FILE* err = std::tmpfile();
            ASSERT_NE(err, nullptr);
            EXPECT_EQ(answer_command_line(action, "", *text, full, err), 1) << text->name;
            std::fclose(full);
            // C requires a repositioning between writing a stream and reading it, and the message
            // has to be read from its start.
            std::rewind(err);
            char said[200] = {};
            const std::size_t n = std::fread(said, 1, sizeof said - 1, err);
            std::fclose(err);
            // The length n keeps an empty stream an empty string. The complaint must be the whole
            // output, and it ends in the system's text for ENOSPC, so the error code has to
            // survive until the message is made.
            EXPECT_EQ(std::string(said, n),
                      std::string(text->name) + ": cannot write to standard output: No space left on device\n");
        }
    }
}

}  // namespace
}  // namespace kelvaro::app
