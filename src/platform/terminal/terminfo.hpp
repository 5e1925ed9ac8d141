#pragma once
// The terminal's description as terminfo gives it (curses must have read it first): its
// capability strings, and the sequences the painter draws with.

#include <string>
#include <utility>

#include "platform/terminal/colour_map.hpp"
#include "platform/terminal/painter.hpp"

namespace kelvaro::platform::terminal {

// A capability string as the description has it; empty when the terminal lacks it.
std::string raw_capability(const char* name);
// The same without its padding, ready to be written.
std::string capability(const char* name);
// A capability with its parameters filled in, padding removed; empty when raw is.
std::string with_parameters(const std::string& raw, long a, long b = 0);

// The screen size the terminal's description gives as (lines, columns), 0 where it gives
// none. Read before curses starts, which would put its own idea of the size in its place.
std::pair<int, int> described_size();

// The sequences the painter uses, from the terminal's description, for a depth of colour.
Sequences terminfo_sequences(ColourDepth depth);

}  // namespace kelvaro::platform::terminal
