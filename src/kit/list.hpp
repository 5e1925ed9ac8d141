#pragma once
// The pop-up list selector: a box of items under a title, one highlighted, chosen by keys,
// first letters or clicks.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kit/palette.hpp"
#include "kit/place.hpp"

namespace kelvaro::kit {

struct ListRequest {
    std::string_view title = {};
    std::span<const std::string> items = {};
    BoxPlace place = Quadrant::centre;
    // Item rows shown at once, scrolling through the rest; all of them when unset.
    std::optional<int> page_size = {};
    int fg = kWindowColours.fg;
    int bg = kWindowColours.bg;
    int title_fg = kMenuTitle.fg;
    int title_bg = kMenuTitle.bg;
    bool shadow = true;
    // The item highlighted first, from 1; anything outside the items highlights the first.
    int start = 0;
};

// The item chosen, from 1, or nothing when the list was closed without a choice (Esc, or a
// click outside the items). An empty list is closed at once.
std::optional<int> choose_from_list(const ListRequest& list);

// The program's own menus: the list shown again, now from its first item, for as long as it is
// closed without a choice. Throws std::invalid_argument for a list without items, which could
// never give one.
int choose_until_chosen(ListRequest list);

}  // namespace kelvaro::kit
