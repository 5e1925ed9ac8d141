#pragma once
// Console line input: the prompt is written at the cursor as given, the typed line is echoed
// with Backspace editing, and Enter ends it with a line end.

#include <string>
#include <string_view>

namespace kelvaro::runtime {

// One typed line (without the line end), after the prompt.
std::string read_line(std::string_view prompt);

// A number: the line must read as exactly one number (an empty line is 0). Anything else,
// or a number no single-precision real can hold, gets "Redo from start" on its own line and
// the prompt again.
float input_number(std::string_view prompt);

// A text item: blanks around it dropped, surrounding quotes removed; an entry with a comma
// outside quotes gets "Redo from start" and the prompt again.
std::string input_text(std::string_view prompt);

// The calculators' question on a row: blanks blanks at (row, blank_col) followed by a line end
// (wiping an earlier answer), then the cursor to (row, prompt_col) and input_number(prompt).
float ask_on_row(int row, int blank_col, int blanks, int prompt_col, std::string_view prompt);

}  // namespace kelvaro::runtime
