#include "kit/list.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "kit/beep.hpp"
#include "kit/glyphs.hpp"
#include "kit/mouse.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"
#include "runtime/rounding.hpp"

namespace kelvaro::kit {

namespace {

using platform::Key;

int rounded(long double x) {
    const long double n = runtime::nearest(x);
    return static_cast<int>(std::clamp(n, -32768.0L, 32767.0L));
}

// What an item shows: the part before a NUL, unless the NUL comes first or there is none.
std::string_view visible_text(const std::string& item) {
    const std::size_t nul = item.find('\0');
    if (nul == std::string::npos || nul == 0) return item;
    return std::string_view(item).substr(0, nul);
}

std::uint8_t folded(std::uint8_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

struct ListBox {
    std::span<const std::string> items;
    int count = 0;
    int page = 0;   // item rows shown at once
    int width = 0;  // of the interior
    // The box's interior: the title row, a rule, then the item rows; the item columns.
    int title_row = 0, last_item_row = 0, left_col = 0, right_col = 0;
    std::uint8_t box_attr = 0, bar_attr = 0;
    bool has_mouse = false;
    bool pointer_follows = false;

    int choice = 0;  // the highlighted item
    int first_shown = 1, last_shown = 1;  // the items in the box's rows
    int previous_choice = 0;
    int bar_row = 0;
    // The window as last painted; 0 before the first paint.
    int painted_first = 0, painted_last = 0;

    void write_item(int row, int item, std::uint8_t attr) {
        std::string text(visible_text(items[static_cast<std::size_t>(item - 1)]));
        text.resize(static_cast<std::size_t>(width), ' ');
        write_cells(text, row, left_col, attr);
    }

    void repaint() {
        first_shown = std::max(first_shown, 1);
        last_shown = std::min(last_shown, count);
        // A move inside an unmoved window only needs the old bar row back; once the window
        // scrolls or jumps every row shows a different item.
        const bool window_moved = first_shown != painted_first || last_shown != painted_last;
        const bool previous_shown = previous_choice >= first_shown && previous_choice <= last_shown;
        if (!window_moved && choice != previous_choice && previous_shown) {
            write_item(bar_row, previous_choice, box_attr);
        } else {
            for (int item = first_shown; item <= last_shown; ++item) {
                write_item(title_row + 2 + (item - first_shown), item, box_attr);
            }
        }
        painted_first = first_shown;
        painted_last = last_shown;

        bar_row = last_item_row - std::clamp(last_shown - choice, 0, page - 1);
        write_item(bar_row, choice, bar_attr);
        if (pointer_follows) {
            move_pointer_to({bar_row, left_col + width / 2});
        }
        previous_choice = choice;

        if (page < count) {
            const int col = rounded(left_col + (right_col - left_col) / 2.0L - 3);
            const std::string marker{' ', static_cast<char>(kUpTriangle), ' ',
                                     static_cast<char>(kDoubleRule), ' ',
                                     static_cast<char>(kDownTriangle), ' '};
            write_cells(marker, title_row + 1, col, box_attr);
            write_cells(marker, last_item_row + 1, col, box_attr);
        }
        forget_mouse_presses();
    }

    void set(int item, int new_first, int new_last) {
        choice = item;
        first_shown = new_first;
        last_shown = new_last;
        repaint();
    }

    void jump(int item) {
        choice = item;
        if (item < first_shown || item > last_shown) {
            previous_choice = item;
            first_shown = item;
            last_shown = item + page - 1;
            if (last_shown > count) {
                last_shown = count;
                first_shown = count - page + 1;
            }
        }
        repaint();
    }

    void home() {
        if (choice == 1) {
            error_beep();
        } else {
            set(1, 1, page);
        }
    }
    void end() {
        if (choice == count) {
            error_beep();
        } else {
            set(count, count - page + 1, count);
        }
    }

    void extended_key(std::uint8_t scan) {
        switch (scan) {
            case platform::scan::kDown:
                if (choice + 1 > count) {
                    if (page == count) {
                        set(1, 1, count);
                    } else {
                        error_beep();
                    }
                } else if (choice + 1 > last_shown) {
                    set(choice + 1, first_shown + 1, last_shown + 1);
                } else {
                    set(choice + 1, first_shown, last_shown);
                }
                break;
            case platform::scan::kUp:
                if (choice - 1 < 1) {
                    if (page == count) {
                        set(count, 1, count);
                    } else {
                        error_beep();
                    }
                } else if (choice - 1 < first_shown) {
                    set(choice - 1, first_shown - 1, last_shown - 1);
                } else {
                    set(choice - 1, first_shown, last_shown);
                }
                break;
            case platform::scan::kPgDn:
                if (choice + page > count && last_shown >= count) {
                    home();
                } else if (last_shown + page > count) {
                    set(count, count - page + 1, count);
                } else {
                    set(choice + page, first_shown + page, last_shown + page);
                }
                break;
            case platform::scan::kPgUp:
                if (choice - page < 1) {
                    end();
                } else if (first_shown - page < 1) {
                    set(choice - page, 1, page);
                } else {
                    set(choice - page, first_shown - page, last_shown - page);
                }
                break;
            case platform::scan::kHome:
                home();
                break;
            case platform::scan::kEnd:
                end();
                break;
            default:
                error_beep();
                break;
        }
    }

    // Looks at the items after the highlighted one, wrapping, the highlighted one last.
    void letter_search(std::uint8_t typed) {
        const std::uint8_t wanted = folded(typed);
        for (int i = 1; i <= count; ++i) {
            const int item = (choice - 1 + i) % count + 1;
            const std::string& text = items[static_cast<std::size_t>(item - 1)];
            const std::size_t first = text.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            if (folded(static_cast<std::uint8_t>(text[first])) != wanted) continue;
            if (item == choice) break;
            jump(item);
            return;
        }
        error_beep();
    }

    // A click turned into the key it stands for, or nothing.
    std::optional<Key> mouse_key() {
        const auto [row, col] = pointer_cell().value_or(CellPoint{1, 1});
        if (row >= title_row + 2 && row <= last_item_row && col >= left_col && col <= right_col) {
            const int item = first_shown + (row - title_row - 2);
            if (item != choice) {
                if (!take_mouse_press()) return std::nullopt;
                set(item, first_shown, last_shown);
                if (!take_mouse_press()) return std::nullopt;
            } else if (!take_mouse_press()) {
                return std::nullopt;
            }
            return Key::character(platform::kEnter);
        }
        if (!take_mouse_press()) return std::nullopt;
        if (col < left_col - 1 || col > right_col + 1) return Key::character(platform::kEsc);
        if (page < count && row == title_row + 1) {
            return Key::extended(platform::char_at(row, col) == kDownTriangle ? platform::scan::kPgDn
                                                                             : platform::scan::kPgUp);
        }
        if (page < count && row == last_item_row + 1) {
            return Key::extended(platform::char_at(row, col) == kUpTriangle ? platform::scan::kPgUp
                                                                           : platform::scan::kPgDn);
        }
        return Key::character(platform::kEsc);
    }

    Key next_key() {
        forget_mouse_presses();
        if (!has_mouse) return platform::wait_key();
        return platform::wait_key([this] { return mouse_key(); });
    }

    void place(const BoxPlace& place) {
        if (const CellPoint* corner = std::get_if<CellPoint>(&place)) {
            title_row = corner->row;
            left_col = corner->col;
        } else {
            const CellPoint centre = quadrant_centre(std::get<Quadrant>(place), width, page);
            title_row = rounded(centre.row - (page + 2) / 2.0L + 0.5L);
            left_col = rounded(centre.col - width / 2.0L + 0.5L);
        }
        last_item_row = title_row + page + 1;
        right_col = left_col + width - 1;
    }
};

}  // namespace

std::optional<int> choose_from_list(const ListRequest& list) {
    const int count = static_cast<int>(list.items.size());
    if (count < 1) return std::nullopt;
    const std::string_view title = list.title;

    ListBox box{.items = list.items, .count = count};
    box.page = std::max(std::min(list.page_size.value_or(count), count), 1);
    box.has_mouse = reset_mouse();
    box.pointer_follows = true;

    box.width = static_cast<int>(title.size());
    for (const std::string& item : list.items) {
        box.width = std::max(box.width, static_cast<int>(visible_text(item).size()));
    }
    box.place(list.place);
    box.box_attr = kit_attribute(list.fg, list.bg);
    box.bar_attr = kit_attribute(list.bg, list.fg);  // the box's colours swapped

    show_window({.interior = {box.title_row, box.left_col, box.last_item_row, box.right_col},
                 .frame = FrameLines::double_top,
                 .fg = list.fg,
                 .bg = list.bg,
                 .shadow = list.shadow});

    std::string title_text(static_cast<std::size_t>(box.width), ' ');
    const int offset = rounded(box.width / 2.0L - title.size() / 2.0L - 0.5L);
    title_text.replace(static_cast<std::size_t>(std::max(offset, 0)), title.size(), title);
    write_cells(title_text, box.title_row, box.left_col, kit_attribute(list.title_fg, list.title_bg));
    write_cells(std::string(static_cast<std::size_t>(box.width), static_cast<char>(kDoubleRule)),
                box.title_row + 1, box.left_col, box.box_attr);

    const int start = list.start >= 1 && list.start <= count ? list.start : 1;
    box.set(1, 1, box.page);
    if (start != 1) box.jump(start);
    box.pointer_follows = false;

    for (;;) {
        const Key key = box.next_key();
        if (key.is_extended()) {
            box.extended_key(key.scan);
        } else if (key.ch == platform::kEnter) {
            return box.choice;
        } else if (key.ch == platform::kEsc) {
            return std::nullopt;
        } else {
            box.letter_search(key.ch);
        }
    }
}

int choose_until_chosen(ListRequest list) {
    // An empty list closes at once without a choice: showing it again would never end.
    if (list.items.empty()) {
        throw std::invalid_argument("a menu without items: " + std::string(list.title));
    }
    for (;;) {
        if (std::optional<int> chosen = choose_from_list(list)) return *chosen;
        list.start = 0;
    }
}

}  // namespace kelvaro::kit
