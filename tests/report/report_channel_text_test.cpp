#include "report/report_channel_text.hpp"

#include <gtest/gtest.h>

namespace kelvaro::report {
namespace {

TEST(ReportChannelText, TypedNamesBecomeUtf8Names) {
    EXPECT_EQ(file_system_name("ship 1.txt"), "ship 1.txt");
    EXPECT_EQ(file_system_name("r\x84\x9b\xE1.txt"), "r\u00e4\u00a2\u00df.txt");  // ä ¢ ß
    EXPECT_EQ(file_system_name("\xB0\xFF"), "\u2591\u00a0");  // a shade block, no-break space
}

TEST(ReportChannelText, SystemMessagesAsTheScreenShowsThem) {
    const struct {
        std::string_view utf8;
        std::string_view cp437;
    } cases[] = {
        {"No such file or directory", "No such file or directory"},
        {"Permission non accord\u00e9e", "Permission non accord\x82" "e"},
        {"Keine \u00dcbereinstimmung\t\n", "Keine \x9A" "bereinstimmung  "},
        {"\u20ac 5 \U0001F5A8", "? 5 ?"},  // no code for the euro sign or a printer emoji
        {"broken \xC3", "broken ?"},
        {"\x80stray", "?stray"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp437_message(c.utf8), c.cp437) << c.utf8;
}

TEST(ReportChannelText, ReportTextInTheLocalesCharacterSet) {
    // "Köln │ Ç½", as code page 437.
    const std::string_view report = "K\x94ln \xB3 \x80\xAB";
    // Control codes a game file's name may hold: NUL, the smiling face, a form feed, a line end,
    // a carriage return, ESC and DEL.
    const std::string_view controls("\x00\x01\x0C\x0A\x0D\x1B\x7F", 7);
    const struct {
        std::string_view charset;
        std::string_view bytes;
        std::string_view controls;
    } cases[] = {
        {"UTF-8", "K\u00f6ln \u2502 \u00c7\u00bd", " \u263a\u2640\u25d9\u266a\u2190\u2302"},
        {"utf8", "K\u00f6ln \u2502 \u00c7\u00bd", " \u263a\u2640\u25d9\u266a\u2190\u2302"},
        // Latin-1 has the letters and the fraction but no box line, and no glyph of a control.
        {"ISO-8859-1", "K\xF6ln | \xC7\xBD", " ??????"},
        {"ANSI_X3.4-1968", "Koln | C/", " ??????"},  // the C locale: plain stand-ins
        {"no-such-charset", "Koln | C/", " ??????"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocaleText(c.charset)(report), c.bytes) << c.charset;
        EXPECT_EQ(LocaleText(c.charset)(controls), c.controls) << c.charset;
    }

    // Every other ASCII byte passes unchanged.
    std::string ascii;
    for (int code = 32; code < 127; ++code) ascii += static_cast<char>(code);
    EXPECT_EQ(LocaleText("ISO-8859-1")(ascii), ascii);
    EXPECT_EQ(LocaleText("UTF-8")(ascii), ascii);
}

}  // namespace
}  // namespace kelvaro::report
