#pragma once
// The lines of the defence report, rows 14 to 18.

#include "planets/defence_model.hpp"
#include "report/report_line.hpp"

namespace kelvaro::planets {

inline constexpr int kDefenceReportFirstRow = 14;

report::ReportLines defence_report(const DefenceInputs& in, const DefenceFigures& figures);

}  // namespace kelvaro::planets
