#pragma once
// The list a calculator's pass begins with when the player's turn is loaded ("Select Planet",
// "Select Ship", "Select Starbase"): "Type the values" (or another item for none) first, then
// the turn's records in id order, at one place over the form, the panel beside it showing the
// highlighted record. Without a turn there is no list, and every pass is one of typed values.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dialogues/calculator_pass.hpp"
#include "kit/remembered_list.hpp"

namespace kelvaro::dialogues {

class TurnRecordList {
public:
    // No list.
    TurnRecordList() = default;
    // A list of that title, its records still to add.
    explicit TurnRecordList(std::string_view title);
    // The same with another first item than "Type the values" and page_rows item rows at once.
    TurnRecordList(std::string_view title, std::string_view none_item, int page_rows);

    void add(std::string item, std::string search_text, int id);
    void describe_with(kit::RememberedList::Describe describe, int rows);

    // Whether passes begin with the list: a pass given up goes back to it, and without it to
    // the main menu.
    bool listed() const { return list_.has_value(); }
    // A pass's start: the frame painted and, with a list, the list over it, opening on the item
    // chosen last, then the frame afresh, so the questions meet it as in a pass without a list.
    // False for Esc on the list, which ends the calculator.
    bool begin_pass(const PassFrame& frame);
    // The list alone, opening on the item chosen last; true without a list, false for Esc.
    bool choose();
    // After a record's pass the list opens on the next record in id order, the last one's on
    // "Type the values".
    void step_to_next();
    // The record of this pass, from 0 in the order added; none for "Type the values" or without
    // a list.
    std::optional<std::size_t> record() const;

private:
    std::optional<kit::RememberedList> list_;
};

}  // namespace kelvaro::dialogues
