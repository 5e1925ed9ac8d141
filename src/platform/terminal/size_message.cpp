/*
 * Builds two sentences and wraps each one greedily, so the second starts on a fresh line.
 */
#include "platform/terminal/size_message.hpp"

#include <algorithm>
#include <cstddef>

namespace kelvaro::platform::terminal {

namespace {

// Appends text to lines, filled to at most width characters a line.
void fill(std::vector<std::string>& lines, const std::string& text, std::size_t width) {
    std::string line;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos; at = text.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string word = text.substr(at, end - at);
        at = end;
        // The extra 1 is the joining space: at width 10, words of 4 and 5 share a line.
        if (!line.empty() && line.size() + 1 + word.size() <= width) {
            line += ' ';
            line += word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // A word wider than the terminal goes out in pieces.
        while (word.size() > width) {
            // At width 10, a word of 25 gives two full pieces, and the remaining 5 characters
            // start a line that later words may join.
            lines.push_back(word.substr(0, width));
            word.erase(0, width);
        }
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> size_message(int cols, int rows, int need_cols, int need_rows) {
    std::vector<std::string> lines;
    // A width of 0 would keep the splitting loop in fill() running for ever, as it would cut
    // nothing off the word.
    if (cols < 1) return lines;
    const std::size_t width = static_cast<std::size_t>(cols);
    fill(lines,
         "Kelvaro needs " + std::to_string(need_cols) + "x" + std::to_string(need_rows) + "; this terminal is " +
             std::to_string(cols) + "x" + std::to_string(rows) + ".",
         width);
    fill(lines, "Make it larger to carry on, or press Ctrl-C to leave.", width);
    return lines;
}

}  // namespace kelvaro::platform::terminal
