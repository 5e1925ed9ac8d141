#include "runtime/line_input.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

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

// The typed line and its echo from the cursor where it starts. A line that fits its field is
// echoed key by key; a scrolling one longer than that shows its end, the cursor on the
// field's last cell.
class Echo {
public:
    explicit Echo(const LineField& field)
        : field_(field),
          limit_(field.scrolls ? kMaxLine : std::min(field.room, kMaxLine)),
          row_(platform::screen().cursor_row()),
          col_(platform::screen().cursor_col()) {}

    const std::string& line() const { return line_; }

    // What stands typed at first; a number that does not fit is not shown at all.
    void start(std::string_view typed) {
        for (const char c : typed) {
            if (typeable(static_cast<std::uint8_t>(c)) && line_.size() < kMaxLine) line_.push_back(c);
        }
        if (line_.size() > limit_) line_.clear();
        if (scrolled()) {
            show_end();
        } else {
            platform::print(line_);
        }
    }

    void add(char c) {
        if (line_.size() >= limit_) {
            if (field_.refused) field_.refused();
            return;
        }
        line_.push_back(c);
        if (scrolled()) {
            show_end();
        } else {
            platform::print(std::string_view(&c, 1));
        }
    }

    void rub() {
        if (line_.empty()) return;
        const bool was_scrolled = scrolled();
        line_.pop_back();
        if (was_scrolled) {
            show_end();
        } else {
            rub_out();
        }
    }

    void clear() {
        while (!line_.empty()) rub();
    }

private:
    bool scrolled() const { return field_.scrolls && line_.size() >= field_.room; }

    // The field from its first cell: the line's end, blanks after it, the cursor behind it.
    void show_end() {
        const std::size_t shown = field_.room == 0 ? 0 : field_.room - 1;
        const std::string_view end = std::string_view(line_).substr(line_.size() - shown);
        platform::locate(row_, col_);
        platform::print(end);
        platform::print(std::string(field_.room - shown, ' '));
        platform::locate(row_, col_ + static_cast<int>(shown));
    }

    LineField field_;
    std::size_t limit_;
    int row_;
    int col_;
    std::string line_;
};

// A line that cannot be read is asked for again empty: what stood typed at first is gone with it.
template <typename Parse>
auto input_until_valid(std::string_view prompt, std::string_view typed, const LineField& field,
                       Parse parse) -> decltype(parse(std::string_view{})) {
    for (;; typed = {}) {
        const std::optional<std::string> line = read_line(prompt, typed, field);
        if (!line) return std::nullopt;
        if (auto value = parse(*line)) return value;
        platform::print(kRedo);
        platform::line_end();
    }
}

}  // namespace

std::optional<std::string> read_line(std::string_view prompt, std::string_view typed,
                                     const LineField& field) {
    platform::print(prompt);
    Echo echo(field);
    echo.start(typed);
    platform::screen().show_cursor(true);
    for (;;) {
        platform::Key key = platform::wait_key();
        if (key.is_extended()) continue;
        if (key.ch == platform::kEnter) break;
        if (key.ch == platform::kBackspace) {
            echo.rub();
        } else if (key.ch == platform::kEsc) {
            if (echo.line().empty() && field.esc_leaves) {
                platform::screen().show_cursor(false);
                return std::nullopt;
            }
            echo.clear();
        } else if (typeable(key.ch)) {
            echo.add(static_cast<char>(key.ch));
        }
    }
    platform::screen().show_cursor(false);
    platform::line_end();
    return echo.line();
}

std::optional<float> input_number(std::string_view prompt, std::string_view typed,
                                  const LineField& field) {
    return input_until_valid(prompt, typed, field, parse_number);
}

std::optional<std::string> input_text(std::string_view prompt, const LineField& field,
                                      std::string_view typed) {
    return input_until_valid(prompt, typed, field, parse_text);
}

}  // namespace kelvaro::runtime
