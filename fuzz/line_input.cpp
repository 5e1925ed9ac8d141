// Console line input: keys and clicks typed at a prompt anywhere on the screen, read as a
// plain line, as a text item or as a calculator's question.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialogues/question.hpp"
#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "runtime/line_input.hpp"
#include "support.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;

// The lines the keys should leave, each with the place of the Enter that ends it: characters
// from the blank up (Delete excepted) appended up to 255 of them, Backspace taking back one,
// Esc all; other keys do nothing.
struct TypedLine {
    std::string text;
    std::size_t enter = 0;
};

std::vector<TypedLine> expected_lines(const std::vector<platform::InputEvent>& events) {
    std::vector<TypedLine> lines;
    std::string line;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto* key = std::get_if<platform::Key>(&events[i]);
        if (key == nullptr || key->is_extended()) continue;
        if (key->ch == platform::kEnter) {
            lines.push_back({line, i});
            line.clear();
        } else if (key->ch == platform::kBackspace) {
            if (!line.empty()) line.pop_back();
        } else if (key->ch == platform::kEsc) {
            line.clear();
        } else if (key->ch >= 32 && key->ch != 127 && line.size() < 255) {
            line.push_back(static_cast<char>(key->ch));
        }
    }
    return lines;
}

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const int mode = data[0] % 3;
    const int row = 1 + data[1] % platform::kRows;
    const int col = 1 + data[2] % platform::kCols;
    const auto events = fuzz::decode_input({data + 3, size - 3});
    const std::vector<TypedLine> lines = expected_lines(events);

    platform::scripted::ScriptedBackend script;
    platform::install(&script);
    fuzz::play_bytes(script, {data + 3, size - 3});
    platform::locate(row, col);
    // The line a reading ended on: the one whose Enter was the last key taken.
    auto last_line = [&]() -> const TypedLine* {
        const std::size_t taken = events.size() - script.pending();
        for (const TypedLine& line : lines) {
            if (line.enter + 1 == taken) return &line;
        }
        return nullptr;
    };
    try {
        if (mode == 0) {
            const std::optional<std::string> read = runtime::read_line("Enter File Name ");
            check(read.has_value(), "a line given up where Esc does not leave");
            const std::string line = read.value_or("");
            check(!lines.empty() && line == lines.front().text, "the line read is not the line typed");
            check(platform::screen().cursor_col() == 1, "a read line leaves the cursor mid-row");
            check(!platform::screen().cursor_visible(), "the cursor stays on after a line");
        } else if (mode == 1) {
            const std::optional<std::string> read =
                runtime::input_text("Do you have Gravitonic Accelerators? (y/n) ");
            check(read.has_value(), "an item given up where Esc does not leave");
            const std::string item = read.value_or("");
            const TypedLine* line = last_line();
            check(line != nullptr, "a text item taken before its Enter");
            const std::string_view trimmed = trim_blanks(line->text);
            if (!trimmed.empty() && trimmed.front() == '"') {
                check(item.find('"') == std::string::npos &&
                          trimmed.substr(1).substr(0, item.size()) == item,
                      "a quoted item is not what stood between its quotes");
            } else {
                check(item == trimmed, "an item is not its line without the blanks around it");
                check(item.find(',') == std::string::npos, "an item with a comma was taken");
            }
        } else {
            const int blanks = data[1] % 90;
            const std::optional<float> asked =
                dialogues::ask_number({.prompt_at = {.row = row, .col = 20},
                                       .blank_from = {.row = row, .col = col},
                                       .blank_width = blanks,
                                       .prompt = "Warp Speed Desired = "});
            // Nothing when Esc on an empty answer gave the question up.
            if (asked) {
                check(last_line() != nullptr, "a number taken before its Enter");
                check(std::isfinite(*asked), "a question on a row gave no number");
            }
        }
    } catch (const platform::scripted::ScriptExhausted&) {
        // The keys ran out before the line (or an acceptable one) was complete.
        check(mode != 0 || lines.empty(), "a line typed to its end was not taken");
    }
    fuzz::check_screen();
    platform::install(nullptr);
    return 0;
}
