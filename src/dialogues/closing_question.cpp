#include "dialogues/closing_question.hpp"

#include <array>
#include <string>

#include "kit/palette.hpp"
#include "kit/query.hpp"
#include "platform/machine.hpp"

namespace kelvaro::dialogues {

bool ask_another_pass(std::string_view question, PassMemory& memory) {
    const std::array<std::string, 1> lines{std::string(question)};
    memory.closing_reply = kit::ask_question(lines, kit::Quadrant::upper_right, memory.closing_reply);
    if (memory.closing_reply != kit::YesNo::yes) platform::color(kit::kPlainScreen);
    platform::cls();
    return memory.closing_reply == kit::YesNo::yes;
}

void leave_passes() {
    platform::color(kit::kPlainScreen);
    platform::cls();
}

}  // namespace kelvaro::dialogues
