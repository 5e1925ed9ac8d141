#pragma once
// The lines of "The Ship" report, rows 3 to 17.

#include <string_view>

#include "game/ship_list.hpp"
#include "report/report_line.hpp"
#include "ships/ship_cost.hpp"

namespace kelvaro::ships {

// The component names as the report shows them: empty for a weapon the hull does not carry.
struct PartNames {
    std::string_view engine, beam, torpedo;
};

// Torpedoes ordered with the ship, priced apart from it.
struct TorpedoOrder {
    bool ordered = false;
    float count = 0;
    float cost = 0;
};

// The cost and minerals, the hull's labelled fields (its name as the race's list gives it) with
// the part names after the engines, beams and tubes, and a torpedo line only when torpedoes
// were ordered.
report::ReportLines ship_report(const game::RaceHull& slot, const game::HullRecord& hull,
                                 const PartNames& names, const ShipTotals& cost,
                                 const TorpedoOrder& order);

}  // namespace kelvaro::ships
