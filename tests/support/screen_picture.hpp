#pragma once
// A block of the screen as text, so a dialogue test can compare a box with a literal picture.

#include <cstdint>
#include <map>
#include <string>

namespace kelvaro::testing {

// height rows of width cells from (row, col), each row ended by '\n'. Printable ASCII stays as
// it is; the frame, marker and sun characters come out as their UTF-8 glyphs, code 0 as '@',
// and any other code as '?'.
std::string picture(int row, int col, int width, int height);

// The same block as the attributes of its cells, each shown as its letter in legend and '?'
// when the legend lacks it.
using ColourLegend = std::map<std::uint8_t, char>;
std::string colour_picture(int row, int col, int width, int height, const ColourLegend& legend);

// The whole screen, characters and colours, for telling two screens apart.
std::string whole_screen();

}  // namespace kelvaro::testing
