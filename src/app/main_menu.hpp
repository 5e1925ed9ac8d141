#pragma once
// The main screen and its menu.

#include <cstdint>

namespace kelvaro::app {

// The main menu's entries, numbered as the menu returns them.
enum MainMenuEntry : std::int16_t {
    kShipBuilder = 1,
    kTaxCalculator = 2,
    kDefenceCalculator = 3,
    kTravelCalculator = 4,
    kAbout = 5,
    kExit = 6,
};

// Blue background and the growing title window with the program's name.
void paint_main_screen();

// Shows the menu until an entry is chosen. choice: in, the entry to highlight first; out, the
// entry chosen. A cancelled menu comes back at once, without repainting the rest of the screen.
void run_main_menu(std::int16_t& choice);

}  // namespace kelvaro::app
