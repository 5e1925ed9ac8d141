#pragma once
// Where a pop-up box stands: its position string read.

#include <string_view>
#include <variant>

#include "kit/cells.hpp"

namespace kelvaro::kit {

// A quadrant of the screen for quadrant_centre: 0 the centre, 1-4 the quadrants.
struct Quadrant {
    int number = 0;
};

// The first cell inside the box's frame, or the quadrant the box is centred in.
using BoxPlace = std::variant<CellPoint, Quadrant>;

// List boxes and query boxes read a position string alike but for one fallback.
enum class PositionReader { list, query };

// A text with a colon is "r:c": r the row of the upper frame line, c the first column inside
// the frame (the cell given back is one row below r). Each number is what its text begins with
// after blanks, rounded to the nearest (a half to even). Anything else is a quadrant number.
//
//                                     list box              query box
//   r missing (":c")                  row 2                 row 1
//   r outside 1-24 (or no number)     row 2                 row 2
//   c missing, below 1, no number     column 2              column 2
//   c past 80                         40 - width / 2        40 - width / 2   (centred)
//   a quadrant outside 0-4            0, the centre         0, the centre
//
// width is the box's interior width.
BoxPlace read_position(std::string_view position, int width, PositionReader reader);

}  // namespace kelvaro::kit
