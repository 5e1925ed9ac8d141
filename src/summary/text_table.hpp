#pragma once
// A plain text table: a heading line and rows whose columns are as wide as their longest value,
// numbers to the right, words to the left, one blank between columns. The cells are the
// program's code page 437 text, one byte a column.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::summary {

enum class Align { left, right };

struct Column {
    std::string heading;
    Align align = Align::left;
};

class TextTable {
public:
    explicit TextTable(std::vector<Column> columns);

    // One value for each column; a row with fewer values leaves the rest blank.
    void add_row(std::vector<std::string> values);

    // The heading line, then the rows as added, each without blanks at its end.
    std::vector<std::string> lines() const;

private:
    std::string line(const std::vector<std::string>& values, const std::vector<std::size_t>& widths) const;

    std::vector<Column> columns_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace kelvaro::summary
