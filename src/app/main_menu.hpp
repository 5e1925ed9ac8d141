#pragma once
// The main screen and its menu.

#include <cstddef>
#include <string_view>

namespace kelvaro::app {

// The main menu's entries as the menu returns them; without a turn each is also its place in the
// menu.
enum MainMenuEntry : int {
    kShipBuilder = 1,
    kTaxCalculator = 2,
    kDefenceCalculator = 3,
    kTravelCalculator = 4,
    kAbout = 5,
    kExit = 6,
    kTurnSummary = 7,  // with a turn only, above About
};

inline constexpr std::string_view kProgramNotice =
    "Ship costs, planet taxes, defense and travel times.";
// The most cells a notice takes in the title window.
inline constexpr std::size_t kNoticeWidth = kProgramNotice.size();

// Blue background and the growing title window with the program's name and a notice line.
void paint_main_screen(std::string_view notice = kProgramNotice);

// Shows the menu, opening on the entry start, until an entry is chosen, and gives that entry. A
// cancelled menu comes back at once, without repainting the rest of the screen. with_turn adds
// "Turn Summary".
int run_main_menu(int start, bool with_turn = false);

}  // namespace kelvaro::app
