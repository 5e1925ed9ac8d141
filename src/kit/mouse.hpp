#pragma once
// The mouse driver's operations. Positions are virtual pixels, 8 per cell. When MOUSERESET
// found no mouse, the others do nothing and leave their arguments alone.

#include <cstdint>

namespace kelvaro::kit {

void MOUSERESET(std::int16_t& buttons);
void MOUSESHOW();
void MOUSEHIDE();
void MOUSEGETPOS(std::int16_t& x, std::int16_t& y);
void MOUSESETPOS(std::int16_t x, std::int16_t y);
// Presses of each button since the last call; reading clears them.
void MOUSEPRESSES(std::int16_t& left, std::int16_t& right);

// Whether either button was pressed since the last look (through MOUSEPRESSES, so looking
// clears them).
bool mouse_pressed();
// Drops the presses so far, so that only a press from now on counts.
void forget_mouse_presses();

}  // namespace kelvaro::kit
