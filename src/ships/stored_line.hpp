#pragma once
// Splitting one stored catalogue line into its fields.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::ships {

struct MalformedLine : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Blanks (space, tab, line feed) before a field are skipped. A field that opens with a double
// quote runs to the next double quote (or the end of the line), quotes excluded; any other
// field runs to the next comma or the end of the line, trailing blanks dropped, a double quote
// in it being an ordinary character. After a field only blanks may stand before the comma or
// the end of the line; anything else throws MalformedLine.
std::vector<std::string> split_stored_line(std::string_view line);

}  // namespace kelvaro::ships
