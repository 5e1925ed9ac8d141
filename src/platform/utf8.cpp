/*
 * Turns a code point into UTF-8 bytes and back, six bits to a continuation byte and the rest in
 * the lead; next_utf8 keeps no state but the caller's offset, so a text is read by calling it
 * until that offset reaches the end.
 */
#include "platform/utf8.hpp"

namespace kelvaro::platform {

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<char32_t> next_utf8(std::string_view text, std::size_t& at) {
    // The offset must lie before the end of text, since this byte is read unchecked.
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80          ? 1
                               : (lead >> 5) == 0x06 ? 2
                               : (lead >> 4) == 0x0E ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return std::nullopt;
    }
    // The lead byte keeps 7, 5, 4 or 3 bits of the character.
    char32_t c = lead & (length == 1 ? 0x7F : 0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        // Moving just one byte on lets the byte that broke the sequence be tried as a lead itself.
        if ((next & 0xC0) != 0x80) {
            ++at;
            return std::nullopt;
        }
        // 0xC3 0xA4 leaves 3 from the lead, then 3 << 6 | 0x24 = 0xE4.
        c = (c << 6) | (next & 0x3F);
    }
    at += length;
    return c;
}

}  // namespace kelvaro::platform
