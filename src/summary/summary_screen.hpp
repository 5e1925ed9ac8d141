#pragma once
// The turn's summary on the screen: its lines in a window over the whole screen, scrolled with
// the arrows, PgUp/PgDn and Home/End, until Esc or Enter. P sends the same lines to the printer
// or a file through "PRINT TO...." (Esc there gives it up) and comes back to the window.

#include <span>
#include <string>

namespace kelvaro::summary {

// The window's interior: the whole screen inside the frame, above the status line.
inline constexpr int kViewTop = 2, kViewLeft = 4, kViewBottom = 22, kViewRight = 78;

// print_choice is where the destination menu opens, and the user's last choice afterwards.
void show_summary(std::span<const std::string> lines, int& print_choice);

}  // namespace kelvaro::summary
