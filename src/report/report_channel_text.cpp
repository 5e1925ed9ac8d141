#include "report/report_channel_text.hpp"

#include <iconv.h>
#include <langinfo.h>

#include <cctype>
#include <optional>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace kelvaro::report {

namespace {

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

LocaleText::LocaleText(std::string_view charset) {
    const bool utf8 = is_utf8(charset);
    iconv_t cd = utf8 ? reinterpret_cast<iconv_t>(-1) : iconv_open(std::string(charset).c_str(), "UTF-8");
    const bool convertible = cd != reinterpret_cast<iconv_t>(-1);
    for (std::size_t code = 0; code < 256; ++code) {
        const bool control = code < 0x20 || code == 0x7f;
        if (code < 0x80 && !control) {
            codes_[code] = std::string(1, static_cast<char>(code));
            continue;
        }
        const std::string unicode(platform::cp437_utf8(static_cast<std::uint8_t>(code)));
        std::optional<std::string> bytes;
        if (utf8) {
            bytes = unicode;
        } else if (convertible) {
            bytes = convert(cd, unicode);
        }
        // A control code's ASCII stand-in would be a letter that the name never held; code 0
        // shows as a blank, which every set has.
        const char stand_in = control && code != 0 ? '?' : platform::kCp437Ascii[code];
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

std::string file_system_name(std::string_view typed) {
    std::string name;
    for (const char byte : typed) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            name += static_cast<char>(c);
        } else {
            name += platform::cp437_utf8(c);
        }
    }
    return name;
}

std::string cp437_message(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = platform::next_utf8(text, at);
        if (!c) {
            out += '?';
        } else if (*c < 32 || *c == 127) {
            out += ' ';
        } else if (*c < 0x80) {
            out += static_cast<char>(*c);
        } else if (auto code = platform::cp437_from_unicode(*c)) {
            out += static_cast<char>(*code);
        } else {
            out += '?';
        }
    }
    return out;
}

}  // namespace kelvaro::report
