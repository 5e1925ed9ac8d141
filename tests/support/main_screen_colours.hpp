#pragma once
// The colours of the main screen, cell by cell, for the tests that check it in the screen model
// and in a real terminal.

#include <cstdint>

#include "support/attributes.hpp"

namespace kelvaro::testing {

// The attribute at (r, c) of the main screen with the menu bar on entry `highlighted`.
inline std::uint8_t main_screen_attr(int r, int c, int highlighted) {
    using namespace attr;
    if (r >= 2 && r <= 5 && c >= 13 && c <= 71) return kWindow;                     // title window
    if ((r >= 3 && r <= 6 && c >= 11 && c <= 12) || (r == 6 && c >= 11 && c <= 70)) return kShadow;
    if (r == 12 && c >= 23 && c <= 50) return kMenuTitle;
    if (r == 13 + highlighted && c >= 23 && c <= 50) return kMenuBar;
    if (r >= 11 && r <= 20 && c >= 22 && c <= 51) return kWindow;                   // menu box
    if ((r >= 12 && r <= 21 && c >= 20 && c <= 21) || (r == 21 && c >= 20 && c <= 50)) return kShadow;
    return kBackdrop;
}

}  // namespace kelvaro::testing
