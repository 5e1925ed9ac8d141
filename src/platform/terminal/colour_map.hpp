#pragma once
// How a cell attribute (bits 0-3 foreground, 4-6 background, 7 blink) looks on a terminal with
// 16 or more colours, with 8, or with none at all (NO_COLOR).

#include <cstdint>

namespace kelvaro::platform::terminal {

enum class ColourDepth { none, eight, sixteen };

struct TerminalStyle {
    int fg = -1;  // terminal colour number; -1 when colours are off
    int bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool blank = false;  // draw a blank instead of the character
    bool operator==(const TerminalStyle&) const = default;
};

// The PC numbers its colours blue-green-red from bit 0 up; terminals (ANSI) red-green-blue.
constexpr int ansi_colour(int pc) { return (pc & 0b1010) | ((pc & 1) << 2) | ((pc & 4) >> 2); }

TerminalStyle terminal_style(std::uint8_t attr, ColourDepth depth);

// The colour pairs a terminal must declare (terminfo's pairs) to be driven at a depth: one for
// each combination a style can ask for.
int colour_pairs_needed(ColourDepth depth);

}  // namespace kelvaro::platform::terminal
