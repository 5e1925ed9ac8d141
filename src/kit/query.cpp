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

constexpr std::size_t kMinLabelWidth = 8;

struct Palette {
    Pen box;
    std::uint8_t title;
    std::uint8_t message;
    Pen lit;
    Pen other;
};

constexpr Palette kNormal{kQueryBox, kit_attribute(kQueryBox), kit_attribute(kQueryBox), kLitButton,
                          kQueryBox};
// The alert title blinks, which takes the print colour's attribute: the kit's own form has no
// blink bit.
constexpr Palette kAlert{kAlertBox, platform::print_attribute(kAlertTitle.fg, kAlertTitle.bg),
                         kit_attribute(kAlertText), kLitButton, kAlertText};

// Where everything of one box lies; the button rectangles are the frames, which are also the
// areas a click hits.
struct Layout {
    Rect interior;
    int width = 0;
    int centre = 0;
    int button_row = 0;
    int first_label_col = 0;
    int second_label_col = 0;
    Rect first_button;
    Rect second_button;
};

// Half the missing room in front, the rest behind; a text already wide enough is kept.
std::string widen(std::string text, std::size_t width) {
    if (text.size() >= width) return text;
    std::string out((width - text.size()) / 2, ' ');
    out += text;
    out.resize(width, ' ');
    return out;
}

void place(const BoxPlace& place, int last_line, Layout& box) {
    if (const CellPoint* corner = std::get_if<CellPoint>(&place)) {
        box.interior.top = corner->row;
        box.interior.left = corner->col;
        box.centre = runtime::round32(box.interior.left + (box.width - 1) / 2.0L + 0.5L);
    } else {
        const CellPoint centre =
            quadrant_centre(std::get<Quadrant>(place), box.width + 8, last_line + 8);
        box.interior.top = runtime::round32(centre.row - (last_line + 7) / 2.0L);
        box.interior.left = runtime::round32(centre.col - box.width / 2.0L);
        box.centre = centre.col;
    }
    box.interior.bottom = box.interior.top + last_line + 7;
    box.interior.right = box.interior.left + box.width - 1;
}

void place_buttons(Layout& box, int label_len, bool one_button) {
    box.button_row = box.interior.bottom - 1;
    box.first_label_col = one_button ? box.centre - label_len / 2 : box.centre - label_len - 4;
    box.second_label_col = box.centre + 4;
    auto frame_of = [&](int first_col) {
        return Rect{box.button_row - 1, first_col - 1, box.button_row + 1, first_col + label_len};
    };
    box.first_button = frame_of(box.first_label_col);
    // A box of one button has no second one to click: an empty rectangle holds no cell.
    box.second_button = one_button ? Rect{0, 0, -1, -1} : frame_of(box.second_label_col);
}

void draw_box(const Layout& box, std::span<const std::string> shown, const std::string& title,
              const Palette& colours) {
    const Rect& in = box.interior;
    show_window({.interior = in, .fg = colours.box.fg, .bg = colours.box.bg, .shadow = true});
    const std::string rule(static_cast<std::size_t>(box.width), static_cast<char>(kDoubleRule));
    write_cells(rule, in.top, in.left, kit_attribute(colours.box));
    write_cells(title, in.top + 1, in.left, colours.title);
    write_cells(rule, in.top + 2, in.left, kit_attribute(colours.box));
    const int message_col = runtime::round32(box.centre - box.width / 2.0L + 1);
    int row = in.top + 4;
    for (const std::string& line : shown) write_cells(line, row++, message_col, colours.message);
}

void draw_button(const std::string& label, int first_col, int row, Pen pen) {
    const int last_col = first_col + static_cast<int>(label.size()) - 1;
    show_window({.interior = {row, first_col, row, last_col}, .fg = pen.fg, .bg = pen.bg});
    write_cells(label, row, first_col, kit_attribute(pen));
}

void draw_buttons(const Layout& box, const std::string& first_label,
                  const std::string& second_label, bool first_lit, const Palette& colours) {
    draw_button(first_label, box.first_label_col, box.button_row,
                first_lit ? colours.lit : colours.other);
    if (second_label.empty()) return;
    draw_button(second_label, box.second_label_col, box.button_row,
                first_lit ? colours.other : colours.lit);
}

std::optional<platform::Key> character(std::uint8_t ch) { return platform::Key::character(ch); }

// A click on the highlighted button confirms it; on the other button it acts as that button's
// first hot key, which only moves the highlight.
std::optional<platform::Key> button_click(bool lit, std::string_view hot_keys) {
    if (!take_mouse_press()) return std::nullopt;
    if (lit) return character(platform::kEnter);
    if (hot_keys.empty()) return std::nullopt;
    return character(static_cast<std::uint8_t>(hot_keys.front()));
}

std::optional<platform::Key> mouse_input(const Layout& box, bool first_lit,
                                         std::string_view first_hot_keys,
                                         std::string_view second_hot_keys) {
    const CellPoint at = pointer_cell().value_or(CellPoint{1, 1});
    if (!box.interior.contains(at)) {
        if (take_mouse_press()) return character(platform::kEsc);
        return std::nullopt;
    }
    if (box.first_button.contains(at)) return button_click(first_lit, first_hot_keys);
    if (box.second_button.contains(at)) return button_click(!first_lit, second_hot_keys);
    forget_mouse_presses();
    return std::nullopt;
}

platform::Key read_input(bool has_mouse, const Layout& box, bool first_lit,
                         std::string_view first_hot_keys, std::string_view second_hot_keys) {
    if (!has_mouse) return platform::wait_key();
    return platform::wait_key(
        [&] { return mouse_input(box, first_lit, first_hot_keys, second_hot_keys); });
}

bool holds(std::string_view hot_keys, const platform::Key& key) {
    return !key.is_extended() && hot_keys.find(static_cast<char>(key.ch)) != std::string_view::npos;
}

}  // namespace

Answer ask_query(const QueryRequest& query) {
    if (query.lines.empty()) throw std::invalid_argument("a query box needs a message line");
    const std::span<const std::string> shown = query.lines;
    const int last_line = static_cast<int>(shown.size()) - 1;
    const Palette& colours = query.alert ? kAlert : kNormal;
    const bool one_button = runtime::trim_blanks(query.second_label).empty();
    bool first_lit = one_button || query.highlighted == Answer::first;

    const bool has_mouse = reset_mouse();

    std::size_t text_width = 0;
    for (const std::string& line : shown) text_width = std::max(text_width, line.size());
    std::string title(runtime::trim_blanks(query.title));
    text_width = std::max(text_width, title.size());
    std::string first_label = widen(std::string(runtime::trim_blanks(query.first_label)), kMinLabelWidth);
    std::string second_label =
        one_button ? "" : widen(std::string(runtime::trim_blanks(query.second_label)), kMinLabelWidth);
    const std::size_t label_len = std::max(first_label.size(), second_label.size());
    first_label = widen(first_label, label_len);
    if (!one_button) second_label = widen(second_label, label_len);
    text_width = std::max(text_width, one_button ? label_len + 4 : 2 * label_len + 8);
    const std::string pad((text_width - title.size()) / 2, ' ');
    title = pad + title + pad;

    Layout box;
    box.width = static_cast<int>(text_width) + 2;
    place(query.place, last_line, box);
    place_buttons(box, static_cast<int>(label_len), one_button);

    draw_box(box, shown, title, colours);
    draw_buttons(box, first_label, second_label, first_lit, colours);
    // The pointer starts on the highlighted button, so Enter and a click where it stands agree.
    const Rect& lit_frame = first_lit ? box.first_button : box.second_button;
    move_pointer_to({box.button_row, lit_frame.left + (lit_frame.right - lit_frame.left) / 2});

    for (;;) {
        const platform::Key key =
            read_input(has_mouse, box, first_lit, query.first_hot_keys, query.second_hot_keys);
        if (key == platform::Key::character(platform::kEsc)) return Answer::cancelled;
        if (key == platform::Key::character(platform::kEnter)) {
            return first_lit ? Answer::first : Answer::second;
        }
        const bool arrow = key == platform::Key::extended(platform::scan::kLeft) ||
                           key == platform::Key::extended(platform::scan::kRight);
        if (one_button) {
            error_beep();
            continue;
        }
        if (arrow) {
            first_lit = !first_lit;
        } else if (!first_lit && holds(query.first_hot_keys, key)) {
            first_lit = true;
        } else if (first_lit && holds(query.second_hot_keys, key)) {
            first_lit = false;
        } else {
            error_beep();
            continue;
        }
        draw_buttons(box, first_label, second_label, first_lit, colours);
    }
}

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
