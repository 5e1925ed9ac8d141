#pragma once
// What the program makes of the terminal's description: the depth of colour it draws in, how it
// switches the mouse's reports on and off, and the sequences that take the terminal over and
// give it back. Plain functions of what the description (and the user's NO_COLOR) says, apart
// from reading it, which the *_of_terminal() functions do once curses has read the description.

#include <optional>
#include <string>

#include "platform/terminal/colour_map.hpp"

namespace kelvaro::platform::terminal {

struct ColourAbilities {
    bool no_color = false;      // NO_COLOR set, and not empty
    bool sets_colours = false;  // setaf or setf
    int colours = -1;           // tigetnum("colors"): below 0 where the description has none
    int pairs = -1;             // tigetnum("pairs")
};

// Sixteen colours where the terminal has them and room for every pair, eight where it has
// those, none for NO_COLOR or a terminal that sets no colour.
ColourDepth colour_depth(const ColourAbilities& terminal);
ColourAbilities colour_abilities_of_terminal();

struct MouseSwitch {
    std::string on = {};
    std::string off = {};
};

// From the description's XM capability (unexpanded), the terminal's own way of switching mouse
// reports (SGR coordinates on xterm), as curses would have sent it; without one, the X10
// reports every such terminal knows.
MouseSwitch mouse_switch(const std::string& xm);

// The capabilities that take the screen over and give it back, without their padding (empty
// where the description has none).
struct ScreenCapabilities {
    bool alternate_screen = false;  // smcup there at all
    std::string smcup = {};
    std::string rmcup = {};
    std::string smkx = {};
    std::string rmkx = {};
    std::string sgr0 = {};
    std::string cnorm = {};
    std::string clear = {};
};
ScreenCapabilities screen_capabilities_of_terminal();

struct TerminalSequences {
    // The alternate screen, the keypad's application mode, mouse reports.
    std::string enter = {};
    // The mouse reports off, a plain pen, the cursor shown, the keypad back.
    std::string leave = {};
    // After leave, and after the cursor is put on the bottom line where there is no alternate
    // screen: the alternate screen left blank, so that a terminal whose size changed while it
    // was up (tmux grown from too small) carries none of its rows onto the shell's screen.
    std::string leave_tail = {};
    // What a signal handler writes to give the terminal back at any moment: CAN first, which
    // ends an escape sequence cut off in the middle, every mouse mode a terminal may have
    // taken up, then leave and leave_tail.
    std::string restore = {};
};

// mouse: how mouse reports are switched, none where there are none.
TerminalSequences terminal_sequences(const ScreenCapabilities& screen,
                                     const std::optional<MouseSwitch>& mouse);

}  // namespace kelvaro::platform::terminal
