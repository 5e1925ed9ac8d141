/*
 * Turns the mouse driver's pixel position and press counters into cells and presses that can be
 * taken once. Each way of looking at or dropping presses goes through take_presses, which empties
 * both counters.
 */
#include "kit/mouse.hpp"

#include "platform/machine.hpp"

namespace kelvaro::kit {

namespace {
platform::Mouse& driver() { return platform::mouse(); }
}  // namespace

bool reset_mouse() { return platform::reset_mouse(); }

std::optional<CellPoint> pointer_cell() {
    if (!driver().present) return std::nullopt;
    // Driver pixels are divided down to cells counted from 1, y giving the row.
    return CellPoint{driver().y / platform::kCellPixels + 1, driver().x / platform::kCellPixels + 1};
}

void move_pointer_to(CellPoint cell) {
    if (driver().present) driver().point_at(cell.row, cell.col);
}

Presses take_presses() {
    if (!driver().present) return {};
    const Presses presses{driver().left_presses, driver().right_presses};
    driver().left_presses = 0;
    driver().right_presses = 0;
    return presses;
}

bool take_mouse_press() {
    const Presses presses = take_presses();
    return presses.left != 0 || presses.right != 0;
}

void forget_mouse_presses() { take_presses(); }

}  // namespace kelvaro::kit
