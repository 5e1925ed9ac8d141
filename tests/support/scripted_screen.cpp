#include "support/scripted_screen.hpp"

namespace kelvaro::testing {

std::string row_text(int row, int col, int n) { return platform::screen().text(row, col, n); }

std::string row_trimmed(int row) { return row_trimmed(row, 1, platform::kCols); }

std::string row_trimmed(int row, int col, int n) {
    std::string s = row_text(row, col, n);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::uint8_t attr_at(int row, int col) { return platform::screen().at(row, col).attr; }
std::uint8_t char_at(int row, int col) { return platform::screen().at(row, col).ch; }

void fill_screen(std::uint8_t ch, std::uint8_t attr) {
    for (int r = 1; r <= platform::kRows; ++r) {
        for (int c = 1; c <= platform::kCols; ++c) platform::put_cell(r, c, ch, attr);
    }
}

std::string screen_dump() {
    std::string out;
    for (int r = 1; r <= platform::kRows; ++r) {
        for (int c = 1; c <= platform::kCols; ++c) {
            std::uint8_t ch = char_at(r, c);
            // One byte per cell, whatever its code, keeps the columns of a dumped line in step
            // with the screen's.
            out.push_back(ch >= 32 && ch < 127 ? static_cast<char>(ch) : '?');
        }
        out.push_back('\n');
    }
    return out;
}

}  // namespace kelvaro::testing
