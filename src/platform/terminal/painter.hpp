#pragma once
// Turns the cells that changed into the fewest bytes the terminal needs: it remembers where the
// terminal's cursor stands and which colours its pen holds, moves by the shortest of the
// terminal's own cursor motions (or by writing the unchanged cells in between again, where that
// is shorter), and sets only the part of the pen that changes.

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/screen.hpp"

namespace kelvaro::platform::terminal {

// How a cell looks on the terminal: terminal colour numbers (-1 for the terminal's own) and the
// attributes.
struct Look {
    std::int8_t fg = -1;
    std::int8_t bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const Look&) const = default;
};

// One cell as the terminal shows it: the bytes of its character (UTF-8, or one byte of ASCII)
// and its look. Eight bytes, compared as one word, as every key compares the rows it changed.
struct PaintCell {
    std::array<char, 3> bytes{' ', 0, 0};  // code page 437 needs no more than three in UTF-8
    Look look;
    // The length of a UTF-8 character is in its first byte.
    std::string_view text() const {
        const auto lead = static_cast<unsigned char>(bytes[0]);
        return {bytes.data(), lead < 0xC0 ? 1u : lead < 0xE0 ? 2u : 3u};
    }
    bool operator==(const PaintCell& other) const {
        return std::bit_cast<std::uint64_t>(*this) == std::bit_cast<std::uint64_t>(other);
    }
};
static_assert(sizeof(PaintCell) == 8);

// The terminal's sequences, padding already removed; rows and columns count from 1. A function
// that is empty, or returns an empty string, means the terminal lacks that capability.
struct Sequences {
    std::function<std::string(int row, int col)> cup;
    std::function<std::string(int col)> hpa;
    std::function<std::string(int row)> vpa;
    std::function<std::string(int n)> cuf;  // n columns right
    std::function<std::string(int n)> cub;  // n columns left
    std::function<std::string(int n)> cuu;  // n rows up
    std::function<std::string(int n)> cud;  // n rows down
    std::string cr;
    std::string cub1;  // one column left (BS on most terminals)
    std::string civis;
    std::string cnorm;
    std::string clear;  // clears the screen and homes the cursor
    std::string el;     // erases to the end of the line
    std::function<std::string(int n)> ech;  // erases n characters, the cursor staying put
    // Erasing fills with the pen's background colour (back colour erase).
    bool bce = false;
    std::string sgr0;
    std::string bold;
    std::string blink;
    std::string rev;
    std::function<std::string(int colour)> setaf;
    std::function<std::string(int colour)> setab;
    // The terminal takes ECMA-48 SGR parameters (ESC [ 3x m and the like), so several changes go
    // out in one sequence.
    bool ansi_sgr = false;
    // Writing the terminal's last column scrolls at once when on its last row (auto margins
    // without the delayed wrap): that one cell is left out.
    bool corner_scrolls = false;
};

class Painter {
public:
    explicit Painter(Sequences seq);

    // The terminal's size, for the column where a written character wraps.
    void set_size(int rows, int cols);
    // Nothing is known of the terminal any more (after a resize, a stop, or output from
    // elsewhere): the next move is absolute and the next pen complete.
    void forget();

    // Clears the whole terminal, in the look given where the terminal erases in its pen's
    // colours, else in its own; shown becomes blank cells in that look.
    void clear(std::string& out, std::span<PaintCell> shown, const Look& look = {});
    // Appends what turns the cells `shown` into `wanted` (both whole rows, cols wide, the first
    // of them the terminal's row first_row from its column first_col), and makes shown equal to
    // wanted.
    void update(std::string& out, std::span<PaintCell> shown, std::span<const PaintCell> wanted, int cols,
                int first_row = 1, int first_col = 1);
    // Sets the pen to look without writing: what the next typed character will most likely be
    // drawn in, so that it goes out alone.
    void prepare_pen(std::string& out, const Look& look) { pen(out, look); }
    // Shows the cursor at (row, col) or hides it.
    void cursor(std::string& out, bool visible, int row, int col);
    // Writes text at (row, col) in the terminal's own colours (messages outside the cell
    // screen).
    void text_at(std::string& out, int row, int col, std::string_view text);

private:
    // rewrite: the cells between the cursor and (row, col), when writing them again is a way
    // there (they are in the pen's look).
    void move(std::string& out, int row, int col, std::span<const PaintCell> rewrite = {});
    // Whether erasing leaves blanks that look like this: colours only, in a colour erasing
    // gives.
    bool erases_to(const Look& look) const;
    void pen(std::string& out, const Look& look);

    Sequences seq_;
    // The sequence that sets each of the sixteen colours, made once: the pen changes on most
    // keys, and filling in a capability is slow.
    std::array<std::string, 16> fg_sequences_;
    std::array<std::string, 16> bg_sequences_;
    // Until told otherwise, the terminal is the screen's size.
    int term_rows_ = kRows;
    int term_cols_ = kCols;
    // Where the terminal's cursor stands; 0 when unknown.
    int row_ = 0;
    int col_ = 0;
    Look pen_;
    bool pen_known_ = false;
    int visible_ = -1;  // -1 unknown
};

}  // namespace kelvaro::platform::terminal
