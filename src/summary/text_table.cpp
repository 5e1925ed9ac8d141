#include "summary/text_table.hpp"

#include <algorithm>
#include <utility>

namespace kelvaro::summary {

TextTable::TextTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

void TextTable::add_row(std::vector<std::string> values) {
    values.resize(columns_.size());
    rows_.push_back(std::move(values));
}

std::string TextTable::line(const std::vector<std::string>& values,
                            const std::vector<std::size_t>& widths) const {
    std::string out;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        if (k > 0) out += ' ';
        const std::string& value = values[k];
        const std::string pad(widths[k] - value.size(), ' ');
        out += columns_[k].align == Align::right ? pad + value : value + pad;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> TextTable::lines() const {
    std::vector<std::size_t> widths;
    std::vector<std::string> headings;
    for (const Column& column : columns_) {
        widths.push_back(column.heading.size());
        headings.push_back(column.heading);
    }
    for (const auto& row : rows_) {
        for (std::size_t k = 0; k < row.size(); ++k) widths[k] = std::max(widths[k], row[k].size());
    }
    std::vector<std::string> out{line(headings, widths)};
    for (const auto& row : rows_) out.push_back(line(row, widths));
    return out;
}

}  // namespace kelvaro::summary
