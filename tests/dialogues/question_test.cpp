#include "dialogues/question.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "support/scripted_screen.hpp"

namespace kelvaro::dialogues {
namespace {

using testing::row_text;
using testing::row_trimmed;

class QuestionRunner : public testing::ScriptedTest {};

// The prompt is 7 characters from column 20, so the answer starts at 20 + 7 = 27 and its five
// cells end at column 31. above_low shuts out 0 itself.
const Question kRate{.prompt_at = {.row = 5, .col = 20},
                     .blank_from = {.row = 5, .col = 27},
                     .blank_width = 5,
                     .prompt = "Rate = ",
                     .accepts = {.low = 0, .high = 9, .above_low = true}};

TEST_F(QuestionRunner, WipesTheOldAnswerBeforeAsking) {
    platform::locate(5, 20);
    platform::print("Rate = 12345");
    script.type("3\r");
    EXPECT_EQ(ask_number(kRate), 3.0f);
    EXPECT_EQ(row_text(5, 20, 12), "Rate = 3    ");
}

TEST_F(QuestionRunner, ARefusedAnswerIsWipedAndAskedForAgainOnItsRow) {
    // 0 is below an open low end, 10 above the top, 4 refused by the check.
    script.type("0\r").type("10\r").type("4\r").type("7\r");
    int checked = 0;
    // The comma operator counts the call, then returns the verdict: 4 and 7 get here, 0 and 10 do
    // not.
    EXPECT_EQ(ask_number(kRate, [&](float v) { return ++checked, v != 4; }), 7.0f);
    EXPECT_EQ(checked, 2);  // the check sees only answers in range
    EXPECT_EQ(row_trimmed(5), std::string(19, ' ') + "Rate = 7");
    EXPECT_EQ(row_trimmed(6), "");
}

TEST_F(QuestionRunner, AValueAlreadyTypedIsTakenEditedOrRefusedLikeATypedOne) {
    const struct {
        TypedAnswer typed;
        const char* keys;
        float want;
        const char* row_after;
    } cases[] = {
        {typed_answer(5.0f), "\r", 5, "Rate = 5"},
        {typed_answer(5.0f), "\b8\r", 8, "Rate = 8"},
        {typed_answer(2.5f), "\r", 2.5f, "Rate = 2.5"},
        // Out of range: refused as typed, never brought into range; asked again with nothing.
        {typed_answer(12.0f), "\r6\r", 6, "Rate = 6"},
        // In the question's range but off the value's own (a damaged value from a file): the
        // same; edited into that range it is taken, and asked again the question's range holds.
        {typed_answer(std::int64_t{9}, {.low = 0, .high = 5}), "\r9\r", 9, "Rate = 9"},
        {typed_answer(std::int64_t{9}, {.low = 0, .high = 5}), "\b4\r", 4, "Rate = 4"},
    };
    for (const auto& c : cases) {
        platform::cls();
        script.type(c.keys);
        EXPECT_EQ(ask_number(kRate, {}, c.typed), c.want)
            << c.typed.text << " " << c.keys;
        EXPECT_EQ(row_text(5, 20, 12), (std::string(c.row_after) + "    ").substr(0, 12)) << c.typed.text;
    }
}

TEST(TypedText, ReadsBackAsTheSameValueInTheDigitsAPlayerTypes) {
    const struct {
        float value;
        const char* want;
    } cases[] = {{5000, "5000"}, {12345678, "12345678"}, {1e7f, "10000000"},
                 {0.5f, "0.5"},  {-1, "-1"},             {0, "0"}};
    // 12345678 lies below 2^24, so a float holds it exactly; the usual six-digit formatting would
    // give 1.23457e+07 instead.
    for (const auto& c : cases) EXPECT_EQ(typed_text(c.value), c.want) << c.value;
}

struct Answers {
    float a = 0;
    float b = 0;
    float c = 0;
};

// x already holds the answer under test, and fields not yet asked count as 0: with a = 4, b = 6
// gives 10 and is refused.
bool sum_below_ten(const Answers& x) { return x.a + x.b + x.c < 10; }
bool a_not_zero(const Answers& x) { return x.a != 0; }

Question on_row(int row) {
    return {.prompt_at = {.row = row, .col = 1},
            .blank_from = {.row = row, .col = 4},
            .blank_width = 6,
            .prompt = "? ",
            .accepts = {.low = 0}};
}

// Asked in array order: the asked function of c reads a, so a has to come before it.
const std::array<FormQuestion<Answers>, 3> kForm{{
    {.question = on_row(1), .answer = &Answers::a},
    {.question = on_row(2), .answer = &Answers::b, .fits = sum_below_ten},
    {.question = on_row(3), .answer = &Answers::c, .fits = sum_below_ten, .asked = a_not_zero},
}};

TEST_F(QuestionRunner, AFormAsksInOrderChecksOnTheAnswersSoFarAndSkipsWhatIsNotAsked) {
    Answers answers;
    script.type("4\r").type("6\r").type("5\r").type("5\r").type("0\r");
    ask_form<Answers>(kForm, answers);
    EXPECT_EQ(answers.a, 4);
    EXPECT_EQ(answers.b, 5);  // 6 would make 10 with a
    EXPECT_EQ(answers.c, 0);  // 5 more would make 14; 0 fits
    EXPECT_EQ(row_trimmed(3), "? 0");

    platform::cls();
    answers = {};
    // Two answers only: if c were asked, the script would run out and the call would throw.
    script.type("0\r").type("3\r");
    ask_form<Answers>(kForm, answers);
    EXPECT_EQ(answers.b, 3);
    EXPECT_EQ(row_trimmed(3), "");  // not asked when a is 0
}

TEST_F(QuestionRunner, AFormShowsTheValuesAlreadyTypedOnTheirQuestions) {
    Answers answers;
    const std::array<std::optional<TypedAnswer>, 2> typed{std::nullopt, typed_answer(2.0f)};
    script.type("1\r").type("\r").type("\r");
    ask_form<Answers>(kForm, answers, typed);
    EXPECT_EQ(answers.a, 1);
    EXPECT_EQ(answers.b, 2);
    EXPECT_EQ(answers.c, 0);
    EXPECT_EQ(row_trimmed(2), "? 2");
}

}  // namespace
}  // namespace kelvaro::dialogues
