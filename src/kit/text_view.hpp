#pragma once
// A scrolling view of lines of text in a window's interior: the arrows move it a line up or down
// (or, for lines wider than the window, some columns sideways), PgUp and PgDn a page, Home and
// End to the first and the last page. The keys change its state and say whether anything moved;
// drawing reads the state alone.

#include <cstdint>
#include <span>
#include <string>

#include "kit/cells.hpp"
#include "platform/input.hpp"
#include "platform/screen.hpp"

namespace kelvaro::kit {

enum class ViewResult : std::uint8_t {
    unchanged,  // a move with nowhere to go (the caller beeps)
    moved,      // other lines or columns are shown
    closed,     // Esc or Enter
    refused,    // a key the view does nothing with; the caller may take it
};

// Columns a Left or Right moves.
inline constexpr int kSidewaysStep = 10;

class TextView {
public:
    // The lines must outlive the view; interior is where they are shown.
    TextView(std::span<const std::string> lines, Rect interior);

    // The first line shown (from 0) and the first column (from 0).
    int top() const { return top_; }
    int left() const { return left_; }
    int rows() const { return interior_.bottom - interior_.top + 1; }
    int columns() const { return interior_.right - interior_.left + 1; }
    // The furthest the view goes down and across.
    int last_top() const;
    int last_left() const;

    ViewResult press(platform::Key key);

    // The interior's cells in attr, and the position on the window's bottom frame
    // ("Lines 1-21 of 60", then "columns 11-85 of 120" when the lines are wider).
    void draw(platform::Screen& screen, std::uint8_t attr) const;
    std::string position() const;

private:
    ViewResult move_to(int top, int left);

    std::span<const std::string> lines_;
    Rect interior_;
    int widest_ = 0;
    int top_ = 0;
    int left_ = 0;
};

}  // namespace kelvaro::kit
