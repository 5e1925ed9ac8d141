#pragma once
// Code page 437 as the terminal shows it: each of the 256 codes as one Unicode character
// (codes 0-31 and 127 as the glyphs the PC's character generator drew), or as one plain ASCII
// character where the locale cannot show Unicode.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvaro::platform {

extern const std::array<char32_t, 256> kCp437Unicode;
extern const std::array<char, 256> kCp437Ascii;

// The glyph of a code as UTF-8 (one to three bytes), for terminals and names that take UTF-8.
std::string_view cp437_utf8(std::uint8_t code);

// The code whose glyph is this character, for typed input; nothing when no code has it.
std::optional<std::uint8_t> cp437_from_unicode(char32_t c);

}  // namespace kelvaro::platform
