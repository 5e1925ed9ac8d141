#include "kit/mouse.hpp"

#include "platform/machine.hpp"

namespace kelvaro::kit {

namespace {
platform::Mouse& m() { return platform::mouse(); }
}  // namespace

bool reset_mouse() { return platform::reset_mouse(); }

std::optional<CellPoint> pointer_cell() {
    if (!m().present) return std::nullopt;
    return CellPoint{m().y / platform::kCellPixels + 1, m().x / platform::kCellPixels + 1};
}

void move_pointer_to(CellPoint cell) {
    if (m().present) m().point_at(cell.row, cell.col);
}

Presses take_presses() {
    if (!m().present) return {};
    const Presses presses{m().left_presses, m().right_presses};
    m().left_presses = 0;
    m().right_presses = 0;
    return presses;
}

bool take_mouse_press() {
    const Presses presses = take_presses();
    return presses.left != 0 || presses.right != 0;
}

void forget_mouse_presses() {
    while (take_mouse_press()) {
    }
}

}  // namespace kelvaro::kit
