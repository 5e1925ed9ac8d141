#pragma once
// Text from outside the program (a game's files, file names, the command line, the system's
// messages) on its way to where it is shown. Such text may hold any byte, and none of them may
// reach a terminal, a printer or a report file as a control: an escape sequence, a bell, a form
// feed, a line end inside a line. One rule says what a control is; each destination has one
// conversion that keeps it out:
//   - a screen cell holds a code page 437 code, and the terminal is sent only that code's glyph:
//     a game file's bytes are such codes already and go into cells as they are (a control code
//     showing as the glyph the PC drew, NUL as a blank); UTF-8 text goes through screen_codes;
//   - a line on standard error goes through stderr_text;
//   - a report byte, in the character set of the user's locale, comes from LocaleText.

#include <array>
#include <string>
#include <string_view>

namespace kelvaro::platform {

// A control character: C0 (0-31), DEL (127) or C1 (128-159), as a Unicode code point or a byte
// of a one-byte set of the ISO 8859 kind. In code page 437 the codes from 128 up are letters, so
// its controls are the ASCII ones.
constexpr bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

// UTF-8 text (a file name, a localised system message) as screen cells: each character as the
// code whose glyph it is; a control as a blank; a character without a code, or a byte that
// begins no character, as "?".
std::string screen_codes(std::string_view utf8);

// Text for a line on standard error, in the locale's own set: every control as "?", the C1
// codes whether written as UTF-8 characters or as bytes that begin no UTF-8 character. Other
// bytes stay as they are, so a name in a one-byte set still reads as it was typed.
std::string stderr_text(std::string_view text);

// Code page 437 text (a report) as bytes in the character set of the user's locale, so that an
// editor or the print system reads "ö" and not a stray byte. Each code becomes its glyph; a
// glyph the set cannot hold becomes its nearest plain ASCII stand-in, but a control code's
// becomes "?", since its stand-in would be a letter the text never held. NUL is a blank in
// every set.
class LocaleText {
public:
    // The set as the C library names it (nl_langinfo(CODESET)): "UTF-8", "ISO-8859-1",
    // "ANSI_X3.4-1968". A set unknown to iconv gets the ASCII stand-ins.
    explicit LocaleText(std::string_view charset);
    // The set of the locale the program runs in.
    static LocaleText of_current_locale();

    std::string operator()(std::string_view cp437) const;

private:
    std::array<std::string, 256> codes_;
};

}  // namespace kelvaro::platform
