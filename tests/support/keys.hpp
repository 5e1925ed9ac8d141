#pragma once
// The keys the tests press, by name.

#include <cstdint>

#include "platform/input.hpp"

namespace kelvaro::testing::keys {

using platform::Key;

inline constexpr Key kUp = Key::extended(platform::scan::kUp);
inline constexpr Key kDown = Key::extended(platform::scan::kDown);
inline constexpr Key kLeft = Key::extended(platform::scan::kLeft);
inline constexpr Key kRight = Key::extended(platform::scan::kRight);
inline constexpr Key kPgUp = Key::extended(platform::scan::kPgUp);
inline constexpr Key kPgDn = Key::extended(platform::scan::kPgDn);
inline constexpr Key kHome = Key::extended(platform::scan::kHome);
inline constexpr Key kEnd = Key::extended(platform::scan::kEnd);
inline constexpr Key kF1 = Key::extended(platform::scan::kF1);
inline constexpr Key kEnter = Key::character(platform::kEnter);
inline constexpr Key kEsc = Key::character(platform::kEsc);

// A character key.
constexpr Key ch(char c) { return Key::character(static_cast<std::uint8_t>(c)); }

}  // namespace kelvaro::testing::keys
