#include "app/command_line.hpp"

#include <getopt.h>

#include <functional>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/message_text.hpp"
#include "app/version.hpp"

namespace kelvaro::app {

const ProgramText kKelvaroText{
    "kelvaro",
    "Usage: kelvaro [-g DIR | --game DIR [-p N | --player N] [-H KIND | --host KIND]\n"
    "                [-s | --summary]] [-h | --help] [-V | --version]",
    "Calculators for players of VGA Planets 3.x, in a terminal of 80x25 or more: the cost\n"
    "of a starship, a planet's tax and defence, and the distance and travel time between\n"
    "two points or planets.\n"
    "\n"
    "  -g, --game DIR   take the ship list, the planets and your turn from the game\n"
    "                   directory DIR\n"
    "  -p, --player N   the player whose turn to read, 1 to 11, when DIR holds several\n"
    "  -s, --summary    print the summary of the turn in DIR (every planet, starbase\n"
    "                   and ship) on standard output and exit, for a pipe or a file\n"
    "  -H, --host KIND  the game's host, host (classic HOST) or phost, whatever its\n"
    "                   configuration file says\n"
    "  -h, --help       show this text and exit\n"
    "  -V, --version    show the version and exit\n"
    "\n"
    "Arrow keys, Enter and Esc (or the mouse) move about the menus; Exit leaves.\n"
    "More in the manual page, kelvaro(1).\n",
};

const ProgramText kMkplanetxyText{
    "kelvaro-mkplanetxy",
    "Usage: kelvaro-mkplanetxy [-f] [-o FILE] GAME_DIR",
    "Writes the planet file of Kelvaro's XY Distance Calculator from the map (xyplan.dat)\n"
    "and the planet names (planet.nm) of a VGA Planets game directory.\n"
    "\n"
    "  -o, --output=FILE  write FILE instead of planetxy.dat in the current directory\n"
    "  -f, --force        replace the output file when it exists already\n"
    "  -h, --help         show this text and exit\n"
    "  -V, --version      show the version and exit\n",
};

namespace {

// One option of a program: its long and short names and, when it takes a value, what the
// value is (for the message when it is missing) and what it gives (for the message when it
// comes again: a second value would silently stand in for the first).
struct OptionForm {
    const char* long_name;
    char short_name;
    const char* value = nullptr;
    const char* gives = nullptr;
};

// getopt_long's two descriptions of the options: the short names, and the long forms.
struct GetoptForms {
    std::string short_options;
    std::vector<option> long_options;
};

GetoptForms getopt_forms(const std::vector<OptionForm>& forms) {
    // ':' first: a missing value comes back as ':' rather than '?', and nothing is printed.
    GetoptForms out{":", {}};
    for (const OptionForm& form : forms) {
        out.short_options += form.short_name;
        if (form.value != nullptr) out.short_options += ':';
        out.long_options.push_back(
            {form.long_name, form.value != nullptr ? required_argument : no_argument, nullptr,
             form.short_name});
    }
    out.long_options.push_back({nullptr, 0, nullptr, 0});
    return out;
}

const OptionForm* form_of(const std::vector<OptionForm>& forms, int c) {
    for (const OptionForm& form : forms) {
        if (form.short_name == c) return &form;
    }
    return nullptr;
}

// Why getopt_long refused an option with '?'. A known option can only be refused so for a
// value given to a long option that takes none ("--help=x"); optopt is 0 for an unknown long
// option.
std::string refusal(const OptionForm* form, char* argv[]) {
    if (form != nullptr) return std::string("option '--") + form->long_name + "' takes no value";
    if (optopt != 0) return std::string("unknown option '-") + static_cast<char>(optopt) + "'";
    return std::string("unknown option '") + argv[optind - 1] + "'";
}

// Runs getopt_long over argv, handing each option and its value to `take`, until the options
// end, `take` leaves `action` other than run, or an option is wrong or one with a value comes
// again (action usage_error with its message in `error`). Returns the index of the first operand.
int read_options(int argc, char* argv[], const std::vector<OptionForm>& forms,
                 CommandAction& action, std::string& error,
                 const std::function<void(char, const char*)>& take) {
    const GetoptForms tables = getopt_forms(forms);
    // The option as the user spelled it, by its long or its short name. getopt_long names the
    // long option it took; one refused for its missing value is the last word.
    int long_index = -1;
    const auto spelled = [&](const OptionForm& form) {
        const char* word = argv[optind - 1];
        const bool long_form = long_index >= 0 || (word[0] == '-' && word[1] == '-');
        return long_form ? std::string("--") + form.long_name : std::string("-") + form.short_name;
    };
    const auto fail = [&](std::string message) {
        action = CommandAction::usage_error;
        error = std::move(message);
    };

    std::string given;  // the short names of the options with a value taken so far
    optind = 0;  // start afresh, even after an earlier parse in the same process
    opterr = 0;
    while (action == CommandAction::run) {
        long_index = -1;
        const int c = getopt_long(argc, argv, tables.short_options.c_str(),
                                  tables.long_options.data(), &long_index);
        if (c == -1) break;
        const OptionForm* form = form_of(forms, c == '?' || c == ':' ? optopt : c);
        if (c == '?') {
            fail(refusal(form, argv));
        } else if (c == ':' || (form->value != nullptr && *optarg == '\0')) {
            fail("option '" + spelled(*form) + "' needs " + form->value);
        } else if (form->value != nullptr && given.find(form->short_name) != std::string::npos) {
            fail(std::string("only one ") + form->gives + ", please");
        } else {
            if (form->value != nullptr) given += form->short_name;
            take(static_cast<char>(c), optarg);
        }
    }
    return optind;
}

// A host as named on the command line, in any letter case.
std::optional<game::HostKind> host_kind(std::string_view text) {
    std::string name(text);
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (name == "host") return game::HostKind::host;
    if (name == "phost") return game::HostKind::phost;
    return std::nullopt;
}

// A player number as typed: digits only, 1 to 11.
std::optional<int> player_number(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > 11) return std::nullopt;
    return number;
}

}  // namespace

CommandLine parse_command_line(int argc, char* argv[]) {
    CommandLine line;
    const int first_operand = read_options(
        argc, argv,
        {{"game", 'g', "a directory", "game directory"},
         {"player", 'p', "a player number", "player"},
         {"summary", 's'},
         {"host", 'H', "host or phost", "host"},
         {"help", 'h'},
         {"version", 'V'}},
        line.action, line.error, [&](char c, const char* value) {
            switch (c) {
                case 'g': line.game_directory = value; break;
                case 'p':
                    line.player = player_number(value);
                    if (!line.player) {
                        line.action = CommandAction::usage_error;
                        line.error = std::string("no player '") + value + "': players are 1 to 11";
                    }
                    break;
                case 's': line.summary = true; break;
                case 'H':
                    line.host = host_kind(value);
                    if (!line.host) {
                        line.action = CommandAction::usage_error;
                        line.error = std::string("no host '") + value + "': the hosts are host and phost";
                    }
                    break;
                case 'h': line.action = CommandAction::help; break;
                case 'V': line.action = CommandAction::version; break;
            }
        });
    if (line.action == CommandAction::run && first_operand < argc) {
        line.action = CommandAction::usage_error;
        line.error = std::string("unexpected argument '") + argv[first_operand] + "'";
    }
    if (line.action == CommandAction::run && line.player && !line.game_directory) {
        line.action = CommandAction::usage_error;
        line.error = "a player's turn is read from a game directory: --player needs --game DIR";
    }
    if (line.action == CommandAction::run && line.summary && !line.game_directory) {
        line.action = CommandAction::usage_error;
        line.error = "the summary is of a turn in a game directory: --summary needs --game DIR";
    }
    if (line.action == CommandAction::run && line.host && !line.game_directory) {
        line.action = CommandAction::usage_error;
        line.error = "the host's rules apply to a game directory: --host needs --game DIR";
    }
    return line;
}

MkplanetxyCommandLine parse_mkplanetxy_command_line(int argc, char* argv[]) {
    MkplanetxyCommandLine line;
    const int first_operand = read_options(
        argc, argv,
        {{"output", 'o', "a file name", "output file"}, {"force", 'f'}, {"help", 'h'},
         {"version", 'V'}},
        line.action, line.error, [&](char c, const char* value) {
            switch (c) {
                case 'o': line.output = value; break;
                case 'f': line.force = true; break;
                case 'h': line.action = CommandAction::help; break;
                case 'V': line.action = CommandAction::version; break;
            }
        });
    if (line.action != CommandAction::run) return line;
    if (first_operand >= argc) {
        line.action = CommandAction::usage_error;
        line.error = "no game directory given";
    } else if (first_operand + 1 < argc) {
        line.action = CommandAction::usage_error;
        line.error = "only one game directory, please";
    } else {
        line.game_directory = argv[first_operand];
    }
    return line;
}

// An answer counts as given only once it has reached standard output: a full disk or a closed
// pipe behind it is an error, said on standard error.
int finish_answer(std::FILE* out, std::FILE* err, std::string_view name) {
    if (std::fflush(out) == 0 && std::ferror(out) == 0) return 0;
    const int error = errno;
    std::fprintf(err, "%.*s: cannot write to standard output: %s\n", static_cast<int>(name.size()),
                 name.data(), std::strerror(error));
    std::fflush(err);
    return 1;
}

std::optional<int> answer_command_line(CommandAction action, std::string_view error,
                                       const ProgramText& text, std::FILE* out, std::FILE* err) {
    // Plain C streams: the C++ ones would bring the whole locale machinery into the programs'
    // memory for these few lines.
    const auto put = [](std::FILE* to, std::string_view s) { std::fwrite(s.data(), 1, s.size(), to); };
    switch (action) {
        case CommandAction::run:
            return std::nullopt;
        case CommandAction::help:
            put(out, text.usage);
            put(out, "\n");
            put(out, text.help);
            return finish_answer(out, err, text.name);
        case CommandAction::version:
            put(out, text.name);
            put(out, " ");
            put(out, kVersion);
            put(out, "\n");
            return finish_answer(out, err, text.name);
        case CommandAction::usage_error:
            say(err, text.name, error);
            put(err, text.usage);
            put(err, "\nTry '");
            put(err, text.name);
            put(err, " --help' for more.\n");
            std::fflush(err);
            return 2;
    }
    return 2;
}

}  // namespace kelvaro::app
