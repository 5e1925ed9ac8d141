#include "kit/query.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "kit/mouse.hpp"
#include "platform/machine.hpp"
#include "support/attributes.hpp"
#include "support/keys.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::kit {
namespace {

using platform::Click;
using platform::InputEvent;
using platform::Key;
using namespace testing::keys;
using testing::attr_at;
using testing::colour_picture;
using testing::picture;
using testing::screen_dump;

// Every cell '.' in an attribute no part of the box uses, so untouched cells, the shadow
// (characters kept, attribute 7) and the box itself are told apart.
constexpr std::uint8_t kBackdrop = 0x1E;

// Has to run before the box is drawn, since it overwrites the whole screen.
void fill_backdrop() { testing::fill_screen('.', kBackdrop); }

// Gives each attribute one letter for colour_picture(), so a colour check can be laid out cell for
// cell like the text check of the same area.
const testing::ColourLegend kNormalLegend{{kBackdrop, '.'},
                                          {testing::attr::kShadow, 's'},
                                          {testing::attr::kQueryBox, 'b'},
                                          {testing::attr::kLitButton, 'h'}};

class QueryTest : public testing::ScriptedTest {
protected:
    // Queues keys and clicks in one script in the order given, so a case can mix both. A variant
    // holds one alternative at a time, so at most one of the two branches runs for an event.
    void feed(const std::vector<InputEvent>& events) {
        for (const InputEvent& e : events) {
            if (const Key* k = std::get_if<Key>(&e)) script.key(*k);
            if (const Click* c = std::get_if<Click>(&e)) script.click(c->row, c->col, c->button);
        }
    }

    // The default message has 22 characters, short enough that the buttons and not the text set
    // the width: two labels of 8 plus 8 between and around them make 24, and 2 more give the 26
    // interior columns.
    YesNo ask(BoxPlace place = Quadrant::upper_right, YesNo highlighted = YesNo::no,
              std::string message = "Check Another Planet ?") {
        const std::vector<std::string> lines{message};
        return ask_question(lines, place, highlighted);
    }

    // An alert box in the middle with Retry first and Cancel highlighted.
    Answer alert(std::string_view cancel_hot_keys) {
        const std::vector<std::string> lines{"Cannot open file"};
        return ask_query({.lines = lines,
                          .title = "Error",
                          .first_label = "Retry",
                          .first_hot_keys = "Rr",
                          .second_label = "Cancel",
                          .second_hot_keys = cancel_hot_keys,
                          .alert = true,
                          .highlighted = Answer::second});
    }

    // A refused key plays one melody made of several tones, so the number of melodies is the
    // number of refusals.
    std::size_t beeps() const { return script.melodies().size(); }
};

// With nothing scripted, the box draws itself, places the pointer and throws at its first wait,
// which leaves the screen in its opening state for the checks.
TEST_F(QueryTest, QuestionBoxInTheUpperRightWithShadowAndPointerOnNo) {
    fill_backdrop();
    EXPECT_THROW(ask(), platform::scripted::ScriptExhausted);

    // Columns 44-73, rows 3-13: shadow, frame 46/73, interior 47-72.
    EXPECT_EQ(picture(2, 43, 32, 13),
              "................................\n"
              "...┌──────────────────────────┐.\n"
              "...│══════════════════════════│.\n"
              "...│ Q  U  E  S  T  I  O  N   │.\n"
              "...│══════════════════════════│.\n"
              "...│                          │.\n"
              "...│ Check Another Planet ?   │.\n"
              "...│┌────────┐      ┌────────┐│.\n"
              "...││   No   │      │  Yes   ││.\n"
              "...│└────────┘      └────────┘│.\n"
              "...└──────────────────────────┘.\n"
              "................................\n"
              "................................\n")
        << screen_dump();
    // The text picture cannot show the shadow, which keeps the '.' characters and changes only
    // their attribute. Here it appears two columns to the left of the frame and one row beneath
    // it, beginning one row lower than the frame's top.
    EXPECT_EQ(colour_picture(2, 43, 32, 13, kNormalLegend),
              "................................\n"
              "...bbbbbbbbbbbbbbbbbbbbbbbbbbbb.\n"
              ".ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb.\n"
              ".ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb.\n"
              ".ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb.\n"
              ".ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb.\n"
              ".ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb.\n"
              ".ssbhhhhhhhhhhbbbbbbbbbbbbbbbbb.\n"
              ".ssbhhhhhhhhhhbbbbbbbbbbbbbbbbb.\n"
              ".ssbhhhhhhhhhhbbbbbbbbbbbbbbbbb.\n"
              ".ssbbbbbbbbbbbbbbbbbbbbbbbbbbbb.\n"
              ".sssssssssssssssssssssssssssss..\n"
              "................................\n");

    // Waiting for the first input, the pointer is on the No button.
    EXPECT_EQ(pointer_cell(), (CellPoint{10, 51}));
}

// The pointer goes to the fourth cell of the lit button's label: No starts at column 48 and gives
// 48 + 3 = 51, Yes starts at 64 and gives 64 + 3 = 67.
TEST_F(QueryTest, PointerStartsOnYesWhenYesIsHighlighted) {
    EXPECT_THROW(ask(Quadrant::upper_right, YesNo::yes), platform::scripted::ScriptExhausted);
    EXPECT_EQ(attr_at(10, 64), testing::attr::kLitButton);
    EXPECT_EQ(attr_at(10, 48), testing::attr::kQueryBox);
    EXPECT_EQ(pointer_cell(), (CellPoint{10, 67}));
}

Key ext(std::uint8_t scan) { return Key::extended(scan); }
Click at(int row, int col, platform::Button b = platform::Button::left) { return {row, col, b}; }

struct InputCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    bool mouse;
    YesNo start;
    std::vector<InputEvent> input;
    YesNo answer;
    // Refused keys only: in these cases a click makes no sound, whether it is acted on or ignored.
    std::size_t beeps;
    int lit;  // the button highlighted at the end: 0 No, 1 Yes
};

// The question box at "2": No label 48-55 (frame 47-56), Yes label 64-71 (frame 63-72) on
// row 10, buttons' frames rows 9-11, interior rows 4-11 and columns 47-72.
constexpr YesNo kNo = YesNo::no;
constexpr YesNo kYes = YesNo::yes;
constexpr YesNo kCancelled = YesNo::cancelled;

// A hot key of the unlit button or an arrow only moves the light; Enter answers with the lit
// button. A click on the lit button answers at once, one on the other button just moves the light,
// so click_on_yes_twice needs two. Frame cells belong to their button: (11, 56) is the corner of
// No, while (10, 57) is one column past it and does nothing. The box's own outer frame and its
// shadow count as outside and cancel. In esc_cancels, n first moves the light from Yes to No,
// hence lit 0 with a cancelled answer. Without a mouse, clicks are read and dropped.
const InputCase kInputCases[] = {
    {"enter_keeps_no", true, kNo, {kEnter}, kNo, 0, 0},
    {"enter_keeps_yes", true, kYes, {kEnter}, kYes, 0, 1},
    {"n_on_no_beeps", true, kNo, {ch('n'), kEnter}, kNo, 1, 0},
    {"y_then_enter", true, kNo, {ch('y'), kEnter}, kYes, 0, 1},
    {"capital_y", true, kNo, {ch('Y'), kEnter}, kYes, 0, 1},
    {"y_on_yes_beeps", true, kYes, {ch('y'), kEnter}, kYes, 1, 1},
    {"y_then_n", true, kNo, {ch('y'), ch('N'), kEnter}, kNo, 0, 0},
    {"other_letter_beeps", true, kNo, {ch('x'), ch('j'), kEnter}, kNo, 2, 0},
    {"right_toggles", true, kNo, {ext(platform::scan::kRight), kEnter}, kYes, 0, 1},
    {"left_toggles_twice", true, kNo,
     {ext(platform::scan::kLeft), ext(platform::scan::kLeft), kEnter}, kNo, 0, 0},
    {"other_extended_beeps", true, kNo,
     {ext(platform::scan::kUp), ext(platform::scan::kDown), kEnter}, kNo, 2, 0},
    {"esc_cancels", true, kYes, {ch('n'), kEsc}, kCancelled, 0, 0},
    {"click_on_lit_no", true, kNo, {at(10, 50)}, kNo, 0, 0},
    {"right_click_on_lit_no_frame", true, kNo, {at(11, 56, platform::Button::right)}, kNo, 0, 0},
    {"click_on_yes_moves_only", true, kNo, {at(10, 66), kEnter}, kYes, 0, 1},
    {"click_on_yes_frame_moves_only", true, kNo, {at(9, 63), kEnter}, kYes, 0, 1},
    {"click_on_yes_twice", true, kNo, {at(10, 66), at(10, 70)}, kYes, 0, 1},
    {"click_on_no_from_yes", true, kYes, {at(10, 48), kEnter}, kNo, 0, 0},
    {"click_outside", true, kNo, {at(1, 1)}, kCancelled, 0, 0},
    {"click_on_box_frame", true, kYes, {at(3, 60)}, kCancelled, 0, 1},
    {"click_on_left_frame", true, kNo, {at(8, 46)}, kCancelled, 0, 0},
    {"click_on_shadow", true, kNo, {at(13, 50)}, kCancelled, 0, 0},
    {"clicks_inside_off_buttons", true, kNo,
     {at(8, 50), at(5, 47), at(10, 60), at(10, 57), at(7, 72), kEnter}, kNo, 0, 0},
    {"no_mouse_keys_only", false, kNo, {at(1, 1), at(10, 66), ch('y'), kEnter}, kYes, 0, 1},
    {"no_mouse_esc", false, kNo, {at(10, 50), kEsc}, kCancelled, 0, 0},
};

// GoogleTest finds this by the argument's type and shows the case by name in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the access to the parameter. The test base already comes through
// QueryTest, and TestWithParam would bring in a second one.
class QueryInputTest : public QueryTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(QueryInputTest, AnswersAndHighlight) {
    const InputCase& c = GetParam();
    script.set_mouse(c.mouse);
    // The whole input must be in place before ask(). A case whose input does not lead to an answer
    // ends in ScriptExhausted instead of hanging.
    feed(c.input);
    EXPECT_EQ(ask(Quadrant::upper_right, c.start), c.answer);
    // Everything scripted was read, and nothing more was waited for.
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_EQ(beeps(), c.beeps);
    // Two cells are sampled for each button, the first of the label and an opposite corner of the
    // frame: (9, 47) is the top left of No and (11, 72) the bottom right of Yes. Together they
    // show that the light covers label and frame, and that just one button has it.
    const std::uint8_t lit = testing::attr::kLitButton;
    const std::uint8_t other = testing::attr::kQueryBox;
    EXPECT_EQ(attr_at(10, 48), c.lit == 0 ? lit : other);
    EXPECT_EQ(attr_at(9, 47), c.lit == 0 ? lit : other);
    EXPECT_EQ(attr_at(10, 64), c.lit == 1 ? lit : other);
    EXPECT_EQ(attr_at(11, 72), c.lit == 1 ? lit : other);
    if (!c.mouse) {
        // With a mouse the box would have put the pointer on the lit button, for No at cell column
        // 51, which is x = (51 - 1) * 8 = 400. Staying at 0 shows that nothing tried to move it.
        EXPECT_EQ(platform::mouse().x, 0);
    }
}

// The generator replaces GoogleTest's running index with the case name, giving
// Question/QueryInputTest.AnswersAndHighlight/enter_keeps_no and so on.
INSTANTIATE_TEST_SUITE_P(Question, QueryInputTest, ::testing::ValuesIn(kInputCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(QueryTest, ErrorBeepMelody) {
    script.type("n\r");
    ask();
    // Asserted rather than expected, since the next line indexes the first melody; the same goes
    // for the number of tones below.
    ASSERT_EQ(beeps(), 1u);
    const std::vector<platform::Tone>& tones = script.melodies()[0];
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_EQ(tones[0].hertz, 1000);
    EXPECT_EQ(tones[1].hertz, 1500);
    EXPECT_EQ(tones[2].hertz, 500);
    EXPECT_EQ(tones[1].ticks, 2);
}

// The buttons keep their distance from the centre and from each other, so the extra width appears
// as blanks outside them: 3 + 10 + 6 + 10 + 3 = 32. The title has 22 characters and is centred in
// the text width of 30, which puts (30 - 22) / 2 = 4 blanks before it.
TEST_F(QueryTest, LongMessageWidensTheBoxAroundTheCentreColumn) {
    // 30 characters: the box is 32 wide, the outer width 40 moves the centre to column 59.
    script.type("\x1b");
    ask(Quadrant::upper_right, YesNo::no, "Do you want to check it again?");
    // Centre 59: No at 59-12 .. 59-5, Yes at 59+4 .. 59+11.
    EXPECT_EQ(picture(3, 42, 34, 11),
              "┌────────────────────────────────┐\n"
              "│════════════════════════════════│\n"
              "│    Q  U  E  S  T  I  O  N      │\n"
              "│════════════════════════════════│\n"
              "│                                │\n"
              "│ Do you want to check it again? │\n"
              "│   ┌────────┐      ┌────────┐   │\n"
              "│   │   No   │      │  Yes   │   │\n"
              "│   └────────┘      └────────┘   │\n"
              "└────────────────────────────────┘\n"
              "                                  \n");
}

TEST_F(QueryTest, TitleIsTrimmedAndCentredAndLabelsWidened) {
    // Labels of 3 and 10 characters end up 10 wide; the title is trimmed and then centred in
    // the text width 2 x 10 + 8 = 28: (28 - 9) \ 2 = 9 blanks either side.
    const std::vector<std::string> lines{"Go on?"};
    // C is a hot key of the second button and moves the light there; Enter then answers with it.
    // The labels are trimmed before they are centred, so " Abc" counts 3 characters and gets (10 -
    // 3) / 2 = 3 blanks on its left and the remaining 4 on its right.
    script.type("C");
    script.type("\r");
    const Answer answer = ask_query({.lines = lines,
                                     .title = "  Attention ",
                                     .first_label = " Abc",
                                     .first_hot_keys = "Aa",
                                     .second_label = "Cancelling  ",
                                     .second_hot_keys = "Cc"});
    EXPECT_EQ(answer, Answer::second);

    // Quadrant 0: centre (12, 40), interior rows 8-15, columns 25-54.
    EXPECT_EQ(picture(7, 24, 32, 10),
              "┌──────────────────────────────┐\n"
              "│══════════════════════════════│\n"
              "│         Attention            │\n"
              "│══════════════════════════════│\n"
              "│                              │\n"
              "│ Go on?                       │\n"
              "│┌──────────┐      ┌──────────┐│\n"
              "││   Abc    │      │Cancelling││\n"
              "│└──────────┘      └──────────┘│\n"
              "└──────────────────────────────┘\n")
        << screen_dump();
}

// The interior height is 4 rows for the two rules, the title and a blank row, then one row for
// each message line and 3 rows for the framed buttons: 4 + 2 + 3 = 9 here, against 8 with a single
// line.
TEST_F(QueryTest, TwoMessageLinesMakeTheBoxOneRowTaller) {
    const std::vector<std::string> lines{"first line", "second line"};
    script.type("\x1b");
    // A cell given as the place is the first interior cell, not the corner of the frame. Row 2,
    // column 10 therefore puts the frame's corner at (1, 9), where the picture starts.
    const Answer answer = ask_query({.lines = lines,
                                     .place = CellPoint{.row = 2, .col = 10},
                                     .title = "T",
                                     .first_label = "Ok",
                                     .first_hot_keys = "Oo",
                                     .second_label = "Back",
                                     .second_hot_keys = "Bb",
                                     .highlighted = Answer::second});
    EXPECT_EQ(answer, Answer::cancelled);
    // Interior rows 2-10: rules 2 and 4, lines on 6 and 7, buttons framed on rows 8-10.
    EXPECT_EQ(picture(1, 9, 28, 11),
              "┌──────────────────────────┐\n"
              "│══════════════════════════│\n"
              "│           T              │\n"
              "│══════════════════════════│\n"
              "│                          │\n"
              "│ first line               │\n"
              "│ second line              │\n"
              "│┌────────┐      ┌────────┐│\n"
              "││   Ok   │      │  Back  ││\n"
              "│└────────┘      └────────┘│\n"
              "└──────────────────────────┘\n");
}

// Expected corner for one way of placing the box. A cell fixes it directly: row 12, column 23
// gives frame row 11 and left 23. A quadrant fixes the centre column instead, 20, 40 or 60 in this
// table, and the 26-wide interior starts 13 columns before it, at 7, 27 or 47.
struct PlacementCase {
    const char* what;
    BoxPlace place;
    int frame_row;  // the box's upper frame line
    int left;       // its first interior column
};

// The box is 26 wide and 8 high inside (34 by 8 for the quadrant's centre).
const PlacementCase kPlacementCases[] = {
    {"a cell", CellPoint{.row = 12, .col = 23}, 11, 23},
    {"the top row", CellPoint{.row = 2, .col = 30}, 1, 30},
    {"centre", Quadrant::centre, 7, 27},
    {"upper left", Quadrant::upper_left, 3, 7},
    {"upper right", Quadrant::upper_right, 3, 47},
    {"lower right", Quadrant::lower_right, 13, 47},
    {"lower left", Quadrant::lower_left, 13, 7},
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.what; }

class QueryPlacementTest : public QueryTest, public ::testing::WithParamInterface<PlacementCase> {};

// The picture is the same in every case and only its origin changes, so any shift in row or column
// shows up as a mismatch. Esc ends the box without touching the light.
TEST_P(QueryPlacementTest, FrameCorner) {
    const PlacementCase& c = GetParam();
    script.type("\x1b");
    ask(c.place);
    // The buttons sit under the centre column, L + 13 in every case here.
    EXPECT_EQ(picture(c.frame_row, c.left - 1, 28, 10),
              "┌──────────────────────────┐\n"
              "│══════════════════════════│\n"
              "│ Q  U  E  S  T  I  O  N   │\n"
              "│══════════════════════════│\n"
              "│                          │\n"
              "│ Check Another Planet ?   │\n"
              "│┌────────┐      ┌────────┐│\n"
              "││   No   │      │  Yes   ││\n"
              "│└────────┘      └────────┘│\n"
              "└──────────────────────────┘\n")
        << screen_dump();
}

// No name generator here: the descriptions contain blanks, which test names may not hold, so the
// tests are numbered and the description shows only through PrintTo.
INSTANTIATE_TEST_SUITE_P(Question, QueryPlacementTest, ::testing::ValuesIn(kPlacementCases));

// In this style the title, the message and the unlit button each differ from the box's own colour,
// while the lit button looks as it does in the normal style.
TEST_F(QueryTest, AlertStyleColours) {
    fill_backdrop();
    EXPECT_THROW(alert("Cc"), platform::scripted::ScriptExhausted);
    // Interior rows 8-15, columns 27-52; the title 23 wide, the message at 28-43, Retry's
    // frame 27-36 and Cancel's (highlighted) 43-52 on rows 13-15.
    const testing::ColourLegend legend{{kBackdrop, '.'},
                                       {testing::attr::kShadow, 's'},
                                       {testing::attr::kAlertBox, 'a'},
                                       {testing::attr::kAlertTitle, 't'},
                                       {testing::attr::kAlertText, 'm'},
                                       {testing::attr::kLitButton, 'h'}};
    // The title's colour covers its centring blanks as well: (24 - 5) / 2 = 9 on either side of
    // "Error" makes 9 + 5 + 9 = 23 cells, starting at the first interior column. The message's
    // colour covers just its 16 characters, one column further in.
    EXPECT_EQ(colour_picture(7, 26, 28, 10, legend),
              "aaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
              "aaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
              "atttttttttttttttttttttttaaaa\n"
              "aaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
              "aaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
              "aammmmmmmmmmmmmmmmaaaaaaaaaa\n"
              "ammmmmmmmmmaaaaaahhhhhhhhhha\n"
              "ammmmmmmmmmaaaaaahhhhhhhhhha\n"
              "ammmmmmmmmmaaaaaahhhhhhhhhha\n"
              "aaaaaaaaaaaaaaaaaaaaaaaaaaaa\n")
        << screen_dump();
    EXPECT_EQ(picture(7, 26, 28, 10),
              "┌──────────────────────────┐\n"
              "│══════════════════════════│\n"
              "│         Error            │\n"
              "│══════════════════════════│\n"
              "│                          │\n"
              "│ Cannot open file         │\n"
              "│┌────────┐      ┌────────┐│\n"
              "││ Retry  │      │ Cancel ││\n"
              "│└────────┘      └────────┘│\n"
              "└──────────────────────────┘\n");
}

TEST_F(QueryTest, AlertHotKeysAndClicksUseTheCallersKeys) {
    // A click on Retry acts as its first hot key and moves the highlight; R again beeps, and
    // so does c, which is not among Cancel's hot keys (they match case for case).
    script.click(14, 30).type("Rc");
    EXPECT_THROW(alert("C"), platform::scripted::ScriptExhausted);
    // One for R, which is the hot key of the button already lit by the click, and one for c. The
    // click itself adds none.
    EXPECT_EQ(beeps(), 2u);
    EXPECT_EQ(attr_at(14, 28), testing::attr::kLitButton);
    EXPECT_EQ(attr_at(14, 44), testing::attr::kAlertText);
    // This second call opens a new box with Cancel lit again, so C is refused as the lit button's
    // own key and Enter gives the answer.
    script.type("C\r");
    EXPECT_EQ(alert("C"), Answer::second);
}

TEST_F(QueryTest, ABoxOfOneButton) {
    // Its button under the middle; arrows and a click beside it change nothing, Enter or a
    // click on it answers.
    fill_backdrop();
    const std::vector<std::string> lines{" Something worth knowing "};
    // Leaving out the second label is what makes this a box of one button. Each call opens a fresh
    // box over the same message.
    const auto note = [&] {
        return ask_query({.lines = lines, .title = "N  O  T  E",
                          .first_label = "OK", .first_hot_keys = "Oo"});
    };
    // The frame of the button spans columns 35 to 44, so the click at column 45 lands just beside
    // it and is ignored without a sound. The arrow and the n are refused, which accounts for the
    // two beeps.
    script.key(Key::extended(platform::scan::kRight)).type("n").click(14, 45).type("\r");
    EXPECT_EQ(note(), Answer::first);
    EXPECT_EQ(beeps(), 2u);
    EXPECT_EQ(picture(7, 25, 29, 10),
              "┌───────────────────────────┐\n"
              "│═══════════════════════════│\n"
              "│       N  O  T  E          │\n"
              "│═══════════════════════════│\n"
              "│                           │\n"
              "│   Something worth knowing │\n"
              "│         ┌────────┐        │\n"
              "│         │   OK   │        │\n"
              "│         └────────┘        │\n"
              "└───────────────────────────┘\n")
        << screen_dump();
    EXPECT_EQ(attr_at(14, 38), testing::attr::kLitButton);
    script.click(14, 38).click(14, 38);
    EXPECT_EQ(note(), Answer::first);
}

// Nothing is scripted, so the refusal has to come before the box waits for a key; otherwise
// ScriptExhausted would be thrown instead.
TEST_F(QueryTest, ABoxWithoutAMessageLineIsRefused) {
    EXPECT_THROW(ask_question({}, Quadrant::upper_right), std::invalid_argument);
}

// Cancelled names neither button, yet it is accepted as the starting highlight, for instance when
// a caller passes an earlier answer back in. The light then falls on Yes, not on No.
TEST_F(QueryTest, LeftOverCancelAnswerHighlightsYesAndEnterGivesYes) {
    script.type("\r");
    EXPECT_EQ(ask(Quadrant::upper_right, YesNo::cancelled), YesNo::yes);
}

// The box's state alone, no screen: what keys do to the lit button, and what a press where
// the pointer stands would be.
TEST(QueryBoxState, KeysMoveTheLightOrAnswerAndPressesStandForKeys) {
    const std::vector<std::string> lines{"Check Another Planet ?"};
    const QueryRequest yes_no{.lines = lines,
                              .place = CellPoint{.row = 5, .col = 10},
                              .first_label = "No",
                              .first_hot_keys = "Nn",
                              .second_label = "Yes",
                              .second_hot_keys = "Yy"};
    const Key left = Key::extended(platform::scan::kLeft);
    // The request sets no highlight, so each case starts with the first button lit. With the arrow
    // key that means one press ends on the second button and two presses end on the first again.
    const struct {
        const char* what;
        std::vector<Key> keys;  // the last one's outcome is checked
        Answer lit;
        QueryResult result;
    } cases[] = {
        {"an arrow moves the light", {left}, Answer::second, QueryResult::moved},
        {"and back", {left, left}, Answer::first, QueryResult::moved},
        {"the other button's hot key moves it", {Key::character('y')}, Answer::second, QueryResult::moved},
        {"the lit button's own hot key is refused", {Key::character('n')}, Answer::first, QueryResult::refused},
        {"any other key is refused", {Key::character('x')}, Answer::first, QueryResult::refused},
        {"Enter answers the lit button", {left, Key::character(platform::kEnter)}, Answer::second, QueryResult::answered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new box for each case, since the light moved by one case would otherwise carry over
        // into the next.
        QueryBox box(yes_no);
        QueryOutcome outcome;
        // Earlier keys only bring the box into position; their outcomes are overwritten.
        for (const Key& k : c.keys) outcome = box.press(k);
        EXPECT_EQ(box.lit(), c.lit);
        EXPECT_EQ(outcome.result, c.result);
        // The answer is compared only when the box has answered, because a move or a refusal does
        // not decide one.
        if (c.result == QueryResult::answered) {
            EXPECT_EQ(outcome.answer, c.lit);
        }
    }
    QueryBox box(yes_no);
    EXPECT_EQ(box.press(Key::character(platform::kEsc)).answer, Answer::cancelled);

    const CellPoint on_no{box.button_row(), box.first_button().left};
    const CellPoint on_yes{box.button_row(), box.second_button().right};
    // The message line comes after two rules, the title and a blank row, so it is 4 rows below the
    // top of the interior.
    const CellPoint on_message{box.interior().top + 4, box.interior().left};
    // A press is translated into the key that has the same effect, which is why clicks and keys
    // behave alike on the screen. The light is still on No here, so a press there stands for
    // Enter; one on the unlit Yes stands for its first hot key, the capital Y of "Yy"; one outside
    // the box stands for Esc.
    EXPECT_EQ(box.key_for_press_at(on_no), Key::character(platform::kEnter));
    EXPECT_EQ(box.key_for_press_at(on_yes), Key::character('Y'));
    EXPECT_EQ(box.key_for_press_at({1, 1}), Key::character(platform::kEsc));
    // Inside the box but on no button, so the press is not taken at all, unlike a press outside,
    // which would cancel.
    EXPECT_FALSE(box.takes_press_at(on_message));
    EXPECT_TRUE(box.takes_press_at(on_yes));

    const QueryRequest note{.lines = lines, .first_label = "OK", .first_hot_keys = "Oo"};
    QueryBox one(note);
    EXPECT_EQ(one.press(left).result, QueryResult::refused);  // one button: nowhere to move
    // A bottom of -1 marks the second button as absent; screen rows count from 1, so no real
    // button can have this value.
    EXPECT_EQ(one.second_button().bottom, -1);
}

}  // namespace
}  // namespace kelvaro::kit
