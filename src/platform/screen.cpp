/*
 * Keeps the text screen in memory: direct cell writes, and console-style printing that moves a
 * cursor, wraps and scrolls. Printing and line ends share one row-advance step, which scrolls at
 * the bottom of the scrolling area and leaves the status row alone.
 */
#include "platform/screen.hpp"

#include <algorithm>

namespace kelvaro::platform {

namespace {
constexpr int kScrollBottom = kLastScrollingRow;  // the status row stays put
}

Screen::Screen() { cells_.fill(Cell{}); }

void Screen::put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    if (row < 1 || row > kRows || col < 1 || col > kCols) return;  // off-screen writes are dropped
    cells_[index(row, col)] = Cell{ch, attr};
}

void Screen::locate(int row, int col) {
    // Clamping keeps the cursor on the screen, which print() relies on because it indexes the
    // cells without a range check.
    row_ = std::clamp(row, 1, kRows);
    col_ = std::clamp(col, 1, kCols);
    pending_wrap_ = false;
}

void Screen::cls() {
    cells_.fill(Cell{' ', print_attr_});
    row_ = 1;
    col_ = 1;
    pending_wrap_ = false;
}

void Screen::scroll_up() {
    // Rows 2 to 24 move to rows 1 to 23; a forward copy is right for this overlap because the
    // destination starts before the source.
    std::copy(cells_.begin() + kCols, cells_.begin() + kScrollBottom * kCols, cells_.begin());
    std::fill(cells_.begin() + (kScrollBottom - 1) * kCols, cells_.begin() + kScrollBottom * kCols,
              Cell{' ', print_attr_});
}

void Screen::advance_row() {
    if (row_ < kScrollBottom) {
        ++row_;
    } else if (row_ == kScrollBottom) {
        scroll_up();
    }
    // On row 25 the cursor stays on row 25.
}

void Screen::print(std::string_view text) {
    for (char c : text) {
        if (pending_wrap_) {
            pending_wrap_ = false;
            col_ = 1;
            advance_row();
        }
        cells_[index(row_, col_)] = Cell{static_cast<std::uint8_t>(c), print_attr_};
        if (col_ == kCols) {
            pending_wrap_ = true;  // wrap only when the next character comes
        } else {
            ++col_;
        }
    }
}

void Screen::line_end() {
    // Dropping the held-back wrap makes a line of exactly 80 characters followed by a line end
    // move down one row, not two.
    pending_wrap_ = false;
    col_ = 1;
    advance_row();
}

std::string Screen::text(int row, int col, int n) const {
    std::string out;
    // Stops at the right edge: 5 cells from column 78 give 3 characters.
    for (int i = 0; i < n && col + i <= kCols; ++i) out.push_back(static_cast<char>(at(row, col + i).ch));
    return out;
}

}  // namespace kelvaro::platform
