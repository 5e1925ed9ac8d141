#include "app/main_menu.hpp"

#include <array>
#include <string>

#include "kit/list.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"

namespace kelvaro::app {

void paint_main_screen() {
    platform::color(3, 1);
    platform::cls();
    platform::color(0, 15);
    kit::framed_window(3, 14, 4, 70, "");
    platform::locate(3, 29);
    platform::print("Kelvaro for VGA Planets v3.x");
    platform::line_end();
    platform::locate(4, 17);
    platform::print("Ship costs, planet taxes, defense and travel times.");
    platform::line_end();
    platform::color(15, 1);
}

void run_main_menu(std::int16_t& choice) {
    const std::array<std::string, 6> entries{
        "Starship Builder Utility", "Planetary Tax Utility", "Planetary Defense Utility",
        "XY Distance Calculator",   "About Kelvaro",         "Exit",
    };
    // Esc or a click outside gives 0, which the next menu takes as "no previous choice".
    kit::menu_until_chosen(" Make a selection Please ...", entries, "11:23", choice);
}

}  // namespace kelvaro::app
