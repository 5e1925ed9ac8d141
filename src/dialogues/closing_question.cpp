#include "dialogues/closing_question.hpp"

#include <array>
#include <string>

#include "kit/query.hpp"
#include "platform/machine.hpp"

namespace kelvaro::dialogues {

bool another_pass(std::string_view question, std::int16_t& answer) {
    std::array<std::string, 11> messages{std::string(question)};
    std::string position = "2";
    kit::QUESTION(0, messages, position, answer);
    if (answer == 1) {
        platform::cls();
        return true;
    }
    platform::color(15, 0);
    platform::cls();
    return false;
}

}  // namespace kelvaro::dialogues
