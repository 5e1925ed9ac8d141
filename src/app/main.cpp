#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <optional>

#include "platform/machine.hpp"
#include "platform/terminal/terminal_backend.hpp"
#include "app/command_line.hpp"
#include "app/game_session.hpp"
#include "app/message_text.hpp"
#include "game/game_files.hpp"
#include "app/program.hpp"
#include "app/summary_output.hpp"

namespace {

using namespace kelvaro;

// The game the command line names, or the status to end with when it cannot be used.
std::optional<int> open_session(const app::CommandLine& command, std::optional<app::GameSession>& session) {
    if (!command.game_directory) return std::nullopt;
    try {
        session = app::open_game(*command.game_directory, command.player, command.host);
    } catch (const game::GameFileError& e) {
        app::say(stderr, app::kKelvaroText.name, e.what());
        return 2;
    } catch (const game::NoTurnOfPlayer& e) {
        // The player asked for is the command line's mistake, said as its other errors are.
        return *app::answer_command_line(app::CommandAction::usage_error, e.what(),
                                         app::kKelvaroText, stdout, stderr);
    }
    return std::nullopt;
}

// The program on the terminal, until Exit or an error; the exit status.
int run_on_terminal(const app::GameSession* session) {
    try {
        // The backend gives the terminal back when it goes out of scope, on the way out of an
        // exception as well as after Exit; signals are taken care of inside it.
        platform::terminal::TerminalBackend terminal;
        platform::install(&terminal);
        app::run_program(session);
        // The screen as Exit left it (cleared) goes out before the terminal is given back: a
        // terminal without an alternate screen keeps showing it.
        terminal.present(platform::screen());
        platform::install(nullptr);
    } catch (const std::exception& e) {
        platform::install(nullptr);
        app::say(stderr, app::kKelvaroText.name, e.what());
        return 1;
    } catch (...) {
        platform::install(nullptr);
        std::fputs("kelvaro: stopped by an unexpected error\n", stderr);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help, --version and usage errors are answered without a terminal.
    const app::CommandLine command = app::parse_command_line(argc, argv);
    if (auto status = app::answer_command_line(command.action, command.error, app::kKelvaroText,
                                               stdout, stderr)) {
        return *status;
    }
    // A game that cannot be used is refused before anything else, the terminal included.
    std::optional<app::GameSession> session;
    if (auto status = open_session(command, session)) return *status;
    // The summary is plain text for a pipe or a file, in the locale's character set.
    if (command.summary) {
        std::setlocale(LC_CTYPE, "");
        return app::print_turn_summary(*session, stdout, stderr);
    }
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        std::fputs("kelvaro: standard input and output must be a terminal (it is an interactive program)\n", stderr);
        return 2;
    }
    return run_on_terminal(session ? &*session : nullptr);
}
