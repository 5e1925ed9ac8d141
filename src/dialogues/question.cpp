/*
 * Asks typed questions at fixed places on a form. Number questions loop until the answer passes
 * both the range and the caller's check; text questions are asked once and returned unchecked.
 */
#include "dialogues/question.hpp"

#include <array>
#include <charconv>

#include "platform/machine.hpp"
#include "runtime/line_input.hpp"

namespace kelvaro::dialogues {

namespace {

void go_to_prompt(const Question& question, bool first) {
    // With wiped_at_first false, the first asking skips the wipe and each repeat does it.
    if (question.blank_width > 0 && (question.wiped_at_first || !first)) {
        platform::locate(question.blank_from.row, question.blank_from.col);
        platform::print(std::string(static_cast<std::size_t>(question.blank_width), ' '));
        platform::line_end();
    }
    platform::locate(question.prompt_at.row, question.prompt_at.col);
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

float ask_number(const Question& question, const std::function<bool(float)>& check,
                 std::optional<float> typed) {
    // After a refusal the prefilled value is dropped, so Enter cannot submit it again.
    for (bool first = true;; first = false, typed.reset()) {
        go_to_prompt(question, first);
        const std::string shown = typed ? typed_text(*typed) : std::string();
        const float answer = runtime::input_number(question.prompt, shown);
        // The check runs only on answers already in range.
        if (question.accepts.holds(answer) && (!check || check(answer))) return answer;
    }
}

std::string ask_text(const Question& question) {
    go_to_prompt(question, true);
    return runtime::input_text(question.prompt);
}

}  // namespace kelvaro::dialogues
