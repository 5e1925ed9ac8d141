#pragma once
// The pop-up list selector: a box of items under a title, one highlighted, chosen by keys,
// first letters or clicks.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kit/cells.hpp"
#include "kit/palette.hpp"
#include "kit/place.hpp"
#include "platform/input.hpp"
#include "platform/screen.hpp"

namespace kelvaro::kit {

struct ListRequest {
    std::string_view title = {};
    std::span<const std::string> items = {};
    // What a typed letter is looked for at the start of, item by item, when not the items
    // themselves ("Virgo Pegasi" for the item "133 Virgo Pegasi"); one for each item.
    std::span<const std::string> search_texts = {};
    // The number digits typed pick an item by ("133" for planet 133), one for each item, 0 for
    // an item no number picks; without them a digit is looked for like a letter.
    std::span<const int> ids = {};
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
    // Called once the box is drawn and after every move of its bar, with the item highlighted
    // and the box's interior: what stands beside the list draws itself there.
    std::function<void(int item, const Rect& box)> beside = {};
};

// What a key or a click did to a list box.
enum class ListResult : std::uint8_t {
    unchanged,
    moved,    // the highlight or the items shown changed
    chosen,   // the highlighted item
    closed,   // without a choice
    refused,  // a key with nothing to do here (the caller beeps)
};

// What of the box must be drawn again after a change.
struct ListRedraw {
    enum class Rows : std::uint8_t { none, bar, all } rows = Rows::none;
    // With Rows::bar: the item the bar stood on, whose row goes back to the box's colours.
    int old_bar_item = 0;
};

struct ListOutcome {
    ListResult result = ListResult::unchanged;
    ListRedraw redraw = {};
};

// A list box's state: its place and size, the item highlighted and the items shown. Keys and
// clicks change the state and say what to draw again; drawing reads the state alone.
class ListBox {
public:
    // The request's items must outlive the box; a request without items makes an empty box
    // that nothing should be asked of.
    explicit ListBox(const ListRequest& request);

    int choice() const { return choice_; }
    int first_shown() const { return first_shown_; }
    int last_shown() const { return last_shown_; }
    // The interior: the title row, a rule, then the item rows; the item columns.
    Rect interior() const { return {title_row_, left_col_, last_item_row_, right_col_}; }
    // Whether the items scroll: more of them than rows.
    bool scrolls() const { return page_ < count_; }
    int bar_row() const { return row_of(choice_); }

    // Digits typed within a second of each other make one number: the bar goes to the item of
    // that id, stays while the digits so far begin an id, and a number no id begins with is
    // refused. at is when the key came.
    using Clock = std::chrono::steady_clock;
    ListOutcome press(platform::Key key, Clock::time_point at = {});
    // A click on an item row moves the highlight there; the item under cell, if any.
    std::optional<int> item_at(CellPoint cell) const;
    ListOutcome highlight(int item);
    // A click on the rule under the title or on the bottom frame of a scrolling list: the page
    // key it stands for (the arrow clicked, or the other way anywhere else on that row).
    std::optional<platform::Key> page_key_at(CellPoint cell) const;

    // The whole box: frame, shadow, title, rule, item rows and scroll marks.
    void draw(platform::Screen& screen) const;
    // What a change asked to be drawn again.
    void redraw(platform::Screen& screen, const ListRedraw& redraw) const;

private:
    ListOutcome set(int item, int first, int last);
    ListOutcome jump(int item);
    ListOutcome home();
    ListOutcome end();
    ListOutcome extended_key(std::uint8_t scan);
    ListOutcome letter_search(std::uint8_t typed);
    ListOutcome number_search(std::uint8_t digit, Clock::time_point at);
    void write_item(platform::Screen& screen, int row, int item, std::uint8_t attr) const;
    int scroll_mark_col() const;
    // The row of an item shown.
    int row_of(int item) const;

    std::span<const std::string> items_;
    std::span<const std::string> search_texts_;  // empty: the items
    std::span<const int> ids_;                   // empty: no number picks an item
    std::string_view title_;
    int count_ = 0;
    int page_ = 1;   // item rows shown at once
    int width_ = 0;  // of the interior
    int title_row_ = 0, last_item_row_ = 0, left_col_ = 0, right_col_ = 0;
    int fg_ = 0, bg_ = 0, title_fg_ = 0, title_bg_ = 0;
    bool shadow_ = false;
    std::uint8_t box_attr_ = 0, bar_attr_ = 0;

    int choice_ = 1;
    int first_shown_ = 1, last_shown_ = 1;
    // The number typed so far and when its last digit came; 0 when none is being typed.
    long long number_ = 0;
    Clock::time_point last_digit_ = {};
};

// The item chosen, from 1, or nothing when the list was closed without a choice (Esc, or a
// click outside the items). An empty list is closed at once.
std::optional<int> choose_from_list(const ListRequest& list);

// The program's own menus: the list shown again, now on item reopen_on (the first unless
// given: a menu that opened on a value of the player's own opens on it again), for as long as
// it is closed without a choice. Throws std::invalid_argument for a list without items, which
// could never give one.
int choose_until_chosen(ListRequest list, int reopen_on = 0);

}  // namespace kelvaro::kit
