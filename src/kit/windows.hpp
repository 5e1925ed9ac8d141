#pragma once
// Direct cell output, the status line, quadrant placement and framed windows.
// Arguments that a routine writes back are references; the others are plain inputs. The last
// argument of each routine is its status word.

#include <cstdint>
#include <string_view>

namespace kelvaro::kit {

// (bg AND 7) x 16 + fg
constexpr std::uint8_t kit_attribute(int fg, int bg) {
    return static_cast<std::uint8_t>(((bg & 7) << 4) + fg);
}

// Stores text into consecutive cells from (row, col) with one attribute; the cursor stays.
void CELLWRITE(std::string_view text, int row, int col, int attr, std::int16_t& status);

// Redraws the status line on row 25 with the message centred between blinking suns.
void ROW25(std::string_view message, std::int16_t& status);

// Centre point (row, col) of a box of the given size in a quadrant: 0 centre, 1 upper left,
// 2 upper right, 3 lower right, 4 lower left. A bad quadrant comes back as 0 with status -2.
void SETQUAD(std::int16_t& quadrant, std::int16_t& row, std::int16_t& col, int width, int height,
             std::int16_t& status);

// A framed, filled window around the interior rows top..bottom and columns left..right,
// growing from its centre when explode is non-zero, with a shadow when shadow is non-zero.
// Writes back: style (0 when outside 0-4), explode (always 0), shadow (0 when left - 3 lies
// outside 1-80).
void MAKEWIND(int top, int left, int bottom, int right, std::int16_t& style, int fg, int bg,
              std::int16_t& explode, std::int16_t& shadow, std::string_view title,
              std::int16_t& status);

// The program's own windows (main screen, calculators, report, About): MAKEWIND in a single
// frame, black on light grey, growing from its centre and with a shadow.
void framed_window(int top, int left, int bottom, int right, std::string_view title);

}  // namespace kelvaro::kit
