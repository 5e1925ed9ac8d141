#include "runtime/line_input.hpp"

#include <gtest/gtest.h>

#include "support/attributes.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::runtime {
namespace {

using testing::row_text;
using testing::row_trimmed;

class LineInput : public testing::ScriptedTest {};

TEST_F(LineInput, PromptEchoAndLineEnd) {
    platform::color(0, 15);
    platform::locate(5, 20);
    script.type("42\r");
    EXPECT_EQ(input_number("Tax Rate Imposed = "), 42.0f);
    EXPECT_EQ(row_text(5, 20, 21), "Tax Rate Imposed = 42");
    // The prompt is 19 characters long from column 20, so column 40 holds the 2 of the echoed 42.
    EXPECT_EQ(testing::attr_at(5, 40), testing::attr::kWindow);
    EXPECT_EQ(platform::screen().cursor_row(), 6);
    // The carriage return takes the cursor to column 1, not back to column 20 where the prompt
    // began.
    EXPECT_EQ(platform::screen().cursor_col(), 1);
    EXPECT_FALSE(platform::screen().cursor_visible());
}

TEST_F(LineInput, BackspaceEditsTheEchoedLine) {
    platform::locate(3, 1);
    script.type("1x\b\b25\r");
    EXPECT_EQ(input_number("n="), 25.0f);
    EXPECT_EQ(row_trimmed(3), "n=25");
}

TEST_F(LineInput, BackspaceFollowsAnEchoThatWrappedOntoTheNextRow) {
    platform::locate(3, 76);
    script.type("123456\b\b\b\b7\r");  // 123 fill row 3 to column 80, 456 wrap onto row 4
    // The four backspaces take 6, 5 and 4 from row 4 and then the 3 in column 80 of row 3, which
    // leaves 12 for the 7 to follow.
    EXPECT_EQ(input_number("n="), 127.0f);
    EXPECT_EQ(row_text(3, 76, 5), "n=127");
    EXPECT_EQ(row_trimmed(4), "");
}

TEST_F(LineInput, NumbersThatReadAsExactlyOneNumber) {
    // An empty line counts as 0, blanks around the number are dropped, and D marks an exponent as
    // E does. A value too small for a float, such as 1e-50, is accepted as 0.
    const struct {
        const char* typed;
        float want;
    } cases[] = {
        {"", 0.0f},       {"  7  ", 7.0f},  {"-1.5", -1.5f}, {"1e3", 1000.0f},
        {".5", 0.5f},     {"+3", 3.0f},     {"1D2", 100.0f}, {"1e-50", 0.0f},
        {"3.4e38", 3.4e38f},
    };
    for (const auto& c : cases) {
        platform::locate(1, 1);
        script.type(c.typed).type("\r");
        EXPECT_EQ(input_number("? "), c.want) << '"' << c.typed << '"';
    }
}

TEST_F(LineInput, AnythingElseIsRedoneFromStart) {
    // The whole line must be one number, so 7x and 1e fail although they begin with one. 1e39 is
    // refused because it lies above the largest float, about 3.4e38.
    for (const char* bad : {"abc", "12,5", "1 2", "1e", "7x", "1e39", "-", "\"5\""}) {
        platform::cls();
        platform::locate(5, 20);
        script.type(bad).type("\r").type("9\r");
        EXPECT_EQ(input_number("N = "), 9.0f) << bad;
        EXPECT_EQ(row_trimmed(6), "Redo from start") << bad;
        EXPECT_EQ(row_trimmed(7), "N = 9") << bad;
    }
}

TEST_F(LineInput, TextItems) {
    // Blanks outside quotes are dropped and a leading quote is removed with its partner, if it has
    // one. A quote further in, as in it"s, is ordinary text.
    const struct {
        const char* typed;
        const char* want;
    } cases[] = {
        {"  y  ", "y"},
        {"\"a, b\"", "a, b"},
        {"  \"quoted\"  ", "quoted"},
        {"\"open", "open"},
        {"it\"s", "it\"s"},
        {"", ""},
        {"report.txt", "report.txt"},
    };
    for (const auto& c : cases) {
        script.type(c.typed).type("\r");
        EXPECT_EQ(input_text("File="), c.want) << c.typed;
    }
}

TEST_F(LineInput, ACommaOutsideQuotesIsRefused) {
    platform::locate(4, 5);
    // In the second line the quotes close before the comma, so it is refused like the first; the
    // prompts stand on rows 4, 6 and 8.
    script.type("a,b\r").type("\"a\",b\r").type("ok\r");
    EXPECT_EQ(input_text("Name="), "ok");
    EXPECT_EQ(row_trimmed(5), "Redo from start");
    EXPECT_EQ(row_trimmed(7), "Redo from start");
}

TEST_F(LineInput, ALineAlreadyTypedIsTakenOrEditedLikeKeys) {
    // The Esc literal is split in two because a hex escape takes every hex digit that follows, and
    // would swallow the 7.
    const struct {
        const char* typed;
        const char* keys;
        const char* want;
    } cases[] = {
        {"5000", "\r", "5000"},
        {"5000", "\b\b12\r", "5012"},
        {"5000", "\x1b" "7\r", "7"},  // Esc rubs out what stood typed too
        {"a\tb\x7f", "\r", "ab"},     // what no key could type is left out
    };
    for (const auto& c : cases) {
        platform::cls();
        platform::locate(2, 1);
        script.type(c.keys);
        EXPECT_EQ(read_line("n=", c.typed), c.want) << c.typed << " " << c.keys;
        EXPECT_EQ(row_trimmed(2), std::string("n=") + c.want) << c.typed << " " << c.keys;
    }
}

TEST_F(LineInput, ATypedValueThatCannotBeReadIsRedoneEmpty) {
    platform::locate(5, 1);
    // The bare return accepts the 12,5 already in place. The prompt then comes back empty;
    // otherwise the 9 would be added to the old text.
    script.type("\r").type("9\r");
    EXPECT_EQ(input_number("N = ", "12,5"), 9.0f);
    EXPECT_EQ(row_trimmed(5), "N = 12,5");
    EXPECT_EQ(row_trimmed(6), "Redo from start");
    EXPECT_EQ(row_trimmed(7), "N = 9");
}

TEST_F(LineInput, EscOnAnEmptyLineGivesTheAnswerUpWhereTheFieldSaysSo) {
    platform::locate(2, 1);
    script.type("\x1b");
    EXPECT_EQ(read_line("n=", {}, {.esc_leaves = true}), std::nullopt);
    script.type("12\x1b\x1b");
    EXPECT_EQ(input_number("n=", "5", {.esc_leaves = true}), std::nullopt);  // rubbed out, then left
    script.type("\x1b" "7\r");
    EXPECT_EQ(input_number("n="), 7.0f);  // without it, Esc on an empty line does nothing
}

int refusals = 0;
void count_refusal() { ++refusals; }

TEST_F(LineInput, ANumberStopsAtTheEdgeOfItsField) {
    const struct {
        const char* typed;  // standing typed at first
        const char* keys;
        float want;
        const char* row;
        int refused;
    } cases[] = {
        {"", "1234567890\r", 123, "n=123|", 7},
        {"", "12345\b\b9\r", 19, "n=19 |", 2},  // a rubbed-out cell takes a key again
        {"12345", "\r", 0, "n=   |", 0},         // what cannot stand typed is not shown
        {"12", "34\r", 123, "n=123|", 1},
    };
    for (const auto& c : cases) {
        platform::cls();
        platform::locate(2, 1);
        platform::print("     |");
        platform::locate(2, 1);
        refusals = 0;
        script.type(c.keys);
        EXPECT_EQ(input_number("n=", c.typed, {.room = 3, .refused = count_refusal}), c.want)
            << c.keys;
        EXPECT_EQ(row_text(2, 1, 6), c.row) << c.keys;
        EXPECT_EQ(refusals, c.refused) << c.keys;
    }
}

TEST_F(LineInput, ATextLongerThanItsFieldScrollsShowingItsEnd) {
    const struct {
        const char* keys;
        const char* want;
        const char* row;
        int cursor_col;
    } cases[] = {
        {"abcd", "abcd", "F=abcd |", 7},
        {"abcde", "abcde", "F=bcde |", 7},  // the field's last cell holds the cursor
        {"abcdefgh", "abcdefgh", "F=efgh |", 7},
        {"abcdefgh\b\b\b\b", "abcd", "F=abcd |", 7},
        {"abcdefgh\b\b\b\b\b", "abc", "F=abc  |", 6},
        {"abcdefgh\x1bxy", "xy", "F=xy   |", 5},
    };
    for (const auto& c : cases) {
        platform::cls();
        platform::locate(2, 1);
        platform::print("       |");
        platform::locate(2, 1);
        script.type(c.keys);  // the script ends with the line still being typed
        EXPECT_THROW(read_line("F=", {}, {.room = 5, .scrolls = true}),
                     platform::scripted::ScriptExhausted);
        EXPECT_EQ(platform::screen().cursor_col(), c.cursor_col) << c.keys;
        EXPECT_EQ(row_text(2, 1, 8), c.row) << c.keys;
        platform::cls();
        platform::locate(2, 1);
        script.type(c.keys).type("\r");
        EXPECT_EQ(input_text("F=", {.room = 5, .scrolls = true}), c.want) << c.keys;
    }
}

}  // namespace
}  // namespace kelvaro::runtime
