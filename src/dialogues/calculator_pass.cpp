#include "dialogues/calculator_pass.hpp"

#include "dialogues/closing_question.hpp"
#include "kit/windows.hpp"
#include "kit/palette.hpp"
#include "platform/machine.hpp"

namespace kelvaro::dialogues {

void run_passes(const PassFrame& frame, const std::function<FilledForm(int last_choice)>& fill_form) {
    repeat_passes(frame.closing_question, [&](int last_choice) {
        platform::color(kit::kBackdrop);
        platform::cls();
        kit::show_status_line(frame.status_line);

        platform::color(kit::kForm);
        kit::show_dialogue_window(frame.form, frame.form_title);

        const FilledForm form = fill_form(last_choice);
        const int pause_row = form.report.back().row + 2;
        return send_report(frame.report, form.last_choice, form.report, pause_row);
    });
}

}  // namespace kelvaro::dialogues
