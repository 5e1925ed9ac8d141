#pragma once
// The program's colours, named by what they are for.

#include <cstdint>

#include "platform/colours.hpp"

namespace kelvaro::kit {

using platform::Pen;

// The screen behind the windows.
inline constexpr Pen kBackdrop{platform::kCyan, platform::kBlue};
// Questions, answers and reports inside the program's windows (on light grey cells).
inline constexpr Pen kForm{platform::kBlack, platform::kWhite};
// Frames and items of the program's windows and menus.
inline constexpr Pen kWindowColours{platform::kBlack, platform::kLightGrey};
// The title row of a menu.
inline constexpr Pen kMenuTitle{platform::kWhite, platform::kBlue};
// The second menu of a weapon tech that offers two weapons.
inline constexpr Pen kWhichOneMenu{platform::kBlack, platform::kCyan};
// The print colour the main screen leaves for its menu.
inline constexpr Pen kMainScreenPrint{platform::kWhite, platform::kBlue};
// The cleared screen a calculator leaves for the main menu, and the one the program exits on.
inline constexpr Pen kPlainScreen{platform::kWhite, platform::kBlack};

// The status line: its row, the suns either side of the message, the message, and the print
// colour it leaves.
inline constexpr Pen kStatusRow{platform::kLightBlue, platform::kBlue};
inline constexpr Pen kStatusSun{platform::kWhite + platform::kBlinking, platform::kBlue};
inline constexpr Pen kStatusMessage{platform::kWhite, platform::kBlue};
inline constexpr Pen kAfterStatus{platform::kLightGrey, platform::kBlue};

// The cells under a window's shadow keep their characters in this colour.
inline constexpr Pen kShadow{platform::kLightGrey, platform::kBlack};

// Query boxes: the box and the button not highlighted, the highlighted button, and the alert
// box's own colours (its title blinks).
inline constexpr Pen kQueryBox{platform::kBlack, platform::kBrown};
inline constexpr Pen kLitButton{platform::kBlack, platform::kLightGrey};
inline constexpr Pen kAlertBox{platform::kWhite, platform::kRed};
inline constexpr Pen kAlertTitle{platform::kWhite + platform::kBlinking, platform::kRed};
inline constexpr Pen kAlertText{platform::kLightGrey, platform::kRed};

}  // namespace kelvaro::kit
