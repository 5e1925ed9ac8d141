#pragma once
// The command lines of kelvaro and kelvaro-mkplanetxy, parsed with getopt_long into plain
// values, so that what a command line asks for is settled before any terminal is touched.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "game/host_configuration.hpp"

namespace kelvaro::app {

enum class CommandAction {
    run,          // go on with the program's work
    help,         // the help text on standard output, exit status 0
    version,      // "PROGRAM VERSION" on standard output, exit status 0
    usage_error,  // the error and the usage line on standard error, exit status 2
};

struct CommandLine {
    CommandAction action = CommandAction::run;
    std::string error;                          // with usage_error: what is wrong
    std::optional<std::string> game_directory;  // -g DIR, --game DIR
    std::optional<int> player;                  // -p N, --player N: whose turn, 1..11
    bool summary = false;                       // -s, --summary: the turn's summary on stdout
    std::optional<game::HostKind> host;         // --host host|phost: the game's host
};

struct MkplanetxyCommandLine {
    CommandAction action = CommandAction::run;
    std::string error;
    std::string game_directory;         // the one operand
    std::optional<std::string> output;  // -o FILE, --output=FILE
    bool force = false;                 // -f, --force
};

// Both read argv from argv[1] on; getopt_long may reorder it (operands after the options).
CommandLine parse_command_line(int argc, char* argv[]);
MkplanetxyCommandLine parse_mkplanetxy_command_line(int argc, char* argv[]);

// What a program says about its own command line.
struct ProgramText {
    std::string_view name;
    std::string_view usage;  // the "Usage: ..." line, without its newline
    std::string_view help;   // what --help prints after the usage line
};

extern const ProgramText kKelvaroText;
extern const ProgramText kMkplanetxyText;

// The exit status of a program whose answer went to out: 0 once all of it has got there, 1
// (said on err) when a full disk or a closed descriptor lost it.
int finish_answer(std::FILE* out, std::FILE* err, std::string_view name);

// Prints what a parsed command line asks for and gives the exit status; nullopt when the
// program should go on with its work.
std::optional<int> answer_command_line(CommandAction action, std::string_view error,
                                       const ProgramText& text, std::FILE* out, std::FILE* err);

}  // namespace kelvaro::app
