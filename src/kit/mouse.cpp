#include "kit/mouse.hpp"

#include "platform/machine.hpp"

namespace kelvaro::kit {

namespace {
platform::Mouse& m() { return platform::mouse(); }
}  // namespace

void MOUSERESET(std::int16_t& buttons) { buttons = platform::reset_mouse() ? 2 : 0; }

void MOUSESHOW() {
    if (m().present) m().shown = true;
}

void MOUSEHIDE() {
    if (m().present) m().shown = false;
}

void MOUSEGETPOS(std::int16_t& x, std::int16_t& y) {
    if (!m().present) return;
    x = static_cast<std::int16_t>(m().x);
    y = static_cast<std::int16_t>(m().y);
}

void MOUSESETPOS(std::int16_t x, std::int16_t y) {
    if (!m().present) return;
    m().x = x;
    m().y = y;
}

void MOUSEPRESSES(std::int16_t& left, std::int16_t& right) {
    if (!m().present) return;
    left = static_cast<std::int16_t>(m().left_presses);
    right = static_cast<std::int16_t>(m().right_presses);
    m().left_presses = 0;
    m().right_presses = 0;
}

bool mouse_pressed() {
    std::int16_t left = 0, right = 0;
    MOUSEPRESSES(left, right);
    return left != 0 || right != 0;
}

void forget_mouse_presses() {
    while (mouse_pressed()) {
    }
}

}  // namespace kelvaro::kit
