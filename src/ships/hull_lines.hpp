#pragma once
// The hull table as the program stores it: one line per hull row, its fields written as
// double-quoted texts separated by commas.

#include <cstddef>
#include <span>
#include <string_view>

namespace kelvaro::ships {

inline constexpr std::size_t kHullRowCount = 194;

// Row 0 first.
std::span<const std::string_view> stored_hull_lines();

}  // namespace kelvaro::ships
