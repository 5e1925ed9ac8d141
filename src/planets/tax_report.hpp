#pragma once
// The lines of the tax report, from row 7 on, one row after another.

#include "planets/tax_model.hpp"
#include "report/report_line.hpp"

namespace kelvaro::planets {

inline constexpr int kTaxReportFirstRow = 7;

report::ReportLines tax_report(const TaxInputs& in, const TaxFigures& figures);

}  // namespace kelvaro::planets
