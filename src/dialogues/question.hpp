#pragma once
// A calculator's typed questions as data: where each stands on the form, the answer area it
// wipes, what it accepts, and the value already typed when there is one. One runner asks them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kit/cells.hpp"
#include "platform/screen.hpp"

namespace kelvaro::dialogues {

// The numbers a question takes: low to high, low itself left out when above_low is set.
struct NumberRange {
    float low = std::numeric_limits<float>::lowest();
    float high = std::numeric_limits<float>::max();
    bool above_low = false;
    bool holds(float value) const {
        return (above_low ? value > low : value >= low) && value <= high;
    }
};

struct Question {
    // Where the prompt begins.
    kit::CellPoint prompt_at = {};
    // The answer area, wiped in the print colour before every asking so that an earlier or a
    // refused answer goes: blank_width cells from blank_from (none when 0).
    kit::CellPoint blank_from = {};
    int blank_width = 0;
    // False where the first asking finds its row as it is (only a refused answer is wiped).
    bool wiped_at_first = true;
    std::string_view prompt = {};
    NumberRange accepts = {};
    // The last column an answer may take: the inner edge of the window's right frame. A number
    // stops there with a beep; a text scrolls inside the cells up to it.
    int last_col = platform::kCols;
};

// The text a value already typed stands as: the shortest that reads back as the same value,
// never in E form (a number of colonists reads as the digits a player would type).
std::string typed_text(float value);

// A value already typed when a question is first asked: its text, as a player would type it,
// and the range a value from a file must lie in besides the question's own. A value off it (one
// the start-up note names as asked for) stands typed all the same, and Enter refuses it like
// an answer off the question's range.
struct TypedAnswer {
    std::string text;
    NumberRange within = {};
};
// The value as typed_text gives it, or an integer's exact digits (the clans of a planet as
// people are past what single precision holds exactly).
TypedAnswer typed_answer(float value, NumberRange within = {});
TypedAnswer typed_answer(std::int64_t value, NumberRange within = {});

// The question asked until its answer lies in its range and check (when given) takes it. A
// refused answer is wiped and the question asked again, with nothing typed. typed stands after
// the prompt at the first asking as though the user had typed it: Enter takes it, Backspace
// edits it, and the answer of that asking is refused like a typed answer when it does not fit
// or lies outside typed's own range. Esc on an empty answer gives the question up: nothing, and
// the calculator leaves its pass.
std::optional<float> ask_number(const Question& question,
                                const std::function<bool(float)>& check = {},
                                const std::optional<TypedAnswer>& typed = {});

// A text question (a y/n answer, a file name): the prompt at its place and the item typed
// after it; typed stands after the prompt as for ask_number. Nothing when given up as a number
// is.
std::optional<std::string> ask_text(const Question& question, std::string_view typed = {});

// One question of a calculator's form and the answer it fills in.
template <typename Answers>
struct FormQuestion {
    Question question;
    float Answers::*answer = nullptr;
    // The calculator's own check of an answer in range, on every answer so far with this one
    // in place (those still to come as they started); none when unset.
    bool (*fits)(const Answers&) = nullptr;
    // Whether the question is asked at all, from the answers before it; always when unset.
    bool (*asked)(const Answers&) = nullptr;
};

// Values already typed, one for each question of a form in its order (nothing for one left
// empty); missing ones at the end are empty too.
using TypedAnswers = std::span<const std::optional<TypedAnswer>>;

// Asks a form's questions in order into answers, each until it is accepted; false as soon as
// one is given up.
template <typename Answers>
bool ask_form(std::span<const FormQuestion<Answers>> questions, Answers& answers,
              TypedAnswers typed = {}) {
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const FormQuestion<Answers>& q = questions[i];
        if (q.asked && !q.asked(answers)) continue;
        float& answer = answers.*q.answer;
        const auto check = [&](float value) {
            answer = value;
            return !q.fits || q.fits(answers);
        };
        const std::optional<float> given =
            ask_number(q.question, check, i < typed.size() ? typed[i] : std::nullopt);
        if (!given) return false;
        answer = *given;
    }
    return true;
}

}  // namespace kelvaro::dialogues
