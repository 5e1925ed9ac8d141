#include "app/main_menu.hpp"

#include <array>
#include <string>
#include <vector>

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

namespace {

struct MenuEntry {
    std::string_view text;
    MainMenuEntry entry;
};

constexpr std::array<MenuEntry, 7> kEntries{{
    {"Starship Builder Utility", kShipBuilder},
    {"Planetary Tax Utility", kTaxCalculator},
    {"Planetary Defense Utility", kDefenceCalculator},
    {"XY Distance Calculator", kTravelCalculator},
    {"Turn Summary", kTurnSummary},
    {"About Kelvaro", kAbout},
    {"Exit", kExit},
}};

}  // namespace

int run_main_menu(int start, bool with_turn) {
    std::vector<std::string> items;
    std::vector<MainMenuEntry> entries;
    int start_item = 0;
    for (const MenuEntry& entry : kEntries) {
        if (entry.entry == kTurnSummary && !with_turn) continue;
        items.emplace_back(entry.text);
        entries.push_back(entry.entry);
        if (entry.entry == start) start_item = static_cast<int>(entries.size());
    }
    // Esc or a click outside shows the menu again, now from its first entry.
    const int item = kit::choose_until_chosen({.title = " Make a selection Please ...",
                                               .items = items,
                                               .place = kit::CellPoint{.row = 12, .col = 23},
                                               .start = start_item});
    return entries[static_cast<std::size_t>(item - 1)];
}

}  // namespace kelvaro::app
