#pragma once

#include <string>
#include <vector>

namespace kelvaro::planets {

// One line of a calculator's report, with the screen cell where it starts.
struct ReportLine {
    int row;
    int col;
    std::string text;

    bool operator==(const ReportLine&) const = default;
};

using ReportLines = std::vector<ReportLine>;

}  // namespace kelvaro::planets
