#pragma once
// A list asked at the start of every pass that opens on the item chosen the pass before: a first
// item that stands for none of the records ("Type the values", "Any starbase"), then one item
// per record, each with the text a typed letter is looked for in and the id typed digits pick
// it by.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/place.hpp"
#include "kit/side_panel.hpp"

namespace kelvaro::kit {

class RememberedList {
public:
    RememberedList(std::string_view title, std::string_view none_item, BoxPlace place, int page_rows);

    void add(std::string item, std::string search_text, int id);

    // While the list is open, a panel of rows lines beside it shows what describe gives for
    // the highlighted record (from 0); on the first item the screen under it shows.
    using Describe = std::function<PanelText(std::size_t record)>;
    void describe_with(Describe describe, int rows);

    // The list, opening on the item chosen last; false for Esc, which keeps the choice before.
    bool choose();
    // After a record was chosen, the next one is where the list opens, the last record's next
    // the first item; the first item stays where it is.
    void step_past_record();
    // The record chosen last, from 0 in the order added; none for the first item.
    std::optional<std::size_t> record() const;

private:
    std::string title_;
    BoxPlace place_;
    int page_rows_;
    std::vector<std::string> items_;
    std::vector<std::string> search_texts_;
    std::vector<int> ids_;
    Describe describe_;
    int panel_rows_ = 0;
    int chosen_ = 0;  // the item, from 1; 0 before the first choice
};

}  // namespace kelvaro::kit
