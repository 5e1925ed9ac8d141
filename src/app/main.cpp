#include <unistd.h>

#include <cstdio>
#include <exception>

#include "platform/machine.hpp"
#include "platform/terminal/terminal_backend.hpp"
#include "app/program.hpp"

int main() {
    using namespace kelvaro;
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        std::fputs("kelvaro: standard input and output must be a terminal (it is an interactive program)\n", stderr);
        return 2;
    }
    try {
        // The backend gives the terminal back when it goes out of scope, on the way out of an
        // exception as well as after Exit; signals are taken care of inside it.
        platform::terminal::TerminalBackend terminal;
        platform::install(&terminal);
        app::run_program();
        // The screen as Exit left it (cleared) goes out before the terminal is given back: a
        // terminal without an alternate screen keeps showing it.
        terminal.present(platform::screen());
        platform::install(nullptr);
    } catch (const std::exception& e) {
        platform::install(nullptr);
        std::fprintf(stderr, "kelvaro: %s\n", e.what());
        return 1;
    } catch (...) {
        platform::install(nullptr);
        std::fputs("kelvaro: stopped by an unexpected error\n", stderr);
        return 1;
    }
    return 0;
}
