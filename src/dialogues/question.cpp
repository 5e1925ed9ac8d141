#include "dialogues/question.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "kit/beep.hpp"
#include "platform/machine.hpp"
#include "runtime/line_input.hpp"

namespace kelvaro::dialogues {

namespace {

// shown: the length of a value that stood typed at the asking before, which the wipe covers
// too where it is longer than the answer area.
void go_to_prompt(const Question& question, bool first, std::size_t shown = 0) {
    if (question.blank_width > 0 && (question.wiped_at_first || !first)) {
        const int typed_end = question.prompt_at.col + static_cast<int>(question.prompt.size() + shown);
        const int width = std::max(question.blank_width, typed_end - question.blank_from.col);
        platform::locate(question.blank_from.row, question.blank_from.col);
        platform::print(std::string(static_cast<std::size_t>(width), ' '));
        platform::line_end();
    }
    platform::locate(question.prompt_at.row, question.prompt_at.col);
}

// The cells from the end of the prompt to the window's edge.
runtime::LineField field_of(const Question& question, bool scrolls) {
    const int first_col = question.prompt_at.col + static_cast<int>(question.prompt.size());
    const int room = std::max(question.last_col - first_col + 1, 0);
    return {.room = static_cast<std::size_t>(room),
            .scrolls = scrolls,
            .refused = kit::error_beep,
            .esc_leaves = true};
}

}  // namespace

std::string typed_text(float value) {
    // The largest real in fixed form: 39 digits, a sign, and room to spare.
    std::array<char, 64> digits{};
    char* const last = digits.data() + digits.size();
    // Fixed form without a precision gives the shortest exact digits: 1e6 becomes "1000000".
    const auto [end, error] = std::to_chars(digits.data(), last, value, std::chars_format::fixed);
    if (error != std::errc{}) return {};
    return std::string(digits.data(), end);
}

TypedAnswer typed_answer(float value, NumberRange within) {
    return {.text = typed_text(value), .within = within};
}

TypedAnswer typed_answer(std::int64_t value, NumberRange within) {
    return {.text = std::to_string(value), .within = within};
}

std::optional<float> ask_number(const Question& question, const std::function<bool(float)>& check,
                                const std::optional<TypedAnswer>& typed) {
    for (bool first = true;; first = false) {
        go_to_prompt(question, first, !first && typed ? typed->text.size() : 0);
        const bool prefilled = first && typed;
        const std::optional<float> given = runtime::input_number(
            question.prompt, prefilled ? typed->text : "", field_of(question, false));
        if (!given) return std::nullopt;
        const float answer = *given;
        if (prefilled && !typed->within.holds(answer)) continue;
        if (question.accepts.holds(answer) && (!check || check(answer))) return answer;
    }
}

std::optional<std::string> ask_text(const Question& question, std::string_view typed) {
    go_to_prompt(question, true);
    return runtime::input_text(question.prompt, field_of(question, true), typed);
}

}  // namespace kelvaro::dialogues
