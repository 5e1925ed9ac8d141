#include "dialogues/calculator_pass.hpp"

#include "dialogues/closing_question.hpp"
#include "kit/windows.hpp"
#include "kit/palette.hpp"
#include "platform/machine.hpp"

namespace kelvaro::dialogues {

void run_passes(const PassFrame& frame,
                const std::function<report::ReportLines(PassMemory& memory)>& fill_form) {
    repeat_passes(frame.closing_question, [&](PassMemory& memory) {
        platform::color(kit::kBackdrop);
        platform::cls();
        kit::show_status_line(frame.status_line);

        platform::color(kit::kForm);
        kit::show_dialogue_window(frame.form, frame.form_title);

        const report::ReportLines lines = fill_form(memory);
        const int pause_row = lines.back().row + 2;
        memory.list_item = send_report(frame.report, memory.list_item, lines, pause_row);
    });
}

}  // namespace kelvaro::dialogues
