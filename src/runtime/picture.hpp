#pragma once
// Print pictures such as "###,###,###": a whole number right-aligned in the picture's width
// with a comma between groups of three digits; "%" in front of a value too long for the field.

#include <string>
#include <string_view>

namespace kelvaro::runtime {

std::string picture(std::string_view pattern, double value);

}  // namespace kelvaro::runtime
