/*
 * Turns the inputs and their figures into report lines at column 5, giving each the next row from
 * 14 in the order they are added.
 */
#include "planets/defence_report.hpp"

#include "runtime/number_form.hpp"

namespace kelvaro::planets {

report::ReportLines defence_report(const DefenceInputs& in, const DefenceFigures& f) {
    using runtime::number_form;

    report::ReportLines lines;
    int row = kDefenceReportFirstRow;
    auto add = [&](std::string text) { lines.push_back({row++, 5, std::move(text)}); };

    add("Total Beam Tech Level is =" + number_form(f.total_beam_tech));
    add("Total Number of Defensive Beams =" + number_form(f.defensive_beams));
    add("Total Number of Fighters =" + number_form(f.total_fighters) + " of Which " +
        number_form(f.regenerated_fighters) + " are Regenerated.");
    // Without a starbase this takes row 17 and the shield line moves to 18.
    if (!in.has_starbase()) add("This Planet DOES NOT have a Starbase");
    add("The planet has shield equal to that of a" + number_form(f.shield_mass) + "KT ship");
    return lines;
}

}  // namespace kelvaro::planets
