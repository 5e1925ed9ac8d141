#pragma once

#include <string>
#include <vector>

namespace kelvaro::report {

// One line of a calculator's report, with the screen cell where it starts: the cursor goes
// there before the line is written, whatever the destination.
struct ReportLine {
    int row;
    int col;
    std::string text;

    bool operator==(const ReportLine&) const = default;
};

using ReportLines = std::vector<ReportLine>;

}  // namespace kelvaro::report
