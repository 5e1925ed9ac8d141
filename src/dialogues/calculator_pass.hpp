#pragma once
// The steps of a calculator that asks its questions on a form, each pass read as
//     do { paint_frame(frame); lines = ask the form; send_pass_report(frame, lines, memory); }
//     while (another_pass(frame, memory));

#include <optional>
#include <string_view>

#include "dialogues/closing_question.hpp"
#include "dialogues/report_destination.hpp"
#include "kit/cells.hpp"
#include "kit/remembered_list.hpp"
#include "report/report_line.hpp"

namespace kelvaro::dialogues {

struct PassFrame {
    std::string_view status_line = {};
    // The window the questions are asked in.
    kit::Rect form = {};
    std::string_view form_title = {};
    ReportLayout report = {};
    // "Check Another Planet ?"
    std::string_view closing_question = {};
};

// A pass's screen before its questions: cleared in the backdrop colours, the status line, and
// the form window in the form colours, the colours the questions are then asked in.
void paint_frame(const PassFrame& frame);

// A pass's start with a list of the turn's records ("Select Planet", "Select Ship"): the frame
// painted and the list over it, opening on the item chosen last, then the frame afresh, so the
// questions meet it as in a pass without a list. Without a list only the frame. False for Esc
// on the list, which ends the calculator.
bool begin_pass_with_list(const PassFrame& frame, kit::RememberedList* list);

// A pass's report lines (at least one) go to the destination the user chooses, the menu opening
// on the item memory holds and memory keeping the one chosen, with the pause two rows below the
// last line. window, when given, stands in for the frame's report window (a report with a line
// above the usual ones needs a taller one).
void send_pass_report(const PassFrame& frame, const report::ReportLines& lines, PassMemory& memory,
                      std::optional<kit::Rect> window = {});

// The frame's closing question: true for another pass.
bool another_pass(const PassFrame& frame, PassMemory& memory);

}  // namespace kelvaro::dialogues
