#include "platform/terminal/colour_map.hpp"

#include <array>

namespace kelvaro::platform::terminal {

namespace {

// Brightness of the sixteen PC colours (the VGA palette weighted as the eye sees it), used to
// keep a light window dark-on-light when there are no colours.
constexpr std::array<int, 16> kLuminance{0, 19, 100, 119, 51, 70, 101, 170, 85, 114, 180, 200, 136, 155, 235, 255};

}  // namespace

TerminalStyle terminal_style(std::uint8_t attr, ColourDepth depth) {
    const int fg = attr & 15;
    const int bg = (attr >> 4) & 7;
    TerminalStyle s;
    s.blink = (attr & 0x80) != 0;
    switch (depth) {
        case ColourDepth::sixteen:
            s.fg = ansi_colour(fg);
            s.bg = ansi_colour(bg);
            break;
        case ColourDepth::eight:
            s.fg = ansi_colour(fg & 7);
            s.bg = ansi_colour(bg);
            s.bold = (fg & 8) != 0;
            // Such a terminal has 64 colour pairs, pair 0 among them (which curses keeps for the
            // terminal's own colours), so black on black gets none: its text never showed, so it
            // is a blank on black, and dark grey on black becomes light grey on black.
            if (s.fg == 0 && s.bg == 0) {
                s.fg = 7;
                s.blank = !s.bold;
                s.bold = false;
            }
            break;
        case ColourDepth::none:
            // Without colours, a background lighter than its text (the light-grey windows and
            // menu boxes) is drawn in reverse video, so windows and the highlight bar still stand
            // out from the dark screen around them; bright text is bold.
            s.reverse = kLuminance[static_cast<std::size_t>(bg)] > kLuminance[static_cast<std::size_t>(fg)];
            s.bold = (fg & 8) != 0;
            break;
    }
    return s;
}

int colour_pairs_needed(ColourDepth depth) {
    switch (depth) {
        case ColourDepth::sixteen: return 1 + 8 * 16;
        case ColourDepth::eight: return 64;  // 1..63: black on black has none
        case ColourDepth::none: return 0;
    }
    return 0;
}

}  // namespace kelvaro::platform::terminal
