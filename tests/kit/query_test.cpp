#include "kit/query.hpp"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/machine.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::kit {
namespace {

using platform::Click;
using platform::InputEvent;
using platform::Key;
using testing::attr_at;
using testing::char_at;
using testing::row_text;
using testing::screen_dump;

// Every cell '.' in an attribute no part of the box uses, so untouched cells, the shadow
// (characters kept, attribute 7) and the box itself are told apart.
constexpr std::uint8_t kBackdrop = 0x1E;

void fill_backdrop() { testing::fill_screen('.', kBackdrop); }

// The cells of a rectangle as text, line drawing shown as + - | and the double rule as =.
std::vector<std::string> glyphs(int top, int left, int bottom, int right) {
    static const std::map<std::uint8_t, char> kDrawn{
        {218, '+'}, {191, '+'}, {192, '+'}, {217, '+'}, {196, '-'}, {179, '|'}, {205, '='}};
    std::vector<std::string> out;
    for (int r = top; r <= bottom; ++r) {
        std::string line;
        for (int c = left; c <= right; ++c) {
            std::uint8_t ch = char_at(r, c);
            auto drawn = kDrawn.find(ch);
            line.push_back(drawn != kDrawn.end() ? drawn->second : static_cast<char>(ch));
        }
        out.push_back(line);
    }
    return out;
}

// The attributes of a rectangle as letters from legend; '?' for one not in it.
std::vector<std::string> colours(int top, int left, int bottom, int right,
                                 const std::map<std::uint8_t, char>& legend) {
    std::vector<std::string> out;
    for (int r = top; r <= bottom; ++r) {
        std::string line;
        for (int c = left; c <= right; ++c) {
            auto it = legend.find(attr_at(r, c));
            line.push_back(it != legend.end() ? it->second : '?');
        }
        out.push_back(line);
    }
    return out;
}

const std::map<std::uint8_t, char> kNormalLegend{
    {kBackdrop, '.'}, {0x07, 's'}, {0x60, 'b'}, {0x70, 'h'}};

class QueryTest : public testing::ScriptedTest {
protected:
    void feed(const std::vector<InputEvent>& events) {
        for (const InputEvent& e : events) {
            if (const Key* k = std::get_if<Key>(&e)) script.key(*k);
            if (const Click* c = std::get_if<Click>(&e)) script.click(c->row, c->col, c->button);
        }
    }

    std::int16_t ask(std::string position = "2", std::int16_t answer = 0,
                     std::string message = "Check Another Planet ?") {
        const std::vector<std::string> lines{message};
        QUESTION(0, lines, position, answer);
        return answer;
    }

    std::size_t beeps() const { return script.melodies().size(); }
};

TEST_F(QueryTest, QuestionBoxInTheUpperRightWithShadowAndPointerOnNo) {
    fill_backdrop();
    EXPECT_THROW(ask(), platform::ScriptExhausted);

    // Columns 44-73, rows 3-13: shadow, frame 46/73, interior 47-72.
    const std::vector<std::string> expected_glyphs{
        "..+--------------------------+",
        "..|==========================|",
        "..| Q  U  E  S  T  I  O  N   |",
        "..|==========================|",
        "..|                          |",
        "..| Check Another Planet ?   |",
        "..|+--------+      +--------+|",
        "..||   No   |      |  Yes   ||",
        "..|+--------+      +--------+|",
        "..+--------------------------+",
        "..............................",
    };
    EXPECT_EQ(glyphs(3, 44, 13, 73), expected_glyphs) << screen_dump();
    const std::vector<std::string> expected_colours{
        "..bbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "ssbhhhhhhhhhhbbbbbbbbbbbbbbbbb",
        "ssbhhhhhhhhhhbbbbbbbbbbbbbbbbb",
        "ssbhhhhhhhhhhbbbbbbbbbbbbbbbbb",
        "ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "sssssssssssssssssssssssssssss.",
    };
    EXPECT_EQ(colours(3, 44, 13, 73, kNormalLegend), expected_colours);
    EXPECT_EQ(row_text(2, 40, 40), std::string(40, '.'));
    EXPECT_EQ(row_text(14, 40, 40), std::string(40, '.'));

    // Waiting for the first input, the pointer is shown on the No button.
    EXPECT_TRUE(platform::mouse().shown);
    EXPECT_EQ(platform::mouse().y / 8 + 1, 10);
    EXPECT_EQ(platform::mouse().x / 8 + 1, 51);
}

TEST_F(QueryTest, PointerStartsOnYesWhenYesIsHighlighted) {
    EXPECT_THROW(ask("2", 1), platform::ScriptExhausted);
    EXPECT_EQ(attr_at(10, 64), 0x70);
    EXPECT_EQ(attr_at(10, 48), 0x60);
    EXPECT_EQ(platform::mouse().y / 8 + 1, 10);
    EXPECT_EQ(platform::mouse().x / 8 + 1, 67);
}

Key ch(char c) { return Key::character(static_cast<std::uint8_t>(c)); }
Key ext(std::uint8_t scan) { return Key::extended(scan); }
Click at(int row, int col, platform::Button b = platform::Button::left) { return {row, col, b}; }

const Key kEnter = Key::character(platform::kEnter);
const Key kEsc = Key::character(platform::kEsc);

struct InputCase {
    const char* name;
    bool mouse;
    std::int16_t start;
    std::vector<InputEvent> input;
    std::int16_t answer;
    std::size_t beeps;
    int lit;  // the button highlighted at the end: 0 No, 1 Yes
};

// The QUESTION box at "2": No label 48-55 (frame 47-56), Yes label 64-71 (frame 63-72) on
// row 10, buttons' frames rows 9-11, interior rows 4-11 and columns 47-72.
const InputCase kInputCases[] = {
    {"enter_keeps_no", true, 0, {kEnter}, 0, 0, 0},
    {"enter_keeps_yes", true, 1, {kEnter}, 1, 0, 1},
    {"n_on_no_beeps", true, 0, {ch('n'), kEnter}, 0, 1, 0},
    {"y_then_enter", true, 0, {ch('y'), kEnter}, 1, 0, 1},
    {"capital_y", true, 0, {ch('Y'), kEnter}, 1, 0, 1},
    {"y_on_yes_beeps", true, 1, {ch('y'), kEnter}, 1, 1, 1},
    {"y_then_n", true, 0, {ch('y'), ch('N'), kEnter}, 0, 0, 0},
    {"other_letter_beeps", true, 0, {ch('x'), ch('j'), kEnter}, 0, 2, 0},
    {"right_toggles", true, 0, {ext(platform::scan::kRight), kEnter}, 1, 0, 1},
    {"left_toggles_twice", true, 0,
     {ext(platform::scan::kLeft), ext(platform::scan::kLeft), kEnter}, 0, 0, 0},
    {"other_extended_beeps", true, 0,
     {ext(platform::scan::kUp), ext(platform::scan::kDown), kEnter}, 0, 2, 0},
    {"esc_cancels", true, 1, {ch('n'), kEsc}, -1, 0, 0},
    {"click_on_lit_no", true, 0, {at(10, 50)}, 0, 0, 0},
    {"right_click_on_lit_no_frame", true, 0, {at(11, 56, platform::Button::right)}, 0, 0, 0},
    {"click_on_yes_moves_only", true, 0, {at(10, 66), kEnter}, 1, 0, 1},
    {"click_on_yes_frame_moves_only", true, 0, {at(9, 63), kEnter}, 1, 0, 1},
    {"click_on_yes_twice", true, 0, {at(10, 66), at(10, 70)}, 1, 0, 1},
    {"click_on_no_from_yes", true, 1, {at(10, 48), kEnter}, 0, 0, 0},
    {"click_outside", true, 0, {at(1, 1)}, -1, 0, 0},
    {"click_on_box_frame", true, 1, {at(3, 60)}, -1, 0, 1},
    {"click_on_left_frame", true, 0, {at(8, 46)}, -1, 0, 0},
    {"click_on_shadow", true, 0, {at(13, 50)}, -1, 0, 0},
    {"clicks_inside_off_buttons", true, 0,
     {at(8, 50), at(5, 47), at(10, 60), at(10, 57), at(7, 72), kEnter}, 0, 0, 0},
    {"no_mouse_keys_only", false, 0, {at(1, 1), at(10, 66), ch('y'), kEnter}, 1, 0, 1},
    {"no_mouse_esc", false, 0, {at(10, 50), kEsc}, -1, 0, 0},
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class QueryInputTest : public QueryTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(QueryInputTest, AnswersAndHighlight) {
    const InputCase& c = GetParam();
    script.set_mouse(c.mouse);
    feed(c.input);
    EXPECT_EQ(ask("2", c.start), c.answer);
    // Everything scripted was read, and nothing more was waited for.
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_EQ(beeps(), c.beeps);
    const std::uint8_t lit = 0x70;
    const std::uint8_t other = 0x60;
    EXPECT_EQ(attr_at(10, 48), c.lit == 0 ? lit : other);
    EXPECT_EQ(attr_at(9, 47), c.lit == 0 ? lit : other);
    EXPECT_EQ(attr_at(10, 64), c.lit == 1 ? lit : other);
    EXPECT_EQ(attr_at(11, 72), c.lit == 1 ? lit : other);
    EXPECT_FALSE(platform::mouse().shown);
    if (!c.mouse) {
        EXPECT_EQ(platform::mouse().x, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Question, QueryInputTest, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, ErrorBeepMelody) {
    script.type("n\r");
    ask();
    ASSERT_EQ(beeps(), 1u);
    const std::vector<platform::Tone>& tones = script.melodies()[0];
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_EQ(tones[0].hertz, 1000);
    EXPECT_EQ(tones[1].hertz, 1500);
    EXPECT_EQ(tones[2].hertz, 500);
    EXPECT_EQ(tones[1].ticks, 2);
}

TEST_F(QueryTest, LongMessageWidensTheBoxAroundTheCentreColumn) {
    // 30 characters: the box is 32 wide, the outer width 40 moves the centre to column 59.
    script.type("\x1b");
    ask("2", 0, "Do you want to check it again?");
    EXPECT_EQ(char_at(3, 42), 218);
    EXPECT_EQ(char_at(3, 75), 191);
    EXPECT_EQ(row_text(5, 43, 30), "    Q  U  E  S  T  I  O  N    ");
    EXPECT_EQ(row_text(8, 44, 30), "Do you want to check it again?");
    // Centre 59: No at 59-12 .. 59-5, Yes at 59+4 .. 59+11.
    EXPECT_EQ(row_text(10, 46, 10), std::string("\xB3   No   \xB3"));
    EXPECT_EQ(row_text(10, 62, 10), std::string("\xB3  Yes   \xB3"));
}

TEST_F(QueryTest, QueryWritesBackTrimmedCentredTitleAndWidenedLabels) {
    // Labels of 3 and 10 characters end up 10 wide; the title is trimmed and then centred in
    // the text width 2 x 10 + 8 = 28: (28 - 9) \ 2 = 9 blanks either side.
    std::string position = "0";
    std::string title = "  Attention ";
    std::string first = " Abc";
    std::string second = "Cancelling  ";
    std::int16_t answer = 0;
    const std::vector<std::string> lines{"Go on?", "never shown at all"};
    script.type("C");
    script.type("\r");
    QUERY(0, lines, position, title, first, "Aa", second, "Cc", 0, answer);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(position, "0");
    EXPECT_EQ(title, "         Attention         ");
    EXPECT_EQ(first, "   Abc    ");
    EXPECT_EQ(second, "Cancelling");

    // Quadrant 0: centre (12, 40), interior rows 8-15, columns 25-54.
    EXPECT_EQ(row_text(9, 25, 27), title);
    EXPECT_EQ(row_text(12, 26, 6), "Go on?");
    // Only lines 0..last_line are shown: the second line would reach between the buttons.
    EXPECT_EQ(row_text(13, 37, 6), "      ");
    EXPECT_EQ(row_text(14, 26, 10), "   Abc    ");
    EXPECT_EQ(row_text(14, 44, 10), "Cancelling");
    EXPECT_EQ(row_text(16, 24, 1), std::string(1, '\xC0'));
}

TEST_F(QueryTest, TwoMessageLinesMakeTheBoxOneRowTaller) {
    std::string position = "1:10";
    std::string title = "T";
    std::string first = "Ok";
    std::string second = "Back";
    std::int16_t answer = 1;
    const std::vector<std::string> lines{"first line", "second line"};
    script.type("\x1b");
    QUERY(1, lines, position, title, first, "Oo", second, "Bb", 0, answer);
    EXPECT_EQ(answer, -1);
    // Interior rows 2-10: rules 2 and 4, lines on 6 and 7, buttons framed on rows 8-10.
    EXPECT_EQ(row_text(6, 11, 10), "first line");
    EXPECT_EQ(row_text(7, 11, 11), "second line");
    EXPECT_EQ(position, "01:010");
    EXPECT_EQ(char_at(8, 10), 218);
    EXPECT_EQ(char_at(10, 10), 192);
    EXPECT_EQ(char_at(11, 9), 192);
}

struct PlacementCase {
    const char* position;
    const char* written_back;
    int frame_row;  // the box's upper frame line
    int left;       // its first interior column
};

// The box is 26 wide and 8 high inside (W + 8 = 34 by n + 8 = 8 for SETQUAD).
const PlacementCase kPlacementCases[] = {
    {"11:23", "011:023", 11, 23},
    {":30", "01:030", 1, 30},
    {"5:", "05:02", 5, 2},
    {"  3:10  ", "03:010", 3, 10},
    {"0:10", "02:010", 2, 10},
    {"25:10", "02:010", 2, 10},
    {"4:0", "04:02", 4, 2},
    {"4:81", "04:027", 4, 27},
    {"2.5:10.5", "02:010", 2, 10},
    {"3.5:11.5", "04:012", 4, 12},
    {"x:y", "02:02", 2, 2},
    {"0", "0", 7, 27},
    {"1", "1", 3, 7},
    {"2", "2", 3, 47},
    {"3", "3", 13, 47},
    {"4", "4", 13, 7},
    {"7", "7", 7, 27},
    {"-1", "-1", 7, 27},
    {"planet", "planet", 7, 27},
    {"2.5", "2.5", 3, 47},
    {"3.5", "3.5", 13, 7},
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << '"' << c.position << '"'; }

class QueryPlacementTest : public QueryTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(QueryPlacementTest, FrameCornerAndPositionWriteBack) {
    const PlacementCase& c = GetParam();
    std::string position = c.position;
    std::int16_t answer = 0;
    const std::vector<std::string> lines{"Check Another Planet ?"};
    script.type("\x1b");
    QUESTION(0, lines, position, answer);
    EXPECT_EQ(position, c.written_back);
    EXPECT_EQ(char_at(c.frame_row, c.left - 1), 218) << screen_dump();
    EXPECT_EQ(char_at(c.frame_row, c.left + 26), 191);
    EXPECT_EQ(char_at(c.frame_row + 1, c.left), 205);
    EXPECT_EQ(char_at(c.frame_row + 9, c.left - 1), 192);
    // The buttons sit under the centre column, L + 13 in every case here.
    EXPECT_EQ(row_text(c.frame_row + 7, c.left + 1, 8), "   No   ");
    EXPECT_EQ(row_text(c.frame_row + 7, c.left + 17, 8), "  Yes   ");
}

INSTANTIATE_TEST_SUITE_P(Question, QueryPlacementTest, ::testing::ValuesIn(kPlacementCases));

TEST_F(QueryTest, RewrittenPositionPlacesTheBoxTheSameWayAgain) {
    std::string position = "5:";
    std::int16_t answer = 0;
    const std::vector<std::string> lines{"Check Another Planet ?"};
    script.type("\x1b\x1b");
    QUESTION(0, lines, position, answer);
    const std::string first_screen = screen_dump();
    platform::cls();
    QUESTION(0, lines, position, answer);
    EXPECT_EQ(position, "05:02");
    EXPECT_EQ(screen_dump(), first_screen);
}

TEST_F(QueryTest, AlertStyleColours) {
    fill_backdrop();
    std::string position = "0";
    std::string title = "Error";
    std::string first = "Retry";
    std::string second = "Cancel";
    std::int16_t answer = 1;
    const std::vector<std::string> lines{"Cannot open file"};
    EXPECT_THROW(QUERY(0, lines, position, title, first, "Rr", second, "Cc", 1, answer),
                 platform::ScriptExhausted);
    // Interior rows 8-15, columns 27-52; the title 23 wide, the message at 28-43, Retry's
    // frame 27-36 and Cancel's (highlighted) 43-52 on rows 13-15.
    const std::map<std::uint8_t, char> legend{
        {kBackdrop, '.'}, {0x07, 's'}, {0x4F, 'a'}, {0xCF, 't'}, {0x47, 'm'}, {0x70, 'h'}};
    const std::vector<std::string> expected{
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaa",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaa",
        "atttttttttttttttttttttttaaaa",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaa",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaa",
        "aammmmmmmmmmmmmmmmaaaaaaaaaa",
        "ammmmmmmmmmaaaaaahhhhhhhhhha",
        "ammmmmmmmmmaaaaaahhhhhhhhhha",
        "ammmmmmmmmmaaaaaahhhhhhhhhha",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    };
    EXPECT_EQ(colours(7, 26, 16, 53, legend), expected) << screen_dump();
    EXPECT_EQ(row_text(9, 27, 23), "         Error         ");
    EXPECT_EQ(row_text(14, 28, 8), " Retry  ");
    EXPECT_EQ(row_text(14, 44, 8), " Cancel ");
}

TEST_F(QueryTest, AlertHotKeysAndClicksUseTheCallersKeys) {
    std::string position = "0";
    std::string title = "Error";
    std::string first = "Retry";
    std::string second = "Cancel";
    std::int16_t answer = 1;
    const std::vector<std::string> lines{"Cannot open file"};
    // A click on Retry acts as its first hot key and moves the highlight; R again beeps, and
    // so does c, which is not among Cancel's hot keys (they match case for case).
    script.click(14, 30).type("Rc");
    EXPECT_THROW(QUERY(0, lines, position, title, first, "Rr", second, "C", 1, answer),
                 platform::ScriptExhausted);
    EXPECT_EQ(beeps(), 2u);
    EXPECT_EQ(attr_at(14, 28), 0x70);
    EXPECT_EQ(attr_at(14, 44), 0x47);
    script.type("C\r");
    QUERY(0, lines, position, title, first, "Rr", second, "C", 1, answer);
    EXPECT_EQ(answer, 1);
}

TEST_F(QueryTest, MissingMessageLinesAreRefused) {
    std::string position = "2";
    std::int16_t answer = 0;
    const std::vector<std::string> lines{"only one"};
    EXPECT_THROW(QUESTION(1, lines, position, answer), std::out_of_range);
}

TEST_F(QueryTest, LeftOverCancelAnswerHighlightsYesAndEnterGivesYes) {
    script.type("\r");
    EXPECT_EQ(ask("2", -1), 1);
}

}  // namespace
}  // namespace kelvaro::kit
