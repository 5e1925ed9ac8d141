#pragma once
// Console line input: the prompt is written at the cursor as given, the typed line is echoed
// with Backspace editing, and Enter ends it with a line end.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::runtime {

// The cells a typed line may take after its prompt, up to the edge of the window it stands in.
// A number stops at the edge: a key more is refused (refused is called, when given) and what
// stood typed at first is dropped when it does not fit. A text scrolls inside its field,
// showing its end with the cursor on the field's last cell, so a long one can still be typed.
// Esc rubs the line out; with esc_leaves, Esc on a line already empty gives up the answer.
struct LineField {
    std::size_t room = 255;
    bool scrolls = false;
    void (*refused)() = nullptr;
    bool esc_leaves = false;
};

// One typed line (without the line end), after the prompt; nothing when given up. typed stands
// after the prompt as though the user had typed it (what no key could type left out): Enter
// takes it as it is, Backspace edits it.
std::optional<std::string> read_line(std::string_view prompt, std::string_view typed = {},
                                     const LineField& field = {});

// A number: the line must read as exactly one number (an empty line is 0). Anything else,
// or a number no single-precision real can hold, gets "Redo from start" on its own line and
// the prompt again, then with nothing typed.
std::optional<float> input_number(std::string_view prompt, std::string_view typed = {},
                                  const LineField& field = {});

// A text item: blanks around it dropped, surrounding quotes removed; an entry with a comma
// outside quotes gets "Redo from start" and the prompt again. typed as for input_number.
std::optional<std::string> input_text(std::string_view prompt,
                                      const LineField& field = {.scrolls = true},
                                      std::string_view typed = {});

}  // namespace kelvaro::runtime
