/*
 * Builds the tax report as a list of positioned text lines from the inputs and the figures already
 * worked out from them. Lines are appended top to bottom through one helper that counts the row,
 * so a line left out for lack of data leaves no gap. Nothing is drawn here.
 */
#include "planets/tax_report.hpp"

#include <string>
#include <string_view>

#include "runtime/number_form.hpp"
#include "runtime/picture.hpp"

namespace kelvaro::planets {

namespace {

constexpr std::string_view kCount = "###,###,###";
constexpr std::string_view kShortCount = "#,###,###";

}  // namespace

report::ReportLines tax_report(const TaxInputs& in, const TaxFigures& f) {
    using runtime::number_form;
    using runtime::picture;

    // Without natives the menu numbers may be 0, and 0 - 1 cast to an unsigned index would make
    // at() throw, so both names stay empty.
    const bool natives = in.natives > 0;
    const std::string race(natives ? native_races.at(static_cast<std::size_t>(in.race - 1)).name : "");
    const std::string government(natives ? governments.at(static_cast<std::size_t>(in.government - 1)).name : "");

    report::ReportLines lines;
    int row = kTaxReportFirstRow;
    auto add = [&](std::string text, int col = 5) { lines.push_back({row++, col, std::move(text)}); };

    add(" The Planet Has The Following :");
    add(picture(kCount, in.natives) + " " + race + " Natives.");
    add(picture(kCount, in.colonists) + " Colonists.");
    if (natives) add("The Goverment is " + government);
    add("Max amount of tax collected @ %" + number_form(in.rate) + "is " + number_form(f.tax));
    // A shortfall is shown in colonists, 100 for each uncollected unit: tax 500 with 300 collected
    // asks for 20000 more.
    if (f.collected != f.tax) {
        add("Amount collected now: " + number_form(f.collected) + "due to the Number of Colonists");
        add("You Need" + picture(kShortCount, static_cast<double>(f.colonists_needed())) +
                " more Colonists.",
            20);
    }
    if (f.extra_colonists) {
        add("You Have " + picture(kShortCount, *f.extra_colonists) + " extra Colonists.");
    }
    add("Max Tax Collected at %5  is " + number_form(f.tax_at_5));
    add("Max Tax Collected at %7  is " + number_form(f.tax_at_7));
    add("Max Tax Collected at %10 is " + number_form(f.tax_at_10));
    if (f.supplies) add("Extra supplies every turn: " + number_form(*f.supplies));
    return lines;
}

}  // namespace kelvaro::planets
