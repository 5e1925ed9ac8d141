/*
 * Runs one calculator pass as a fixed sequence: paint the form, let the calculator ask its
 * questions, send the report. The loop and closing question come from the repeat functions, whose
 * PassMemory travels through each step.
 */
#include "dialogues/calculator_pass.hpp"

#include "dialogues/closing_question.hpp"
#include "kit/windows.hpp"
#include "kit/palette.hpp"
#include "platform/machine.hpp"

namespace kelvaro::dialogues {

namespace {

void paint_frame(const PassFrame& frame) {
    platform::color(kit::kBackdrop);
    platform::cls();
    kit::show_status_line(frame.status_line);

    platform::color(kit::kForm);
    kit::show_dialogue_window(frame.form, frame.form_title);
}

void report_pass(const PassFrame& frame, const PassReport& report, PassMemory& memory) {
    ReportLayout layout = frame.report;
    if (report.window) layout.window = *report.window;
    // Needs at least one line, as back() on an empty report is undefined. A last line on row 14
    // puts the pause on row 16.
    const int pause_row = report.lines.back().row + 2;
    memory.list_item = send_report(layout, memory.list_item, report.lines, pause_row);
}

}  // namespace

void run_passes(const PassFrame& frame,
                const std::function<report::ReportLines(PassMemory& memory)>& fill_form) {
    repeat_passes(frame.closing_question, [&](PassMemory& memory) {
        paint_frame(frame);
        // The questions are asked while this argument is built, so they finish before the
        // destination menu appears.
        report_pass(frame, {.lines = fill_form(memory)}, memory);
    });
}

void run_passes_after_choice(const PassFrame& frame,
                             const std::function<bool(PassMemory& memory)>& choose,
                             const std::function<PassReport(PassMemory& memory)>& fill_form) {
    repeat_passes_until_left(frame.closing_question, [&](PassMemory& memory) {
        paint_frame(frame);
        // Leaving here skips both the report and the closing question.
        if (!choose(memory)) return false;
        paint_frame(frame);
        report_pass(frame, fill_form(memory), memory);
        return true;
    });
}

}  // namespace kelvaro::dialogues
