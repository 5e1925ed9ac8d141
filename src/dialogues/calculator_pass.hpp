#pragma once
// The frame of a calculator that asks its questions on a form: pass after pass, the form, the
// report and the closing question.

#include <functional>
#include <string_view>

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

// What the questions of one pass gave.
struct FilledForm {
    // At least one line.
    report::ReportLines report;
    // The item of the last list shown; the destination menu opens on it.
    int last_choice = 0;
};

// Runs passes until the closing question is answered other than Yes. Each pass clears the
// screen in the backdrop colours, shows the status line and the form window in the form
// colours, and has fill_form ask its questions there (given the item of the last list shown,
// the destination menu's of the pass before included). The report then goes to the destination
// the user chooses, with its pause two rows below its last line, and the closing question opens
// on the reply it was given last.
void run_passes(const PassFrame& frame, const std::function<FilledForm(int last_choice)>& fill_form);

}  // namespace kelvaro::dialogues
