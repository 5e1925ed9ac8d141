#pragma once
// The 80x25 text screen: cells of (CP437 code, attribute), a cursor and the print colour.
// Everything the program shows is stored here first; backends only mirror it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro::platform {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
// The last row holds the status line; the rows above it scroll and hold the windows.
inline constexpr int kStatusRow = kRows;
inline constexpr int kLastScrollingRow = kRows - 1;
inline constexpr int kCentreCol = kCols / 2;

// Attribute byte: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

// Attribute of a print colour: foregrounds 16-31 are the blinking forms of 0-15.
constexpr std::uint8_t print_attribute(int fg, int bg) {
    return static_cast<std::uint8_t>(((bg & 7) << 4) | (fg & 15) | (fg >= 16 ? 0x80 : 0));
}

class Screen {
public:
    Screen();

    // Rows and columns count from 1.
    const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
    void put(int row, int col, std::uint8_t ch, std::uint8_t attr);

    void locate(int row, int col);
    int cursor_row() const { return row_; }
    int cursor_col() const { return col_; }
    bool cursor_visible() const { return cursor_visible_; }
    void show_cursor(bool on) { cursor_visible_ = on; }

    void color(int fg, int bg) { print_attr_ = print_attribute(fg, bg); }
    std::uint8_t print_attr() const { return print_attr_; }

    // Blanks in the print colour everywhere, cursor home.
    void cls();
    // Console printing at the cursor: a character past column 80 wraps to the next row, and a
    // line end below row 24 scrolls rows 1-24 up (row 25, the status line's, stays outside the
    // scrolling area). Text is stored byte for byte as CP437 codes.
    void print(std::string_view text);
    void line_end();

    // Text of n cells from (row, col), for tests and diagnostics.
    std::string text(int row, int col, int n) const;

private:
    static std::size_t index(int row, int col) {
        return static_cast<std::size_t>((row - 1) * kCols + (col - 1));
    }
    void scroll_up();
    void advance_row();

    std::array<Cell, kRows * kCols> cells_{};
    int row_ = 1;
    int col_ = 1;
    bool pending_wrap_ = false;
    bool cursor_visible_ = false;
    std::uint8_t print_attr_ = 0x07;
};

}  // namespace kelvaro::platform
