#pragma once
// The sixteen colours of the text screen, and a pen: a foreground on a background.

namespace kelvaro::platform {

enum Colour : int {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kMagenta = 5,
    kBrown = 6,
    kLightGrey = 7,
    kDarkGrey = 8,
    kLightBlue = 9,
    kLightGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};

// Added to a foreground for its blinking form (print colours 16-31).
inline constexpr int kBlinking = 16;

// Backgrounds take colours 0-7; a brighter one is taken as its dark form (15 as light grey).
struct Pen {
    int fg = kLightGrey;
    int bg = kBlack;
};

}  // namespace kelvaro::platform
