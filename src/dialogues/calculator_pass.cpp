#include "dialogues/calculator_pass.hpp"

#include "kit/windows.hpp"
#include "kit/palette.hpp"
#include "platform/machine.hpp"

namespace kelvaro::dialogues {

void paint_frame(const PassFrame& frame) {
    platform::color(kit::kBackdrop);
    platform::cls();
    kit::show_status_line(frame.status_line);

    platform::color(kit::kForm);
    kit::show_dialogue_window(frame.form, frame.form_title);
}

bool begin_pass_with_list(const PassFrame& frame, kit::RememberedList* list) {
    paint_frame(frame);
    if (!list) return true;
    if (!list->choose()) return false;
    paint_frame(frame);
    return true;
}

void send_pass_report(const PassFrame& frame, const report::ReportLines& lines, PassMemory& memory,
                      std::optional<kit::Rect> window) {
    ReportLayout layout = frame.report;
    if (window) layout.window = *window;
    const int pause_row = lines.back().row + 2;
    memory.list_item = send_report(layout, memory.list_item, lines, pause_row);
}

bool another_pass(const PassFrame& frame, PassMemory& memory) {
    return ask_another_pass(frame.closing_question, memory);
}

}  // namespace kelvaro::dialogues
