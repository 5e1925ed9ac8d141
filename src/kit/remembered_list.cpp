#include "kit/remembered_list.hpp"

#include <utility>

#include "kit/list.hpp"
#include "platform/machine.hpp"

namespace kelvaro::kit {

RememberedList::RememberedList(std::string_view title, std::string_view none_item, BoxPlace place,
                               int page_rows)
    : title_(title), place_(place), page_rows_(page_rows) {
    add(std::string(none_item), std::string(none_item), 0);
}

void RememberedList::add(std::string item, std::string search_text, int id) {
    items_.push_back(std::move(item));
    search_texts_.push_back(std::move(search_text));
    ids_.push_back(id);
}

void RememberedList::describe_with(Describe describe, int rows) {
    describe_ = std::move(describe);
    panel_rows_ = rows;
}

bool RememberedList::choose() {
    // A panel for this showing of the list: what it covers is the screen as the list found it.
    std::optional<SidePanel> panel;
    std::function<void(int, const Rect&)> beside;
    if (describe_) {
        beside = [&](int item, const Rect& box) {
            if (!panel) panel.emplace(box, panel_rows_);
            platform::Screen& screen = platform::screen();
            if (item <= 1) return panel->hide(screen);
            panel->show(screen, describe_(static_cast<std::size_t>(item - 2)));
        };
    }
    const std::optional<int> chosen = choose_from_list({.title = title_,
                                                        .items = items_,
                                                        .search_texts = search_texts_,
                                                        .ids = ids_,
                                                        .place = place_,
                                                        .page_size = page_rows_,
                                                        .start = chosen_,
                                                        .beside = beside});
    if (!chosen) return false;
    chosen_ = *chosen;
    return true;
}

void RememberedList::step_past_record() {
    if (chosen_ <= 1) return;
    chosen_ = chosen_ % static_cast<int>(items_.size()) + 1;
}

std::optional<std::size_t> RememberedList::record() const {
    if (chosen_ <= 1) return std::nullopt;
    // Item 2 is record 0 and item 5 is record 3.
    return static_cast<std::size_t>(chosen_ - 2);
}

}  // namespace kelvaro::kit
