#pragma once
// Texts crossing between the program and the system around a report. The program's texts are
// code page 437, as typed and shown on its screen; the system's are UTF-8, or the character set
// of the user's locale for what the user reads (report files, print jobs).

#include <array>
#include <string>
#include <string_view>

namespace kelvaro::report {

// A typed file name as the file system's UTF-8 name: a typed "ä" is code 132 and names the
// file "ä", not a name holding one stray byte. ASCII stays as it is.
std::string file_system_name(std::string_view typed);

// A system message (a localised one comes as UTF-8) as the screen can show it: characters
// without a code page 437 code become '?', control codes blanks, broken sequences '?'.
std::string cp437_message(std::string_view text);

// Report text on its way to a file or the printer: each code page 437 character in the
// character set of the user's locale, so that an editor or the print system reads "ö" and not
// a stray byte. A character the set cannot hold becomes its nearest plain ASCII stand-in.
// A report carries text only: a control code (0-31, 127), which a game file's name may hold,
// is written as the glyph the screen shows for it, or "?" where the set has no such character,
// so that no escape sequence, form feed or line end of a name reaches a terminal or a printer.
// The channel ends the lines itself.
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

}  // namespace kelvaro::report
