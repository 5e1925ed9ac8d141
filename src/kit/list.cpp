#include "kit/list.hpp"

#include <algorithm>
#include <optional>

#include "kit/beep.hpp"
#include "kit/mouse.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_value.hpp"

namespace kelvaro::kit {

namespace {

using platform::Key;

constexpr std::uint8_t kSeparator = 205;
constexpr std::uint8_t kUpMarker = 30;
constexpr std::uint8_t kDownMarker = 31;

// Whether the pointer is shown right now. It outlives each list so that show and hide are
// never issued twice in a row, whatever the previous list left behind.
bool pointer_shown = false;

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

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

struct ListBox {
    std::span<const std::string> items;
    int count = 0;
    int page = 0;
    int width = 0;
    int toprow = 0, botrow = 0, leftcol = 0, rightcol = 0;
    std::uint8_t box_attr = 0, bar_attr = 0;
    bool mouse = false;
    bool pointer_follows = false;

    std::int16_t& choice;  // the highlighted item
    int top = 1, bottom = 1;
    int previous = 0;
    int bar_row = 0;
    // The window as last painted; 0 before the first paint.
    int painted_top = 0, painted_bottom = 0;

    void show_pointer() {
        if (mouse && !pointer_shown) {
            MOUSESHOW();
            pointer_shown = true;
        }
    }
    void hide_pointer() {
        if (mouse && pointer_shown) {
            MOUSEHIDE();
            pointer_shown = false;
        }
    }

    void write_item(int row, int item, std::uint8_t attr) {
        std::string text(visible_text(items[static_cast<std::size_t>(item - 1)]));
        text.resize(static_cast<std::size_t>(width), ' ');
        std::int16_t status = 0;
        CELLWRITE(text, row, leftcol, attr, status);
    }

    void repaint() {
        top = std::max(top, 1);
        bottom = std::min(bottom, count);
        hide_pointer();
        // A move inside an unmoved window only needs the old bar row back; once the window
        // scrolls or jumps every row shows a different item.
        const bool window_moved = top != painted_top || bottom != painted_bottom;
        if (!window_moved && choice != previous && previous >= top && previous <= bottom) {
            write_item(bar_row, previous, box_attr);
        } else {
            for (int item = top; item <= bottom; ++item) {
                write_item(toprow + 2 + (item - top), item, box_attr);
            }
        }
        painted_top = top;
        painted_bottom = bottom;

        bar_row = botrow - std::clamp(bottom - choice, 0, page - 1);
        write_item(bar_row, choice, bar_attr);
        if (pointer_follows) {
            MOUSESETPOS(static_cast<std::int16_t>((leftcol + width / 2 - 1) * 8),
                        static_cast<std::int16_t>((bar_row - 1) * 8));
        }
        previous = choice;

        if (page < count) {
            const int col = rounded(leftcol + (rightcol - leftcol) / 2.0L - 3);
            const std::string marker{' ', static_cast<char>(kUpMarker), ' ',
                                     static_cast<char>(kSeparator), ' ',
                                     static_cast<char>(kDownMarker), ' '};
            std::int16_t status = 0;
            CELLWRITE(marker, toprow + 1, col, box_attr, status);
            CELLWRITE(marker, botrow + 1, col, box_attr, status);
        }
        forget_mouse_presses();
        show_pointer();
    }

    void set(int item, int new_top, int new_bottom) {
        choice = static_cast<std::int16_t>(item);
        top = new_top;
        bottom = new_bottom;
        repaint();
    }

    void jump(int item) {
        choice = static_cast<std::int16_t>(item);
        if (item < top || item > bottom) {
            previous = item;
            top = item;
            bottom = item + page - 1;
            if (bottom > count) {
                bottom = count;
                top = count - page + 1;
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
                } else if (choice + 1 > bottom) {
                    set(choice + 1, top + 1, bottom + 1);
                } else {
                    set(choice + 1, top, bottom);
                }
                break;
            case platform::scan::kUp:
                if (choice - 1 < 1) {
                    if (page == count) {
                        set(count, 1, count);
                    } else {
                        error_beep();
                    }
                } else if (choice - 1 < top) {
                    set(choice - 1, top - 1, bottom - 1);
                } else {
                    set(choice - 1, top, bottom);
                }
                break;
            case platform::scan::kPgDn:
                if (choice + page > count && bottom >= count) {
                    home();
                } else if (bottom + page > count) {
                    set(count, count - page + 1, count);
                } else {
                    set(choice + page, top + page, bottom + page);
                }
                break;
            case platform::scan::kPgUp:
                if (choice - page < 1) {
                    end();
                } else if (top - page < 1) {
                    set(choice - page, 1, page);
                } else {
                    set(choice - page, top - page, bottom - page);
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
        std::int16_t x = 0, y = 0;
        MOUSEGETPOS(x, y);
        const int row = y / 8 + 1;
        const int col = x / 8 + 1;
        if (row >= toprow + 2 && row <= botrow && col >= leftcol && col <= rightcol) {
            const int item = top + (row - toprow - 2);
            if (item != choice) {
                if (!mouse_pressed()) return std::nullopt;
                set(item, top, bottom);
                if (!mouse_pressed()) return std::nullopt;
            } else if (!mouse_pressed()) {
                return std::nullopt;
            }
            return Key::character(platform::kEnter);
        }
        if (!mouse_pressed()) return std::nullopt;
        if (col < leftcol - 1 || col > rightcol + 1) return Key::character(platform::kEsc);
        if (page < count && row == toprow + 1) {
            return Key::extended(platform::char_at(row, col) == kDownMarker ? platform::scan::kPgDn
                                                                             : platform::scan::kPgUp);
        }
        if (page < count && row == botrow + 1) {
            return Key::extended(platform::char_at(row, col) == kUpMarker ? platform::scan::kPgUp
                                                                           : platform::scan::kPgDn);
        }
        return Key::character(platform::kEsc);
    }

    Key next_key() {
        forget_mouse_presses();
        for (;;) {
            if (mouse) {
                if (std::optional<Key> key = mouse_key()) return *key;
            }
            if (std::optional<Key> key = platform::inkey()) return *key;
            platform::idle();
        }
    }

    void place(std::string_view position) {
        position = trim_blanks(position);
        const std::size_t colon = position.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view row_text = position.substr(0, colon);
            const std::string_view col_text = position.substr(colon + 1);
            int r = row_text.empty() ? 2 : rounded(runtime::text_value(row_text));
            if (r < 1 || r > 24) r = 2;
            int c = col_text.empty() ? 0 : rounded(runtime::text_value(col_text));
            if (c < 1) {
                c = 2;
            } else if (c > 80) {
                c = rounded(40 - width / 2.0L);
            }
            toprow = r + 1;
            leftcol = c;
        } else {
            std::int16_t quadrant = static_cast<std::int16_t>(rounded(runtime::text_value(position)));
            if (quadrant < 0 || quadrant > 4) quadrant = 0;
            std::int16_t row = 0, col = 0, status = 0;
            SETQUAD(quadrant, row, col, width, page, status);
            toprow = rounded(row - (page + 2) / 2.0L + 0.5L);
            leftcol = rounded(col - width / 2.0L + 0.5L);
        }
        botrow = toprow + page + 1;
        rightcol = leftcol + width - 1;
    }
};

}  // namespace

void POPLIST(std::string_view title, std::int16_t& page_size, int count,
             std::span<const std::string> items, int fg, int bg, int title_fg, int title_bg,
             std::string_view position, std::int16_t& shadow, std::int16_t& choice,
             std::int16_t& status) {
    status = 0;
    count = std::min(count, static_cast<int>(items.size()));
    if (count < 1) {
        choice = 0;
        return;
    }
    if (page_size > count) page_size = static_cast<std::int16_t>(count);

    ListBox box{.items = items, .count = count, .choice = choice};
    box.page = std::max<int>(page_size, 1);

    std::int16_t buttons = 0;
    MOUSERESET(buttons);
    box.mouse = buttons != 0;
    if (box.mouse) {
        box.show_pointer();
        MOUSESETPOS(0, 0);
    }
    box.pointer_follows = true;
    box.hide_pointer();

    box.width = static_cast<int>(title.size());
    for (int k = 1; k <= count; ++k) {
        box.width = std::max(box.width, static_cast<int>(visible_text(items[static_cast<std::size_t>(k - 1)]).size()));
    }
    box.place(position);
    box.box_attr = kit_attribute(fg, bg);
    box.bar_attr = static_cast<std::uint8_t>(((fg & 7) << 4) + bg);

    std::int16_t style = 4, explode = 0, window_status = 0;
    MAKEWIND(box.toprow, box.leftcol, box.botrow, box.rightcol, style, fg, bg, explode, shadow, "",
             window_status);

    std::string title_row(static_cast<std::size_t>(box.width), ' ');
    const int offset = rounded(box.width / 2.0L - title.size() / 2.0L - 0.5L);
    title_row.replace(static_cast<std::size_t>(std::max(offset, 0)), title.size(), title);
    CELLWRITE(title_row, box.toprow, box.leftcol, kit_attribute(title_fg, title_bg), window_status);
    CELLWRITE(std::string(static_cast<std::size_t>(box.width), static_cast<char>(kSeparator)),
              box.toprow + 1, box.leftcol, box.box_attr, window_status);

    const int start = choice >= 1 && choice <= count ? choice : 1;
    box.set(1, 1, box.page);
    if (start != 1) box.jump(start);
    box.pointer_follows = false;

    for (;;) {
        const Key key = box.next_key();
        if (key.is_extended()) {
            box.extended_key(key.scan);
        } else if (key.ch == platform::kEnter) {
            break;
        } else if (key.ch == platform::kEsc) {
            choice = 0;
            break;
        } else {
            box.letter_search(key.ch);
        }
    }
    box.hide_pointer();
}

void POPMENU(std::string_view title, int count, std::span<const std::string> items, int /*style*/,
             int fg, int bg, int title_fg, int title_bg, std::string_view position,
             std::int16_t& shadow, std::int16_t& choice, std::int16_t& status) {
    std::int16_t page_size = static_cast<std::int16_t>(count);
    POPLIST(title, page_size, count, items, fg, bg, title_fg, title_bg, position, shadow, choice,
            status);
}

void menu_until_chosen(std::string_view title, std::span<const std::string> items,
                       std::string_view position, std::int16_t& choice, int bg, int shadow) {
    do {
        std::int16_t shadow_flag = static_cast<std::int16_t>(shadow);
        std::int16_t status = 0;
        POPMENU(title, static_cast<int>(items.size()), items, 4, 0, bg, 15, 1, position,
                shadow_flag, choice, status);
    } while (choice == 0);
}

}  // namespace kelvaro::kit
