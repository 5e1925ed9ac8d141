#pragma once
// The main screen and its menu.

namespace kelvaro::app {

// The main menu's entries, numbered as the menu returns them.
enum MainMenuEntry : int {
    kShipBuilder = 1,
    kTaxCalculator = 2,
    kDefenceCalculator = 3,
    kTravelCalculator = 4,
    kAbout = 5,
    kExit = 6,
};

// Blue background and the growing title window with the program's name.
void paint_main_screen();

// Shows the menu, opening on start, until an entry is chosen, and gives that entry. A cancelled
// menu comes back at once, without repainting the rest of the screen.
int run_main_menu(int start);

}  // namespace kelvaro::app
