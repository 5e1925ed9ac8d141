#include "kit/query.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "kit/beep.hpp"
#include "kit/glyphs.hpp"
#include "kit/mouse.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_value.hpp"

namespace kelvaro::kit {

namespace {

using platform::Key;

constexpr std::size_t kMinLabelWidth = 8;

// Half the missing room in front, the rest behind; a text already wide enough is kept.
std::string widen(std::string text, std::size_t width) {
    if (text.size() >= width) return text;
    // "Yes" widened to 8 gets two blanks in front and three behind.
    std::string out((width - text.size()) / 2, ' ');
    out += text;
    out.resize(width, ' ');
    return out;
}

// Letters match exactly, so both cases must be listed in hot_keys. Extended keys are turned away
// before ch is looked at.
bool holds(std::string_view hot_keys, const Key& key) {
    return !key.is_extended() && hot_keys.find(static_cast<char>(key.ch)) != std::string_view::npos;
}

}  // namespace

QueryBox::QueryBox(const QueryRequest& query) : lines_(query.lines) {
    if (query.lines.empty()) throw std::invalid_argument("a query box needs a message line");
    // The alert title blinks, which takes the print colour's attribute: the kit's own form has
    // no blink bit.
    static constexpr Colours kNormal{kQueryBox, kit_attribute(kQueryBox), kit_attribute(kQueryBox),
                                     kLitButton, kQueryBox};
    static constexpr Colours kAlert{kAlertBox,
                                    platform::print_attribute(kAlertTitle.fg, kAlertTitle.bg),
                                    kit_attribute(kAlertText), kLitButton, kAlertText};
    colours_ = query.alert ? &kAlert : &kNormal;
    one_button_ = runtime::trim_blanks(query.second_label).empty();
    first_lit_ = one_button_ || query.highlighted == Answer::first;
    first_hot_keys_ = query.first_hot_keys;
    second_hot_keys_ = query.second_hot_keys;

    const std::size_t label_len = size_to_text(query);
    place_box(query.place);
    place_buttons(static_cast<int>(label_len));
}

std::size_t QueryBox::size_to_text(const QueryRequest& query) {
    std::size_t text_width = 0;
    for (const std::string& line : lines_) text_width = std::max(text_width, line.size());
    title_ = std::string(runtime::trim_blanks(query.title));
    text_width = std::max(text_width, title_.size());
    const auto label = [](std::string_view text) {
        return widen(std::string(runtime::trim_blanks(text)), kMinLabelWidth);
    };
    first_label_ = label(query.first_label);
    if (!one_button_) second_label_ = label(query.second_label);
    const std::size_t label_len = std::max(first_label_.size(), second_label_.size());
    first_label_ = widen(first_label_, label_len);
    if (!one_button_) second_label_ = widen(second_label_, label_len);
    text_width = std::max(text_width, one_button_ ? label_len + 4 : 2 * label_len + 8);
    const std::string pad((text_width - title_.size()) / 2, ' ');
    title_ = pad + title_ + pad;
    width_ = static_cast<int>(text_width) + 2;
    return label_len;
}

void QueryBox::place_box(const BoxPlace& place) {
    const int last_line = static_cast<int>(lines_.size()) - 1;
    if (const CellPoint* corner = std::get_if<CellPoint>(&place)) {
        interior_.top = corner->row;
        interior_.left = corner->col;
        centre_ = runtime::round32(interior_.left + (width_ - 1) / 2.0L + 0.5L);
    } else {
        const CellPoint centre =
            quadrant_centre(std::get<Quadrant>(place), width_ + 8, last_line + 8);
        interior_.top = runtime::round32(centre.row - (last_line + 7) / 2.0L);
        interior_.left = runtime::round32(centre.col - width_ / 2.0L);
        centre_ = centre.col;
    }
    interior_.bottom = interior_.top + last_line + 7;
    interior_.right = interior_.left + width_ - 1;
}

void QueryBox::place_buttons(int len) {
    button_row_ = interior_.bottom - 1;
    first_label_col_ = one_button_ ? centre_ - len / 2 : centre_ - len - 4;
    second_label_col_ = centre_ + 4;
    const auto frame_of = [&](int first_col) {
        return Rect{button_row_ - 1, first_col - 1, button_row_ + 1, first_col + len};
    };
    first_button_ = frame_of(first_label_col_);
    // A box of one button has no second one to click: an empty rectangle holds no cell.
    second_button_ = one_button_ ? Rect{0, 0, -1, -1} : frame_of(second_label_col_);
}

// Esc and Enter are tested before the one-button case because they work in every box. Hot keys
// only move the highlight and never answer; the hot key of the button already lit is refused.
QueryOutcome QueryBox::press(Key key) {
    if (key == Key::character(platform::kEsc)) return {QueryResult::answered, Answer::cancelled};
    if (key == Key::character(platform::kEnter)) return {QueryResult::answered, lit()};
    if (one_button_) return {QueryResult::refused};
    const bool arrow = key == Key::extended(platform::scan::kLeft) ||
                       key == Key::extended(platform::scan::kRight);
    if (arrow) {
        // With two buttons, left and right do the same thing: either one switches to the other
        // button.
        first_lit_ = !first_lit_;
    } else if (!first_lit_ && holds(first_hot_keys_, key)) {
        first_lit_ = true;
    } else if (first_lit_ && holds(second_hot_keys_, key)) {
        first_lit_ = false;
    } else {
        return {QueryResult::refused};
    }
    return {QueryResult::moved};
}

bool QueryBox::takes_press_at(CellPoint cell) const {
    return !interior_.contains(cell) || first_button_.contains(cell) ||
           second_button_.contains(cell);
}

std::optional<Key> QueryBox::key_for_press_at(CellPoint cell) const {
    // The box's own frame lies outside the interior, so a click on it cancels as well.
    if (!interior_.contains(cell)) return Key::character(platform::kEsc);
    const bool on_first = first_button_.contains(cell);
    if (!on_first && !second_button_.contains(cell)) return std::nullopt;
    // A press that gets here is on one of the buttons, so not being on the first means being on
    // the second, and equality means the lit one was hit.
    if (on_first == first_lit_) return Key::character(platform::kEnter);
    const std::string_view hot_keys = on_first ? first_hot_keys_ : second_hot_keys_;
    // Without a hot key there is no key to stand for the click, so only the arrows can light this
    // button.
    if (hot_keys.empty()) return std::nullopt;
    return Key::character(static_cast<std::uint8_t>(hot_keys.front()));
}

void QueryBox::draw(platform::Screen& screen) const {
    const Rect& in = interior_;
    // The window goes first, since drawing it blanks the whole interior.
    show_window(screen,
                {.interior = in, .fg = colours_->box.fg, .bg = colours_->box.bg, .shadow = true});
    const std::string rule(static_cast<std::size_t>(width_), static_cast<char>(kDoubleRule));
    write_cells(screen, rule, in.top, in.left, kit_attribute(colours_->box));
    write_cells(screen, title_, in.top + 1, in.left, colours_->title);
    write_cells(screen, rule, in.top + 2, in.left, kit_attribute(colours_->box));
    // One column in from the interior's left edge: centre 23 and width 26 give column 11 for a box
    // starting at 10.
    const int message_col = runtime::round32(centre_ - width_ / 2.0L + 1);
    int row = in.top + 4;
    for (const std::string& line : lines_) {
        write_cells(screen, line, row++, message_col, colours_->message);
    }
    draw_buttons(screen);
}

void QueryBox::draw_button(platform::Screen& screen, const std::string& label, int first_col,
                           Pen pen) const {
    // The label is the whole interior of a small window, whose frame takes the rows above and
    // below.
    const int last_col = first_col + static_cast<int>(label.size()) - 1;
    show_window(screen, {.interior = {button_row_, first_col, button_row_, last_col},
                         .fg = pen.fg,
                         .bg = pen.bg});
    write_cells(screen, label, button_row_, first_col, kit_attribute(pen));
}

void QueryBox::draw_buttons(platform::Screen& screen) const {
    draw_button(screen, first_label_, first_label_col_,
                first_lit_ ? colours_->lit : colours_->other);
    if (one_button_) return;
    draw_button(screen, second_label_, second_label_col_,
                first_lit_ ? colours_->other : colours_->lit);
}

Answer ask_query(const QueryRequest& query) {
    QueryBox box(query);
    platform::Screen& screen = platform::screen();
    // The reset comes before the box is shown, so clicks made earlier cannot answer it.
    const bool has_mouse = reset_mouse();
    box.draw(screen);
    // The pointer starts on the highlighted button, so Enter and a click where it stands agree.
    const Rect lit_frame = box.lit() == Answer::first ? box.first_button() : box.second_button();
    // A frame over columns 10-19 puts the pointer at column 14, on the label.
    move_pointer_to({box.button_row(), lit_frame.left + (lit_frame.right - lit_frame.left) / 2});

    // A press counts outside the box and on its buttons; one anywhere else inside is dropped.
    const auto mouse_key = [&]() -> std::optional<Key> {
        // This callback is used only when the reset found a mouse; cell 1,1 merely stands in for
        // an empty position.
        const CellPoint at = pointer_cell().value_or(CellPoint{1, 1});
        if (!box.takes_press_at(at)) {
            // Left in the counters, a press made on the message would take effect as soon as the
            // pointer moved onto a button.
            forget_mouse_presses();
            return std::nullopt;
        }
        if (!take_mouse_press()) return std::nullopt;
        return box.key_for_press_at(at);
    };
    for (;;) {
        const Key key = has_mouse ? platform::wait_key(mouse_key) : platform::wait_key();
        // Only an answer leaves the loop. A moved highlight needs just the buttons redrawn, as
        // nothing else in the box depends on it.
        const QueryOutcome outcome = box.press(key);
        switch (outcome.result) {
            case QueryResult::answered: return outcome.answer;
            case QueryResult::moved: box.draw_buttons(screen); break;
            case QueryResult::refused: error_beep(); break;
        }
    }
}

// A click on the unlit button sends the first letter of its hot keys, N or Y, which lights it; a
// second click then answers.
YesNo ask_question(std::span<const std::string> lines, BoxPlace place, YesNo highlighted) {
    const Answer answer = ask_query({.lines = lines,
                                     .place = place,
                                     .title = "Q  U  E  S  T  I  O  N",
                                     .first_label = "No",
                                     .first_hot_keys = "Nn",
                                     .second_label = "Yes",
                                     .second_hot_keys = "Yy",
                                     .highlighted = highlighted == YesNo::no ? Answer::first
                                                                             : Answer::second});
    switch (answer) {
        case Answer::first: return YesNo::no;
        case Answer::second: return YesNo::yes;
        case Answer::cancelled: break;
    }
    return YesNo::cancelled;
}

}  // namespace kelvaro::kit
