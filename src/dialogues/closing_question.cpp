#include "dialogues/closing_question.hpp"

#include <array>
#include <string>

#include "kit/palette.hpp"
#include "platform/machine.hpp"

namespace kelvaro::dialogues {

kit::YesNo ask_another_pass(std::string_view question, kit::YesNo last_reply) {
    const std::array<std::string, 1> lines{std::string(question)};
    const kit::YesNo reply = kit::ask_question(lines, "2", last_reply);
    if (reply == kit::YesNo::yes) {
        platform::cls();
    } else {
        platform::color(kit::kPlainScreen);
        platform::cls();
    }
    return reply;
}

}  // namespace kelvaro::dialogues
