#include "ships/ship_report.hpp"

#include <string>

#include "runtime/number_form.hpp"

namespace kelvaro::ships {

runtime::ReportLines ship_report(const Catalogue& catalogue, const HullRow& hull,
                                 const PartNames& names, const ShipCost& cost,
                                 const TorpedoOrder& order) {
    using runtime::number_form;
    constexpr int kCol = 5;
    runtime::ReportLines lines{
        {3, kCol, "Cost of Ship is             =" + number_form(cost.ship) + "MC."},
        {4, kCol, "Amount of Tritanium Needed  =" + number_form(cost.tritanium)},
        {5, kCol, "Amount of Duranium Needed   =" + number_form(cost.duranium)},
        {6, kCol, "Amount of Molybodium Needed =" + number_form(cost.molybdenum)},
    };
    for (int k = 0; k < kLabelCount; ++k) {
        const auto f = static_cast<std::size_t>(k);
        std::string text = catalogue.labels[f] + ": " + hull[f];
        switch (k) {
            case kFieldEngines: text += "  " + std::string(names.engine); break;
            case kFieldBeams: text += "  " + std::string(names.beam); break;
            case kFieldTubes: text += "  " + std::string(names.torpedo); break;
            default: text += " "; break;
        }
        lines.push_back({7 + k, kCol, text});
    }
    if (order.ordered) {
        lines.push_back({17, kCol,
                         number_form(order.count) + "torpedo(s) were built at a cost of " +
                             number_form(order.cost) + " MC."});
    }
    return lines;
}

}  // namespace kelvaro::ships
