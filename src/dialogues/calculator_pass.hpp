#pragma once
// The frame of a calculator that asks its questions on a form: pass after pass, the form, the
// report and the closing question.

#include <functional>
#include <optional>
#include <string_view>

#include "dialogues/closing_question.hpp"
#include "dialogues/report_destination.hpp"
#include "kit/cells.hpp"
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

// Runs passes until the closing question is answered other than Yes. Each pass clears the
// screen in the backdrop colours, shows the status line and the form window in the form
// colours, and has fill_form ask its questions there and give its report lines (at least one);
// the lists it shows open on, and leave, the item memory holds. The report then goes to the
// destination the user chooses, the menu opening on that item, with its pause two rows below
// its last line.
void run_passes(const PassFrame& frame,
                const std::function<report::ReportLines(PassMemory& memory)>& fill_form);

// What a pass that may begin with a choice gives.
struct PassReport {
    report::ReportLines lines;
    // Where the report stands on the screen when not in the frame's window (a report with a
    // line above the usual ones needs a taller window).
    std::optional<kit::Rect> window = {};
};

// The same, each pass first offering a choice over the form (choose gives false for Esc: the
// calculator ends at once, on the screen No would leave). The form is painted afresh after the
// choice, so the questions meet it as in a pass without one.
void run_passes_after_choice(const PassFrame& frame,
                             const std::function<bool(PassMemory& memory)>& choose,
                             const std::function<PassReport(PassMemory& memory)>& fill_form);

}  // namespace kelvaro::dialogues
