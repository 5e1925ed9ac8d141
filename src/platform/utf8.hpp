#pragma once
// UTF-8, the character encoding of terminals, file names and most locales: one character
// written out, or read back from a text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::platform {

// Appends the one to four bytes of c.
void append_utf8(std::string& out, char32_t c);

// The character that starts at text[at], with at moved past it. Where the bytes there are no
// whole character (a stray continuation byte, a lead byte no character begins with, a sequence
// cut short) it gives nothing and moves at one byte on, so that each broken byte counts once.
std::optional<char32_t> next_utf8(std::string_view text, std::size_t& at);

}  // namespace kelvaro::platform
