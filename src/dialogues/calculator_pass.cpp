#include "dialogues/calculator_pass.hpp"

#include "dialogues/closing_question.hpp"
#include "kit/windows.hpp"
#include "kit/palette.hpp"
#include "platform/machine.hpp"

namespace kelvaro::dialogues {

void run_passes(const PassFrame& frame, const std::function<FilledForm(int last_choice)>& fill_form) {
    int choice = 0;
    kit::YesNo another = kit::YesNo::no;
    do {
        platform::color(kit::kBackdrop);
        platform::cls();
        kit::show_status_line(frame.status_line);

        platform::color(kit::kForm);
        kit::show_dialogue_window(frame.form, frame.form_title);

        const FilledForm form = fill_form(choice);
        const int pause_row = form.report.back().row + 2;
        choice = send_report(frame.report, form.last_choice, form.report, pause_row);

        another = ask_another_pass(frame.closing_question, another);
    } while (another == kit::YesNo::yes);
}

}  // namespace kelvaro::dialogues
