#pragma once
// Where a pop-up box stands: a cell, or a quadrant of the screen it is centred in.

#include <cstdint>
#include <variant>

#include "kit/cells.hpp"

namespace kelvaro::kit {

enum class Quadrant : std::uint8_t { centre, upper_left, upper_right, lower_right, lower_left };

// The first cell inside the box's frame (a list's title row), or the quadrant it is centred in.
using BoxPlace = std::variant<CellPoint, Quadrant>;

}  // namespace kelvaro::kit
