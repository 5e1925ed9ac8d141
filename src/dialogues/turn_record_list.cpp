#include "dialogues/turn_record_list.hpp"

#include <utility>

namespace kelvaro::dialogues {

namespace {

// A page that stays over the form and clear of the status line.
constexpr int kPageRows = 15;

}  // namespace

TurnRecordList::TurnRecordList(std::string_view title)
    : TurnRecordList(title, "Type the values", kPageRows) {}

TurnRecordList::TurnRecordList(std::string_view title, std::string_view none_item, int page_rows) {
    list_.emplace(title, none_item, kit::CellPoint{.row = 3, .col = 12}, page_rows);
}

void TurnRecordList::add(std::string item, std::string search_text, int id) {
    list_->add(std::move(item), std::move(search_text), id);
}

void TurnRecordList::describe_with(kit::RememberedList::Describe describe, int rows) {
    list_->describe_with(std::move(describe), rows);
}

bool TurnRecordList::begin_pass(const PassFrame& frame) {
    return begin_pass_with_list(frame, list_ ? &*list_ : nullptr);
}

bool TurnRecordList::choose() { return !list_ || list_->choose(); }

void TurnRecordList::step_to_next() {
    if (list_) list_->step_past_record();
}

std::optional<std::size_t> TurnRecordList::record() const {
    return list_ ? list_->record() : std::nullopt;
}

}  // namespace kelvaro::dialogues
