#pragma once
// Console line input: the prompt is written at the cursor as given, the typed line is echoed
// with Backspace editing, and Enter ends it with a line end.

#include <string>
#include <string_view>

namespace kelvaro::runtime {

// One typed line (without the line end), after the prompt. typed stands after the prompt as
// though the user had typed it (what no key could type left out): Enter takes it as it is,
// Backspace edits it.
std::string read_line(std::string_view prompt, std::string_view typed = {});

// A number: the line must read as exactly one number (an empty line is 0). Anything else,
// or a number no single-precision real can hold, gets "Redo from start" on its own line and
// the prompt again, then with nothing typed.
float input_number(std::string_view prompt, std::string_view typed = {});

// A text item: blanks around it dropped, surrounding quotes removed; an entry with a comma
// outside quotes gets "Redo from start" and the prompt again.
std::string input_text(std::string_view prompt);

}  // namespace kelvaro::runtime
