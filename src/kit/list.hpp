#pragma once
// The pop-up list selector and its menu front end.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro::kit {

// Shows count items in a box of page_size item rows placed by position ("r:c" or a quadrant
// number), and lets the user choose. choice: in, the item to highlight first; out, the chosen
// item, or 0 when the list was closed without a choice. page_size is written back as count when
// larger; shadow may come back as 0 from the window.
void POPLIST(std::string_view title, std::int16_t& page_size, int count,
             std::span<const std::string> items, int fg, int bg, int title_fg, int title_bg,
             std::string_view position, std::int16_t& shadow, std::int16_t& choice,
             std::int16_t& status);

// POPLIST with every item shown at once. style is not read (callers pass 4).
void POPMENU(std::string_view title, int count, std::span<const std::string> items, int style,
             int fg, int bg, int title_fg, int title_bg, std::string_view position,
             std::int16_t& shadow, std::int16_t& choice, std::int16_t& status);

// The program's own menus: POPMENU of all items, black on bg under a bright white on blue
// title, shown again for as long as it is closed without a choice. choice as for POPLIST; the
// shadow flag is handed over afresh each time, because the list may write it back.
void menu_until_chosen(std::string_view title, std::span<const std::string> items,
                       std::string_view position, std::int16_t& choice, int bg = 7,
                       int shadow = 1);

}  // namespace kelvaro::kit
