/*
 * Walks the line once with a single index, taking one field per turn of the loop and then
 * requiring a comma or the end.
 */
#include "ships/stored_line.hpp"

namespace kelvaro::ships {

namespace {
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
}  // namespace

std::vector<std::string> split_stored_line(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t n = line.size();
    for (;;) {
        while (i < n && is_blank(line[i])) ++i;
        if (i < n && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) close = n;
            fields.emplace_back(line.substr(i + 1, close - i - 1));
            i = close < n ? close + 1 : n;
            while (i < n && is_blank(line[i])) ++i;
        } else {
            std::size_t end = line.find(',', i);
            if (end == std::string_view::npos) end = n;
            std::size_t last = end;
            while (last > i && is_blank(line[last - 1])) --last;
            fields.emplace_back(line.substr(i, last - i));
            i = end;
        }
        // Tested only after a field is stored, so an empty line gives one empty field and a,b,
        // gives three, the last one empty.
        if (i == n) return fields;
        // Only a quoted field can fail here, since an unquoted one stops at a comma or the end:
        // "ab" c throws, naming c.
        if (line[i] != ',') {
            throw MalformedLine("stored line: '" + std::string(1, line[i]) + "' after field " +
                                std::to_string(fields.size()) + " of: " + std::string(line));
        }
        ++i;
    }
}

}  // namespace kelvaro::ships
