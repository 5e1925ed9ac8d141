// Code page 437 text crossing to and from the system: typed names to UTF-8 file names, report
// text to the locale's character set, system messages back to the screen's codes and on to
// standard error, and typed characters to keys.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/cp437.hpp"
#include "platform/foreign_text.hpp"
#include "platform/terminal/key_map.hpp"
#include "platform/utf8.hpp"
#include "report/report_channel_text.hpp"
#include "support.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;

// The characters of well-formed UTF-8 (no overlong forms, no surrogates); nothing when it is
// not well formed.
std::optional<std::u32string> utf8_characters(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // 0xF8 and above begin no character (their payload bits would be masked away below).
        std::size_t length = lead < 0x80   ? 1
                             : lead >= 0xF8 ? 0
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

// A typed name becomes UTF-8 naming each code's glyph, ASCII as it is; read back as a message
// it is the typed text again, control codes shown as blanks.
void check_file_name(std::string_view typed) {
    const std::string name = report::file_system_name(typed);
    const auto characters = utf8_characters(name);
    check(characters && characters->size() == typed.size(), "a file name that is not UTF-8");
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto code = static_cast<std::uint8_t>(typed[i]);
        check((*characters)[i] == (code < 0x80 ? code : platform::kCp437Unicode[code]),
              "a typed code named by another character");
    }
    std::string shown(typed);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    }
    check(platform::screen_codes(name) == shown, "a file name does not read back as typed");
}

bool is_ascii_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

// The same text on its way into a report file or print job: as the file name under a UTF-8
// locale but for the control codes, which a report carries as the glyphs the screen shows; one
// byte a code in a one-byte character set, plain ASCII where the locale has nothing more, and
// never a control byte.
void check_report_text(std::string_view typed) {
    static const platform::LocaleText utf8("UTF-8");
    static const platform::LocaleText latin1("ISO-8859-1");
    static const platform::LocaleText ascii("ANSI_X3.4-1968");
    std::string glyphs;
    for (const char c : typed) {
        const auto code = static_cast<unsigned char>(c);
        glyphs += code < 0x80 && !is_ascii_control(code) ? std::string(1, c)
                                                         : std::string(platform::cp437_utf8(code));
    }
    check(utf8(typed) == glyphs, "report text under UTF-8 is not the screen's glyphs");
    const std::string one_byte = latin1(typed);
    check(one_byte.size() == typed.size(), "report text in Latin-1 not one byte a code");
    const std::string plain = ascii(typed);
    check(plain.size() == typed.size(), "report text in ASCII not one byte a code");
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto code = static_cast<unsigned char>(typed[i]);
        check(static_cast<unsigned char>(plain[i]) < 128, "report text in ASCII outside ASCII");
        check(!is_ascii_control(static_cast<unsigned char>(plain[i])) &&
                  !is_ascii_control(static_cast<unsigned char>(one_byte[i])),
              "a control byte in report text");
        if (code < 128 && !is_ascii_control(code)) check(plain[i] == typed[i], "ASCII changed");
    }
}

// Any bytes as a message on the screen: never longer than they are; well-formed text one code
// a character. As a line on standard error: no control left, whether as a character or as a
// byte that begins none.
void check_messages(std::string_view text) {
    const std::string message = platform::screen_codes(text);
    check(message.size() <= text.size(), "a message grew on the way to the screen");
    if (const auto chars = utf8_characters(text)) {
        check(message.size() == chars->size(), "a well-formed message lost or gained characters");
    }
    const std::string line = platform::stderr_text(text);
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t start = at;
        const auto c = platform::next_utf8(line, at);
        check(!platform::is_control(c ? *c : static_cast<unsigned char>(line[start])),
              "a control on its way to standard error");
    }
}

// Characters as four bytes each: the code a character has shows that character, and a typed
// character becomes the key of that code.
void check_characters(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        char32_t c;
        std::memcpy(&c, data + i, sizeof c);
        const auto code = platform::cp437_from_unicode(c);
        if (code) check(platform::kCp437Unicode[*code] == c, "a code shows another character");
        const auto key = platform::terminal::key_from_char(c);
        if (key) check(!key->is_extended(), "a typed character read as an extended key");
        if (code && c >= 128) check(key && key->ch == *code, "a typed character's key is not its code");
        if (c >= 32 && c < 127) check(key && key->ch == c, "an ASCII character's key");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    check_file_name(typed);
    check_report_text(typed);
    check_messages(typed);
    check_characters(data, size);
    return 0;
}
