#include "platform/foreign_text.hpp"

#include <iconv.h>
#include <langinfo.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace kelvaro::platform {

namespace {

// A control of code page 437, whose codes from 128 up are letters.
bool is_cp437_control(std::size_t code) { return code < 0x80 && is_control(static_cast<char32_t>(code)); }

bool is_utf8(std::string_view charset) {
    std::string plain;
    for (char c : charset) {
        if (c != '-' && c != '_') plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return plain == "utf8";
}

// One character from UTF-8 into the set, or nothing when the set has no such character.
std::optional<std::string> convert(iconv_t cd, const std::string& utf8) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in = utf8;
    char out[16];
    char* in_p = in.data();
    std::size_t in_left = in.size();
    char* out_p = out;
    std::size_t out_left = sizeof out;
    // Some iconv implementations put a replacement in and count it as irreversible: not ours.
    if (iconv(cd, &in_p, &in_left, &out_p, &out_left) != 0 || in_left != 0) return std::nullopt;
    // A set with shift states goes back to its initial one after each character.
    if (iconv(cd, nullptr, nullptr, &out_p, &out_left) == static_cast<std::size_t>(-1)) return std::nullopt;
    return std::string(out, static_cast<std::size_t>(out_p - out));
}

}  // namespace

std::string screen_codes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> c = next_utf8(utf8, at);
        std::optional<std::uint8_t> code;
        if (c && is_control(*c)) {
            code = ' ';
        } else if (c) {
            code = *c < 0x80 ? static_cast<std::uint8_t>(*c) : cp437_from_unicode(*c);
        }
        out.push_back(code ? static_cast<char>(*code) : '?');
    }
    return out;
}

std::string stderr_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const std::optional<char32_t> c = next_utf8(text, at);
        // A byte that begins no character is taken as the code it would be in a one-byte set.
        const char32_t code = c ? *c : static_cast<unsigned char>(text[start]);
        if (is_control(code)) {
            out += '?';
        } else {
            out.append(text.substr(start, at - start));
        }
    }
    return out;
}

LocaleText::LocaleText(std::string_view charset) {
    const bool utf8 = is_utf8(charset);
    iconv_t cd = utf8 ? reinterpret_cast<iconv_t>(-1) : iconv_open(std::string(charset).c_str(), "UTF-8");
    const bool convertible = cd != reinterpret_cast<iconv_t>(-1);
    for (std::size_t code = 0; code < 256; ++code) {
        const bool control = is_cp437_control(code);
        if (code < 0x80 && !control) {
            codes_[code] = std::string(1, static_cast<char>(code));
            continue;
        }
        const std::string unicode(cp437_utf8(static_cast<std::uint8_t>(code)));
        std::optional<std::string> bytes;
        if (utf8) {
            bytes = unicode;
        } else if (convertible) {
            bytes = convert(cd, unicode);
        }
        // Code 0 shows as a blank, which every set has.
        const char stand_in = control && code != 0 ? '?' : kCp437Ascii[code];
        codes_[code] = bytes ? *bytes : std::string(1, stand_in);
    }
    if (convertible) iconv_close(cd);
}

LocaleText LocaleText::of_current_locale() { return LocaleText(nl_langinfo(CODESET)); }

std::string LocaleText::operator()(std::string_view cp437) const {
    std::string out;
    out.reserve(cp437.size());
    for (const char byte : cp437) out += codes_[static_cast<unsigned char>(byte)];
    return out;
}

}  // namespace kelvaro::platform
