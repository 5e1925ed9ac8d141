#include "runtime/line_input.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/machine.hpp"
#include "runtime/text_value.hpp"

namespace kelvaro::runtime {

namespace {

constexpr std::size_t kMaxLine = 255;
constexpr std::string_view kRedo = "Redo from start";

// Steps the cursor back one cell, across a row boundary when the echo had wrapped.
void cursor_back() {
    platform::Screen& s = platform::screen();
    if (s.cursor_col() > 1) {
        s.locate(s.cursor_row(), s.cursor_col() - 1);
    } else if (s.cursor_row() > 1) {
        s.locate(s.cursor_row() - 1, platform::kCols);
    }
}

void rub_out() {
    cursor_back();
    platform::Screen& s = platform::screen();
    int row = s.cursor_row();
    int col = s.cursor_col();
    s.print(" ");
    s.locate(row, col);
}

// Exactly one number with nothing but blanks around it; an empty line is 0. A number no
// single-precision real can hold is refused, never turned into infinity.
std::optional<float> parse_number(std::string_view line) {
    std::string_view item = trim_blanks(line);
    if (item.empty()) return 0.0f;
    std::size_t n = number_prefix_length(item);
    if (n == 0 || n != item.size()) return std::nullopt;
    const float value = std::strtof(c_number(item).c_str(), nullptr);  // too small for a real reads as 0
    if (std::isinf(value)) return std::nullopt;
    return value;
}

// A text item: blanks around it dropped; a quoted item runs to its closing quote, and only
// blanks may follow it; an unquoted item must hold no comma.
std::optional<std::string> parse_text(std::string_view line) {
    std::string_view item = trim_blanks(line);
    if (!item.empty() && item.front() == '"') {
        std::size_t close = item.find('"', 1);
        if (close == std::string_view::npos) return std::string(item.substr(1));
        if (!trim_blanks(item.substr(close + 1)).empty()) return std::nullopt;
        return std::string(item.substr(1, close - 1));
    }
    if (item.find(',') != std::string_view::npos) return std::nullopt;
    return std::string(item);
}

bool typeable(std::uint8_t ch) { return ch >= 32 && ch != 127; }

// A line that cannot be read is asked for again empty: what stood typed at first is gone with it.
template <typename Parse>
auto input_until_valid(std::string_view prompt, std::string_view typed, Parse parse) {
    for (;; typed = {}) {
        if (auto value = parse(read_line(prompt, typed))) return *value;
        platform::print(kRedo);
        platform::line_end();
    }
}

}  // namespace

std::string read_line(std::string_view prompt, std::string_view typed) {
    platform::print(prompt);
    std::string line;
    for (const char c : typed) {
        if (!typeable(static_cast<std::uint8_t>(c)) || line.size() == kMaxLine) continue;
        line.push_back(c);
    }
    platform::print(line);
    platform::screen().show_cursor(true);
    for (;;) {
        platform::Key key = platform::wait_key();
        if (key.is_extended()) continue;
        if (key.ch == platform::kEnter) break;
        if (key.ch == platform::kBackspace) {
            if (!line.empty()) {
                line.pop_back();
                rub_out();
            }
        } else if (key.ch == platform::kEsc) {
            while (!line.empty()) {
                line.pop_back();
                rub_out();
            }
        } else if (typeable(key.ch) && line.size() < kMaxLine) {
            char c = static_cast<char>(key.ch);
            line.push_back(c);
            platform::print(std::string_view(&c, 1));
        }
    }
    platform::screen().show_cursor(false);
    platform::line_end();
    return line;
}

float input_number(std::string_view prompt, std::string_view typed) {
    return input_until_valid(prompt, typed, parse_number);
}

std::string input_text(std::string_view prompt) { return input_until_valid(prompt, {}, parse_text); }

}  // namespace kelvaro::runtime
