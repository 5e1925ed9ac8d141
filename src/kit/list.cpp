#include "kit/list.hpp"

#include <algorithm>
#include <optional>
#include <string>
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

// The clamp to the 16-bit range comes before the cast, so a far-off position cannot overflow the
// int.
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

// Only a to z are folded; accented code page letters match just themselves.
std::uint8_t folded(std::uint8_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The scroll marks on the rule under the title and on the bottom frame: " ▲ ═ ▼ ".
const std::string kScrollMark{' ', static_cast<char>(kUpTriangle), ' ',
                              static_cast<char>(kDoubleRule), ' ',
                              static_cast<char>(kDownTriangle), ' '};
// Indexes into kScrollMark: the triangles stand at 1 and 5, and clicks are matched against these
// places, so string and offsets must change together.
constexpr int kUpMarkOffset = 1;
constexpr int kDownMarkOffset = 5;

}  // namespace

ListBox::ListBox(const ListRequest& request)
    : items_(request.items),
      search_texts_(request.search_texts),
      ids_(request.ids),
      title_(request.title),
      count_(static_cast<int>(request.items.size())),
      fg_(request.fg),
      bg_(request.bg),
      title_fg_(request.title_fg),
      title_bg_(request.title_bg),
      shadow_(request.shadow),
      box_attr_(kit_attribute(request.fg, request.bg)),
      bar_attr_(kit_attribute(request.bg, request.fg)) {  // the box's colours swapped
    if (!search_texts_.empty() && search_texts_.size() != items_.size()) {
        throw std::invalid_argument("a list's search texts do not match its items");
    }
    if (!ids_.empty() && ids_.size() != items_.size()) {
        throw std::invalid_argument("a list's ids do not match its items");
    }
    page_ = std::max(std::min(request.page_size.value_or(count_), count_), 1);
    width_ = static_cast<int>(title_.size());
    for (const std::string& item : items_) {
        width_ = std::max(width_, static_cast<int>(visible_text(item).size()));
    }
    if (const CellPoint* corner = std::get_if<CellPoint>(&request.place)) {
        title_row_ = corner->row;
        left_col_ = corner->col;
    } else {
        const CellPoint centre = quadrant_centre(std::get<Quadrant>(request.place), width_, page_);
        title_row_ = rounded(centre.row - (page_ + 2) / 2.0L + 0.5L);
        left_col_ = rounded(centre.col - width_ / 2.0L + 0.5L);
    }
    last_item_row_ = title_row_ + page_ + 1;
    right_col_ = left_col_ + width_ - 1;

    // The first page, then the start item brought into view as a jump to it would.
    set(1, 1, page_);
    const int start = request.start >= 1 && request.start <= count_ ? request.start : 1;
    if (start != 1) jump(start);
}

// Counts up from the bottom row: with item 7 last on row 9, item 6 is on row 8. The clamp puts an
// item outside the window on the nearest item row instead of outside the box.
int ListBox::row_of(int item) const {
    return last_item_row_ - std::clamp(last_shown_ - item, 0, page_ - 1);
}

// Moves go through here, so the window's ends are kept within 1 and count_ in one place. The
// caller must pass a window that holds the item. The old state is compared before it is
// overwritten, as the redraw depends on the difference.
ListOutcome ListBox::set(int item, int first, int last) {
    const int old_choice = choice_;
    const bool window_moved =
        std::max(first, 1) != first_shown_ || std::min(last, count_) != last_shown_;
    choice_ = item;
    first_shown_ = std::max(first, 1);
    last_shown_ = std::min(last, count_);
    // A move inside an unmoved window only needs the old bar row back; once the window scrolls
    // or jumps every row shows a different item.
    ListRedraw redraw{.rows = ListRedraw::Rows::all};
    if (!window_moved && choice_ != old_choice) {
        redraw = {.rows = ListRedraw::Rows::bar, .old_bar_item = old_choice};
    }
    return {ListResult::moved, redraw};
}

// An item already in view leaves the window still; otherwise it becomes the top row, unless that
// would leave rows empty at the end. With 20 items and a page of 5, a jump from the first page to
// 8 shows 8 to 12, but one to 18 shows 16 to 20.
ListOutcome ListBox::jump(int item) {
    if (item >= first_shown_ && item <= last_shown_) return set(item, first_shown_, last_shown_);
    int first = item;
    int last = item + page_ - 1;
    if (last > count_) {
        last = count_;
        first = count_ - page_ + 1;
    }
    return set(item, first, last);
}

ListOutcome ListBox::home() {
    if (choice_ == 1) return {ListResult::refused};
    return set(1, 1, page_);
}

ListOutcome ListBox::end() {
    if (choice_ == count_) return {ListResult::refused};
    return set(count_, count_ - page_ + 1, count_);
}

ListOutcome ListBox::extended_key(std::uint8_t scan) {
    switch (scan) {
        case platform::scan::kDown:
            if (choice_ + 1 > count_) {
                // The highlight wraps round only when the whole list is in view; a scrolling list
                // refuses at its ends. Up follows the same rule.
                if (page_ == count_) return set(1, 1, count_);
                return {ListResult::refused};
            }
            if (choice_ + 1 <= last_shown_) return set(choice_ + 1, first_shown_, last_shown_);
            return set(choice_ + 1, first_shown_ + 1, last_shown_ + 1);
        case platform::scan::kUp:
            if (choice_ - 1 < 1) {
                if (page_ == count_) return set(count_, 1, count_);
                return {ListResult::refused};
            }
            if (choice_ - 1 >= first_shown_) return set(choice_ - 1, first_shown_, last_shown_);
            return set(choice_ - 1, first_shown_ - 1, last_shown_ - 1);
        case platform::scan::kPgDn:
            // With the last page in view, PgDn wraps to the first item. Otherwise a window that
            // cannot move a full page goes to the end with the last item highlighted: of 20 items,
            // 13 to 17 becomes 16 to 20 with 20 highlighted.
            if (choice_ + page_ > count_ && last_shown_ >= count_) return home();
            if (last_shown_ + page_ > count_) return set(count_, count_ - page_ + 1, count_);
            return set(choice_ + page_, first_shown_ + page_, last_shown_ + page_);
        case platform::scan::kPgUp:
            // Wraps to the end from any of the first page_ items, even when the highlight is not
            // on the first: with a page of 5, item 3 goes to the last item.
            if (choice_ - page_ < 1) return end();
            // The highlight still moves a full page while the window stops at the top: item 7 in a
            // window of 4 to 8 becomes item 2 in 1 to 5.
            if (first_shown_ - page_ < 1) return set(choice_ - page_, 1, page_);
            return set(choice_ - page_, first_shown_ - page_, last_shown_ - page_);
        case platform::scan::kHome:
            return home();
        case platform::scan::kEnd:
            return end();
        default:
            return {ListResult::refused};
    }
}

// Looks at the items after the highlighted one, wrapping, the highlighted one last.
ListOutcome ListBox::letter_search(std::uint8_t typed) {
    const std::uint8_t wanted = folded(typed);
    for (int i = 1; i <= count_; ++i) {
        // Zero-based inside the remainder, then back to counting from 1: from item 4 of 5 the
        // order is 5, 1, 2, 3, 4.
        const int item = (choice_ - 1 + i) % count_ + 1;
        const std::string& text =
            (search_texts_.empty() ? items_ : search_texts_)[static_cast<std::size_t>(item - 1)];
        // Leading blanks are skipped, so padded items are found by their first visible character;
        // a typed space never matches.
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        if (folded(static_cast<std::uint8_t>(text[first])) != wanted) continue;
        // Reached only after the full circle, so no other item matches and the key is refused.
        if (item == choice_) break;
        return jump(item);
    }
    return {ListResult::refused};
}

ListOutcome ListBox::number_search(std::uint8_t digit, Clock::time_point at) {
    constexpr auto kBetweenDigits = std::chrono::seconds(1);
    // Ids have at most a few digits: a number far longer is refused like one no id begins with.
    constexpr long long kLongest = 1'000'000'000;
    if (number_ == 0 || at - last_digit_ > kBetweenDigits) number_ = 0;
    number_ = number_ * 10 + (digit - '0');
    last_digit_ = at;
    const std::string typed = std::to_string(number_);
    bool begins_an_id = false;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] <= 0) continue;
        if (ids_[i] == number_) return jump(static_cast<int>(i) + 1);
        begins_an_id = begins_an_id || std::to_string(ids_[i]).starts_with(typed);
    }
    if (begins_an_id && number_ < kLongest) return {ListResult::unchanged};
    number_ = 0;
    return {ListResult::refused};
}

ListOutcome ListBox::press(Key key, Clock::time_point at) {
    const bool digit = !key.is_extended() && key.ch >= '0' && key.ch <= '9';
    if (digit && !ids_.empty()) return number_search(key.ch, at);
    number_ = 0;  // any other key ends a number
    if (key.is_extended()) return extended_key(key.scan);
    if (key.ch == platform::kEnter) return {ListResult::chosen};
    if (key.ch == platform::kEsc) return {ListResult::closed};
    return letter_search(key.ch);
}

std::optional<int> ListBox::item_at(CellPoint cell) const {
    const bool on_items = cell.row >= title_row_ + 2 && cell.row <= last_item_row_ &&
                          cell.col >= left_col_ && cell.col <= right_col_;
    if (!on_items) return std::nullopt;
    // Title and rule take two rows: with the title on row 5 and item 4 shown first, row 8 holds
    // item 5.
    return first_shown_ + (cell.row - title_row_ - 2);
}

// The window stays as it is, so the item must be one in view, as those from item_at are.
ListOutcome ListBox::highlight(int item) { return set(item, first_shown_, last_shown_); }

int ListBox::scroll_mark_col() const {
    // Centres the seven-character mark: between columns 30 and 50 it starts at 37, with its middle
    // character on 40.
    return rounded(left_col_ + (right_col_ - left_col_) / 2.0L - 3);
}

// Only the row is checked against the box here; the caller has already turned away clicks beside
// it.
std::optional<Key> ListBox::page_key_at(CellPoint cell) const {
    if (!scrolls()) return std::nullopt;
    const Key down = Key::extended(platform::scan::kPgDn);
    const Key up = Key::extended(platform::scan::kPgUp);
    const int mark = scroll_mark_col();
    if (cell.row == title_row_ + 1) return cell.col == mark + kDownMarkOffset ? down : up;
    if (cell.row == last_item_row_ + 1) return cell.col == mark + kUpMarkOffset ? up : down;
    return std::nullopt;
}

void ListBox::write_item(platform::Screen& screen, int row, int item, std::uint8_t attr) const {
    write_field(screen, visible_text(items_[static_cast<std::size_t>(item - 1)]), width_, row,
                left_col_, attr);
}

void ListBox::draw(platform::Screen& screen) const {
    show_window(screen, {.interior = interior(),
                         .frame = FrameLines::double_top,
                         .fg = fg_,
                         .bg = bg_,
                         .shadow = shadow_});

    std::string title_text(static_cast<std::size_t>(width_), ' ');
    // A title of 6 in a width of 21 gets 7 blanks before it and 8 after. When the title fills the
    // width the sum is -0.5, and the max below keeps the offset from going negative.
    const int offset = rounded(width_ / 2.0L - title_.size() / 2.0L - 0.5L);
    title_text.replace(static_cast<std::size_t>(std::max(offset, 0)), title_.size(), title_);
    write_cells(screen, title_text, title_row_, left_col_, kit_attribute(title_fg_, title_bg_));
    const std::string rule(static_cast<std::size_t>(width_), static_cast<char>(kDoubleRule));
    write_cells(screen, rule, title_row_ + 1, left_col_, box_attr_);
    redraw(screen, {.rows = ListRedraw::Rows::all});
    // The marks stand on rows no item is written to: drawn once, not again on every key.
    if (scrolls()) {
        write_cells(screen, kScrollMark, title_row_ + 1, scroll_mark_col(), box_attr_);
        write_cells(screen, kScrollMark, last_item_row_ + 1, scroll_mark_col(), box_attr_);
    }
}

void ListBox::redraw(platform::Screen& screen, const ListRedraw& redraw) const {
    if (redraw.rows == ListRedraw::Rows::none) return;
    if (redraw.rows == ListRedraw::Rows::bar) {
        write_item(screen, row_of(redraw.old_bar_item), redraw.old_bar_item, box_attr_);
    } else {
        for (int item = first_shown_; item <= last_shown_; ++item) {
            write_item(screen, title_row_ + 2 + (item - first_shown_), item, box_attr_);
        }
    }
    // Drawn last, since the loop above has also written the highlighted row in the box's colours.
    write_item(screen, row_of(choice_), choice_, bar_attr_);
}

namespace {

// A list box on the installed screen, with the keyboard and the mouse.
class ListDialogue {
public:
    explicit ListDialogue(const ListRequest& request) : box_(request), beside_(request.beside) {}

    std::optional<int> run() {
        has_mouse_ = reset_mouse();
        box_.draw(screen_);
        show_beside();
        move_pointer_to(bar_centre());
        forget_mouse_presses();
        for (;;) {
            const Key key = next_key();
            const ListOutcome outcome = box_.press(key, ListBox::Clock::now());
            switch (outcome.result) {
                case ListResult::chosen: return box_.choice();
                case ListResult::closed: return std::nullopt;
                case ListResult::refused: error_beep(); break;
                case ListResult::moved: show(outcome.redraw); break;
                case ListResult::unchanged: break;
            }
        }
    }

private:
    CellPoint bar_centre() const {
        const Rect in = box_.interior();
        return {box_.bar_row(), in.left + (in.right - in.left + 1) / 2};
    }

    // A change drawn; presses made before it are dropped, so a click counts only on what the
    // box shows now.
    void show(const ListRedraw& redraw) {
        box_.redraw(screen_, redraw);
        if (redraw.rows != ListRedraw::Rows::none) show_beside();
        forget_mouse_presses();
    }

    void show_beside() const {
        if (beside_) beside_(box_.choice(), box_.interior());
    }

    // A click turned into the key it stands for, or nothing. A click on an item other than the
    // highlighted one moves the highlight; a click on the highlighted one chooses it.
    std::optional<Key> mouse_key() {
        // With no pointer position to go by, the click counts as one on the top left cell.
        const CellPoint at = pointer_cell().value_or(CellPoint{1, 1});
        if (const std::optional<int> item = box_.item_at(at)) {
            if (!take_mouse_press()) return std::nullopt;
            if (*item != box_.choice()) {
                show(box_.highlight(*item).redraw);
                // Drawing the move dropped the waiting presses, so only a press made since then
                // goes on to choose the item.
                if (!take_mouse_press()) return std::nullopt;
            }
            return Key::character(platform::kEnter);
        }
        if (!take_mouse_press()) return std::nullopt;
        const Rect in = box_.interior();
        // One column either side of the interior still belongs to the box as its frame; beyond
        // that a click closes the list.
        if (at.col < in.left - 1 || at.col > in.right + 1) return Key::character(platform::kEsc);
        // Clicks that stand for no page key, such as one on the title, close the list too.
        return box_.page_key_at(at).value_or(Key::character(platform::kEsc));
    }

    Key next_key() {
        forget_mouse_presses();
        if (!has_mouse_) return platform::wait_key();
        return platform::wait_key([this] { return mouse_key(); });
    }

    ListBox box_;
    const std::function<void(int, const Rect&)>& beside_;
    platform::Screen& screen_ = platform::screen();
    bool has_mouse_ = false;
};

}  // namespace

std::optional<int> choose_from_list(const ListRequest& list) {
    // Returns before a box is built, because an empty one has no item to highlight or draw.
    if (list.items.empty()) return std::nullopt;
    return ListDialogue(list).run();
}

int choose_until_chosen(ListRequest list, int reopen_on) {
    // An empty list closes at once without a choice: showing it again would never end.
    if (list.items.empty()) {
        throw std::invalid_argument("a menu without items: " + std::string(list.title));
    }
    for (;;) {
        if (std::optional<int> chosen = choose_from_list(list)) return *chosen;
        list.start = reopen_on;
    }
}

}  // namespace kelvaro::kit
