#pragma once
// A block of the screen as text, so a dialogue test can compare a box with a literal picture.

#include <string>

namespace kelvaro::testing {

// height rows of width cells from (row, col), each row ended by '\n'. Printable ASCII stays as
// it is; the frame, marker and sun characters come out as their UTF-8 glyphs, code 0 as '@',
// and any other code as '?'.
std::string picture(int row, int col, int width, int height);

}  // namespace kelvaro::testing
