#pragma once
// Texts as the program reads and fits them: without the blanks around them, with their letter
// case folded, cut to a width from the left, broken at a blank, and as the number they begin
// with.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace kelvaro::runtime {

// The text without the blanks (spaces and tabs) at either end.
std::string_view trim_blanks(std::string_view text);

// The text with its letters in lower case, as the C library's tolower has them: one folding for
// every comparison of names that ignores case, so that they all agree.
std::string lower_case(std::string_view text);

// The text, or where it is longer than width, its end after "...", width long in all: a path
// or a message keeps the part that tells most.
std::string keep_end(std::string text, std::size_t width);

// A text longer than room broken after the last blank that fits (or, with no blank, at room):
// the row before the break, and the rest with the blanks at the break dropped.
std::pair<std::string_view, std::string_view> broken_once(std::string_view text, std::size_t room);

// Length of the number at the start of text (sign, digits, point, exponent), 0 when there is
// none. Leading blanks are not skipped here.
std::size_t number_prefix_length(std::string_view text);

// A number as number_prefix_length found it, in the form the C library reads (strtod, strtof):
// a D exponent written as E.
std::string c_number(std::string_view number);

// The value of the number that text begins with after blanks (space, tab, line feed); 0 when
// it does not begin with one. "55\"" is 55, "" is 0, " -1.5E2x" is -150.
double text_value(std::string_view text);

}  // namespace kelvaro::runtime
