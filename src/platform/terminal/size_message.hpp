#pragma once
// What a terminal too small for the screen shows instead: the size needed, the size it has,
// and the way out, broken into lines no wider than the terminal.

#include <string>
#include <vector>

namespace kelvaro::platform::terminal {

// The message for a terminal of cols x rows when need_cols x need_rows is needed, as lines of
// at most cols characters (words are kept whole unless one alone is wider than that).
std::vector<std::string> size_message(int cols, int rows, int need_cols, int need_rows);

}  // namespace kelvaro::platform::terminal
