/*
 * Paints the main screen and runs the menu that stands on it. The two steps are separate: painting
 * clears the whole screen, while the menu call does not paint the title window, so a caller paints
 * first and then asks.
 */
#include "app/main_menu.hpp"

#include <array>
#include <string>

#include "kit/palette.hpp"
#include "kit/list.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"

namespace kelvaro::app {

void paint_main_screen(std::string_view notice) {
    platform::color(kit::kBackdrop);
    platform::cls();
    platform::color(kit::kForm);
    kit::show_dialogue_window({.top = 3, .left = 14, .bottom = 4, .right = 70});
    platform::locate(3, 29);
    platform::print("Kelvaro for VGA Planets v3.x");
    platform::line_end();
    platform::locate(4, 17);
    platform::print(notice);
    platform::line_end();
    platform::color(kit::kMainScreenPrint);
}

int run_main_menu(int start) {
    // The order here must match MainMenuEntry, since the choice comes back as a position counted
    // from 1: the third entry returns 3, which is kDefenceCalculator.
    const std::array<std::string, 6> entries{
        "Starship Builder Utility", "Planetary Tax Utility", "Planetary Defense Utility",
        "XY Distance Calculator",   "About Kelvaro",         "Exit",
    };
    // Esc or a click outside shows the menu again, now from its first entry.
    return kit::choose_until_chosen({.title = " Make a selection Please ...",
                                     .items = entries,
                                     .place = kit::CellPoint{.row = 12, .col = 23},
                                     .start = start});
}

}  // namespace kelvaro::app
