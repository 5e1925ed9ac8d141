#pragma once
// What the player should know about the turn read at start-up (a stale directory, records left
// out, values a calculator will ask for again), in one note over the main screen.

#include <span>
#include <string>
#include <vector>

namespace kelvaro::app {

inline constexpr std::size_t kMostNoteLines = 8;
// The longest row of a note that leaves the box whole on the screen.
inline constexpr std::size_t kNoteWidth = 72;

// The note's lines: as many whole notes as eight rows hold, a note longer than a row broken
// onto rows of its own, then "... and K more" for the rest.
std::vector<std::string> turn_note_lines(std::span<const std::string> notes);

// The note with OK, shown when there is anything to say; whether it was.
bool show_turn_notes(std::span<const std::string> notes);

}  // namespace kelvaro::app
