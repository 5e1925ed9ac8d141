#include "platform/terminal/terminal_choices.hpp"

#include <cstdlib>

#include "platform/terminal/terminfo.hpp"

// Last: curses defines function-like macros that must not meet the standard headers.
#include <curses.h>
#include <term.h>

namespace kelvaro::platform::terminal {

ColourDepth colour_depth(const ColourAbilities& terminal) {
    if (terminal.no_color || !terminal.sets_colours) return ColourDepth::none;
    if (terminal.colours >= 16 && terminal.pairs >= colour_pairs_needed(ColourDepth::sixteen)) {
        return ColourDepth::sixteen;
    }
    if (terminal.colours >= 8 && terminal.pairs >= colour_pairs_needed(ColourDepth::eight)) {
        return ColourDepth::eight;
    }
    return ColourDepth::none;
}

ColourAbilities colour_abilities_of_terminal() {
    const char* no_color = std::getenv("NO_COLOR");
    return {.no_color = no_color != nullptr && *no_color != '\0',
            .sets_colours = !raw_capability("setaf").empty() || !raw_capability("setf").empty(),
            .colours = tigetnum("colors"),
            .pairs = tigetnum("pairs")};
}

MouseSwitch mouse_switch(const std::string& xm) {
    if (xm.empty()) return {.on = "\x1b[?1000h", .off = "\x1b[?1000l"};
    return {.on = with_parameters(xm, 1), .off = with_parameters(xm, 0)};
}

ScreenCapabilities screen_capabilities_of_terminal() {
    return {.alternate_screen = !raw_capability("smcup").empty(),
            .smcup = capability("smcup"),
            .rmcup = capability("rmcup"),
            .smkx = capability("smkx"),
            .rmkx = capability("rmkx"),
            .sgr0 = capability("sgr0"),
            .cnorm = capability("cnorm"),
            .clear = capability("clear")};
}

TerminalSequences terminal_sequences(const ScreenCapabilities& screen,
                                     const std::optional<MouseSwitch>& mouse) {
    TerminalSequences out;
    const std::string mouse_on = mouse ? mouse->on : std::string();
    const std::string mouse_off = mouse ? mouse->off : std::string();
    out.enter = screen.smcup + screen.smkx + mouse_on;
    out.leave = mouse_off + screen.sgr0 + screen.cnorm + screen.rmkx;
    out.leave_tail = screen.alternate_screen ? screen.clear + screen.rmcup : std::string();
    // CAN first, appended rather than assigned: GCC 12 under the sanitizers warns of an overlap
    // that is not there when a one-byte literal is assigned to a string.
    out.restore.push_back('\x18');
    if (mouse) out.restore += "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
    out.restore += out.leave + out.leave_tail;
    return out;
}

}  // namespace kelvaro::platform::terminal
