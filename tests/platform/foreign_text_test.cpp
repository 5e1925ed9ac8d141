#include "platform/foreign_text.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace kelvaro::platform {
namespace {

// What a destination makes of one byte value, over a run of values.
enum class Becomes { itself, blank, question_mark };

struct ByteRun {
    int first;
    int last;
    Becomes becomes;
};

// A byte value alone, and as the UTF-8 character of that code point.
std::string byte_text(int value) { return std::string(1, static_cast<char>(value)); }
std::string utf8_text(int value) {
    std::string text;
    append_utf8(text, static_cast<char32_t>(value));
    return text;
}

std::string expected(Becomes becomes, const std::string& text) {
    switch (becomes) {
        case Becomes::itself: return text;
        case Becomes::blank: return " ";
        case Becomes::question_mark: return "?";
    }
    return {};
}

// Every value 0-255 is in exactly one run of the table, which conversion gives the result.
template <typename Convert, typename Text>
void check_runs(const std::initializer_list<ByteRun>& runs, Convert convert, Text text,
                std::string_view what) {
    int next = 0;
    for (const ByteRun& run : runs) {
        ASSERT_EQ(run.first, next) << what;
        for (int v = run.first; v <= run.last; ++v) {
            EXPECT_EQ(convert(text(v)), expected(run.becomes, text(v))) << what << " " << v;
        }
        next = run.last + 1;
    }
    EXPECT_EQ(next, 256) << what;
}

TEST(ForeignText, ScreenCellsOfEveryByteAndCharacter) {
    // A byte alone: ASCII as it is, controls blank, a byte above 127 begins no character.
    check_runs({{0, 31, Becomes::blank},
                {32, 126, Becomes::itself},
                {127, 127, Becomes::blank},
                {128, 255, Becomes::question_mark}},
               screen_codes, byte_text, "byte");
    // The characters U+0000-U+00FF: C1 blank too; a letter becomes the one code whose glyph it
    // is, or "?" where code page 437 has none.
    for (int v = 0x80; v <= 0xff; ++v) {
        const std::string cells = screen_codes(utf8_text(v));
        ASSERT_EQ(cells.size(), 1u) << v;
        if (v < 0xa0) {
            EXPECT_EQ(cells, " ") << v;
        } else if (cells != "?") {
            EXPECT_EQ(cp437_utf8(static_cast<std::uint8_t>(cells[0])), utf8_text(v)) << v;
        }
    }
    EXPECT_EQ(screen_codes("\u00e4\u00a3\u00a0\u00c0"), "\x84\x9c\xff?");
    // Every code's glyph comes back as that code, the glyphs of control codes included; code
    // 0's blank as the blank.
    for (int code = 0; code < 256; ++code) {
        const std::string glyph(cp437_utf8(static_cast<std::uint8_t>(code)));
        EXPECT_EQ(screen_codes(glyph), code == 0 ? " " : byte_text(code)) << code;
    }
}

TEST(ForeignText, SystemMessagesOnTheScreen) {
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
        {"\x1b]0;owned\x07\u009b2J", " ]0;owned  2J"},
    };
    for (const auto& c : cases) EXPECT_EQ(screen_codes(c.utf8), c.cp437) << c.utf8;
}

TEST(ForeignText, StandardErrorLinesOfEveryByteAndCharacter) {
    // The same for a byte alone, as a name in a one-byte set would hold it, and for the
    // character of that code point: C0, DEL and C1 as "?", the rest as they are.
    const std::initializer_list<ByteRun> runs = {{0, 31, Becomes::question_mark},
                                                 {32, 126, Becomes::itself},
                                                 {127, 159, Becomes::question_mark},
                                                 {160, 255, Becomes::itself}};
    check_runs(runs, stderr_text, byte_text, "byte");
    check_runs(runs, stderr_text, utf8_text, "character");
    EXPECT_EQ(stderr_text("caf\u00e9/\x1b[2J\u20ac\n\x85\xC3"), "caf\u00e9/?[2J\u20ac??\xC3");
}

// Whether bytes in a locale's set hold a control: for a UTF-8 set any control character, for a
// one-byte set of the ISO 8859 kind any control byte.
bool holds_control(std::string_view bytes, bool utf8) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t start = at;
        const std::optional<char32_t> c = next_utf8(bytes, at);
        if (utf8 && (!c || is_control(*c))) return true;
        if (!utf8) {
            at = start + 1;
            if (is_control(static_cast<unsigned char>(bytes[start]))) return true;
        }
    }
    return false;
}

TEST(ForeignText, ReportBytesOfEveryCodeInEachSet) {
    const struct {
        std::string_view charset;
        bool utf8;
    } sets[] = {{"UTF-8", true}, {"ISO-8859-1", false}, {"ISO-8859-5", false}, {"ANSI_X3.4-1968", false}};
    for (const auto& set : sets) {
        const LocaleText text(set.charset);
        for (int code = 0; code < 256; ++code) {
            const std::string bytes = text(byte_text(code));
            ASSERT_FALSE(bytes.empty()) << set.charset << " " << code;
            EXPECT_FALSE(holds_control(bytes, set.utf8)) << set.charset << " " << code;
            const bool control = code < 32 || code == 127;
            if (set.utf8) {
                EXPECT_EQ(bytes, cp437_utf8(static_cast<std::uint8_t>(code))) << code;
            } else if (code < 128 && !control) {
                EXPECT_EQ(bytes, byte_text(code)) << set.charset << " " << code;
            }
        }
    }
    // In the ASCII set each code is one plain byte: a control code's "?" (NUL a blank), since
    // the stand-in of its glyph would be a letter the text never held.
    const LocaleText ascii("ANSI_X3.4-1968");
    for (int code = 0; code < 256; ++code) {
        const std::string bytes = ascii(byte_text(code));
        ASSERT_EQ(bytes.size(), 1u) << code;
        EXPECT_TRUE(bytes[0] >= 32 && bytes[0] < 127) << code;
        if (code < 32 || code == 127) {
            EXPECT_EQ(bytes, code == 0 ? " " : "?") << code;
        }
    }
}

TEST(ForeignText, ReportTextInTheLocalesCharacterSet) {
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
}

}  // namespace
}  // namespace kelvaro::platform
