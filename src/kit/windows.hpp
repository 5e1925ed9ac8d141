#pragma once
// Direct cell output, the status line, quadrant placement and framed windows.

#include <cstdint>
#include <string_view>

#include "kit/cells.hpp"
#include "kit/palette.hpp"
#include "kit/place.hpp"
#include "platform/screen.hpp"

namespace kelvaro::kit {

// The attribute the kit writes cells in: the background's three bits above the foreground.
// Unlike the print colour's attribute, a foreground from 16 up does not blink; it carries into
// the background's bits.
constexpr std::uint8_t kit_attribute(int fg, int bg) {
    return static_cast<std::uint8_t>(((bg & 7) << 4) + fg);
}
constexpr std::uint8_t kit_attribute(Pen pen) { return kit_attribute(pen.fg, pen.bg); }

// Stores text into consecutive cells from (row, col) with one attribute, in reading order (past
// column 80 the next row follows); the cursor stays. Without a screen, on the installed one.
void write_cells(platform::Screen& screen, std::string_view text, int row, int col,
                 std::uint8_t attr);
void write_cells(std::string_view text, int row, int col, std::uint8_t attr);
// The same into a field of width cells: text cut to it or followed by blanks. A list's bar
// moves by rewriting two fields, with no text built for them.
void write_field(platform::Screen& screen, std::string_view text, int width, int row, int col,
                 std::uint8_t attr);

// Redraws the status line on the last row with the message centred between blinking suns.
void show_status_line(std::string_view message);

// Centre point of a box of the given size in a quadrant of the screen.
CellPoint quadrant_centre(Quadrant quadrant, int width, int height);

enum class FrameLines : std::uint8_t {
    blank,         // a frame of blanks in the window's colours
    single,        // single lines all round
    double_lines,  // double lines all round
    double_sides,  // single top and bottom, double sides
    double_top,    // double top and bottom, single sides
};

struct WindowRequest {
    Rect interior = {};
    FrameLines frame = FrameLines::single;
    int fg = kWindowColours.fg;
    int bg = kWindowColours.bg;
    // Grows from its centre to its full size, each step containing the last.
    bool grow = false;
    // Two columns on the left and a row below in the shadow colour, when there is room on the left.
    bool shadow = false;
    // In brackets in the middle of the top line; a title that does not fit is left out.
    std::string_view title = {};
};

// A framed window filled with blanks. Without a screen, on the installed one.
void show_window(platform::Screen& screen, const WindowRequest& window);
void show_window(const WindowRequest& window);

// The program's own windows (main screen, calculators, report, About): a single frame, black on
// light grey, growing from its centre and with a shadow.
void show_dialogue_window(Rect interior, std::string_view title = {});

}  // namespace kelvaro::kit
