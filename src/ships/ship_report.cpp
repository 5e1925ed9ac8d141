/*
 * Lays the report out as text lines with fixed screen positions: the ship's totals first, then the
 * hull's fields, then the torpedo order if there is one. It prices nothing itself, so the totals
 * and the order must be worked out before the call.
 */
#include "ships/ship_report.hpp"

#include <array>
#include <string>

#include "runtime/number_form.hpp"

namespace kelvaro::ships {

report::ReportLines ship_report(const game::RaceHull& slot, const game::HullRecord& hull,
                                 const PartNames& names, const ShipTotals& cost,
                                 const TorpedoOrder& order) {
    using runtime::number_form;
    using runtime::whole_number_form;
    constexpr int kCol = 5;
    report::ReportLines lines{
        {3, kCol, "Cost of Ship is             =" + whole_number_form(cost.ship) + "MC."},
        {4, kCol, "Amount of Tritanium Needed  =" + whole_number_form(cost.tritanium)},
        {5, kCol, "Amount of Duranium Needed   =" + whole_number_form(cost.duranium)},
        {6, kCol, "Amount of Molybodium Needed =" + whole_number_form(cost.molybdenum)},
    };
    const auto figure = [](std::int16_t value) { return std::to_string(value) + " "; };
    // A hull with no beams or tubes still gets its line, showing a count of 0.
    const auto part = [](std::int16_t count, std::string_view name) {
        return std::to_string(count) + "  " + std::string(name);
    };
    const std::array<std::string, 10> fields = {
        "Ship Name : " + slot.name + " ",
        "Tech Level : " + figure(hull.tech),
        "Engines : " + part(hull.engines, names.engine),
        "Fuel Capacity : " + figure(hull.fuel),
        "Crew : " + figure(hull.crew),
        "Ship mass : " + figure(hull.mass),
        "Cargo space : " + figure(hull.cargo),
        "Beam Weapons : " + part(hull.beams, names.beam),
        "Torpedo tubes : " + part(hull.tubes, names.torpedo),
        "Fighter bays : " + figure(hull.bays),
    };
    // Field k lands on row 7 + k, so the ten fields fill rows 7 to 16. An eleventh would share row
    // 17 with the torpedo line, which stays there even when the fields change.
    for (std::size_t k = 0; k < fields.size(); ++k) {
        lines.push_back({7 + static_cast<int>(k), kCol, fields[k]});
    }
    if (order.ordered) {
        lines.push_back({17, kCol,
                         number_form(order.count) + "torpedo(s) were built at a cost of " +
                             number_form(order.cost) + " MC."});
    }
    return lines;
}

}  // namespace kelvaro::ships
