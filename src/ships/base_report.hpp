#pragma once
// The lines a report adds for the starbase a ship is built at: the base, the tech to buy, what
// storage gives, what is to pay, what the planet holds and whether that is enough.

#include <string_view>

#include "report/report_line.hpp"
#include "ships/cost_at_base.hpp"

namespace kelvaro::ships {

struct BaseLabel {
    std::string_view name;  // "133 Virgo Pegasi"
    BaseTech tech{1, 1, 1, 1};
};

// "H6 E10 B5 T5"
std::string tech_line(const BaseTech& tech);

// Lines at column 5, one a row from first_row: the base, the tech to buy, what storage gives,
// what is to pay, one line for each cause of its difference from the design's own cost, what
// the planet holds, and whether that is enough.
report::ReportLines base_report(const BaseLabel& base, const CostAtBase& cost, int first_row);

}  // namespace kelvaro::ships
