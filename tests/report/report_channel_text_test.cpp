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
    // "Köln │ Ç½" and line ends, as code page 437.
    const std::string_view report = "K\x94ln \xB3 \x80\xAB\r\n";
    const struct {
        std::string_view charset;
        std::string_view bytes;
    } cases[] = {
        {"UTF-8", "K\u00f6ln \u2502 \u00c7\u00bd\r\n"},
        {"utf8", "K\u00f6ln \u2502 \u00c7\u00bd\r\n"},
        // Latin-1 has the letters and the fraction but no box line.
        {"ISO-8859-1", "K\xF6ln | \xC7\xBD\r\n"},
        {"ANSI_X3.4-1968", "Koln | C/\r\n"},  // the C locale: plain stand-ins
        {"no-such-charset", "Koln | C/\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocaleText(c.charset)(report), c.bytes) << c.charset;

    // Every ASCII byte, control codes included, passes unchanged.
    std::string ascii;
    for (int code = 0; code < 128; ++code) ascii += static_cast<char>(code);
    EXPECT_EQ(LocaleText("ISO-8859-1")(ascii), ascii);
    EXPECT_EQ(LocaleText("UTF-8")(ascii), ascii);
}

}  // namespace
}  // namespace kelvaro::report
