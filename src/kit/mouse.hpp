#pragma once
// The mouse as the kit's routines use it: the pointer's cell and the presses of its buttons.
// Without a mouse (as the last reset found) the pointer stays put and nothing is pressed.

#include <optional>

#include "kit/cells.hpp"

namespace kelvaro::kit {

// Whether there is a mouse; presses so far are dropped.
bool reset_mouse();

// The cell under the pointer, or nothing without a mouse.
std::optional<CellPoint> pointer_cell();
void move_pointer_to(CellPoint cell);

// Presses of each button since the last look; looking clears them.
struct Presses {
    int left = 0;
    int right = 0;
};
Presses take_presses();

// Whether either button was pressed since the last look (looking clears the presses).
bool take_mouse_press();
// Drops the presses so far, so that only a press from now on counts.
void forget_mouse_presses();

}  // namespace kelvaro::kit
