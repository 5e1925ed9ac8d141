/*
 * Repeats a calculator's pass for as long as the closing question is answered Yes. One PassMemory
 * lives for the length of a call, so lists and replies carry over between passes but start fresh
 * when the calculator is opened again.
 */
#include "dialogues/closing_question.hpp"

#include <array>
#include <string>

#include "kit/palette.hpp"
#include "kit/query.hpp"
#include "platform/machine.hpp"

namespace kelvaro::dialogues {

namespace {

kit::YesNo ask_another_pass(std::string_view question, kit::YesNo last_reply) {
    const std::array<std::string, 1> lines{std::string(question)};
    const kit::YesNo reply = kit::ask_question(lines, kit::Quadrant::upper_right, last_reply);
    // Comes before the clear, which fills the screen in the current colour. After Yes the colour
    // is left alone.
    if (reply != kit::YesNo::yes) platform::color(kit::kPlainScreen);
    platform::cls();
    return reply;
}

}  // namespace

void repeat_passes(std::string_view question, const std::function<void(PassMemory& memory)>& pass) {
    repeat_passes_until_left(question, [&](PassMemory& memory) {
        pass(memory);
        return true;
    });
}

void repeat_passes_until_left(std::string_view question,
                              const std::function<bool(PassMemory& memory)>& pass) {
    PassMemory memory;
    do {
        if (!pass(memory)) {
            platform::color(kit::kPlainScreen);
            platform::cls();
            return;
        }
        memory.closing_reply = ask_another_pass(question, memory.closing_reply);
    } while (memory.closing_reply == kit::YesNo::yes);
}

}  // namespace kelvaro::dialogues
