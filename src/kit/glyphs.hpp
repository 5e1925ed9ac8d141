#pragma once
// The code page 437 characters the kit draws with besides its frames.

#include <cstdint>

namespace kelvaro::kit {

inline constexpr std::uint8_t kDoubleRule = 205;   // under the title of a list or a question box
inline constexpr std::uint8_t kUpTriangle = 30;    // a list's way to the items above
inline constexpr std::uint8_t kDownTriangle = 31;  // ... and to those below
inline constexpr std::uint8_t kSingleRule = 196;   // a single frame's line, where a window writes on it
inline constexpr std::uint8_t kSun = 15;           // either side of the status line's message

}  // namespace kelvaro::kit
