/*
 * Converts text between code page 437 and UTF-8, one character at a time. Names going out pass
 * through the platform's table and a small encoder; messages coming in are decoded, checked for
 * sequence form and matched to a code. A message character that cannot be shown is replaced rather
 * than reported.
 */
#include "runtime/report_channel_text.hpp"

#include "platform/cp437.hpp"

namespace kelvaro::runtime {

namespace {

// Three bytes are the longest form needed, since every code page 437 character lies below U+10000.
// U+00E4 takes the two-byte branch and gives C3 A4.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string file_system_name(std::string_view typed) {
    std::string name;
    for (unsigned char c : typed) {
        if (c < 0x80) {
            name += static_cast<char>(c);
        } else {
            append_utf8(name, platform::kCp437Unicode[c]);
        }
    }
    return name;
}

std::string cp437_message(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // The mask drops the length marker from the lead byte: 1F, 0F or 07 for two, three or four
        // bytes.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        bool valid = lead < 0x80 || length > 1;
        for (std::size_t k = 1; k < length; ++k) {
            // Past the end a 0 stands in, which fails the continuation test below, so a cut-off
            // sequence counts as broken.
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        i += valid ? length : 1;
        if (!valid) {
            out += '?';
        } else if (c < 32 || c == 127) {
            out += ' ';
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (auto code = platform::cp437_from_unicode(c)) {
            out += static_cast<char>(*code);
        } else {
            out += '?';
        }
    }
    return out;
}

}  // namespace kelvaro::runtime
