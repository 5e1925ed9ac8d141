#pragma once
// The attribute bytes of the program's colours, by name, for tests that check what colour a
// cell shows. An attribute holds the foreground in bits 0-3, the background in bits 4-6 and
// blinking in bit 7.

#include <cstdint>

namespace kelvaro::testing::attr {

inline constexpr std::uint8_t kBackdrop = 0x13;        // cyan on blue, behind the windows
inline constexpr std::uint8_t kWindow = 0x70;          // black on light grey: windows, menus, forms
inline constexpr std::uint8_t kShadow = 0x07;          // light grey on black
inline constexpr std::uint8_t kMenuBar = 0x07;         // the highlighted item: the menu reversed
inline constexpr std::uint8_t kMenuTitle = 0x1F;       // bright white on blue
inline constexpr std::uint8_t kWhichOneMenu = 0x30;    // black on cyan: components sharing a tech level
inline constexpr std::uint8_t kPlainScreen = 0x0F;     // bright white on black
inline constexpr std::uint8_t kStatusRow = 0x19;       // light blue on blue
inline constexpr std::uint8_t kStatusSun = 0x9F;       // blinking bright white on blue
inline constexpr std::uint8_t kStatusMessage = 0x1F;   // bright white on blue
inline constexpr std::uint8_t kAfterStatus = 0x17;     // the print colour the status line leaves
inline constexpr std::uint8_t kQueryBox = 0x60;        // black on brown
inline constexpr std::uint8_t kLitButton = 0x70;       // black on light grey
inline constexpr std::uint8_t kAlertBox = 0x4F;        // bright white on red
inline constexpr std::uint8_t kAlertTitle = 0xCF;      // blinking bright white on red
inline constexpr std::uint8_t kAlertText = 0x47;       // light grey on red

}  // namespace kelvaro::testing::attr
