#include "ships/ship_report.hpp"

#include <gtest/gtest.h>

namespace kelvaro::ships {
namespace {

using report::ReportLine;
using report::ReportLines;

// The report of a ship with every weapon named and a torpedo order: each line at its row,
// the order on row 17 below the hull's fields.
TEST(ShipReport, LinesAtTheirRowsWithTheTorpedoOrderLast) {
    const game::RaceHull slot{.slot = 3, .hull = 7, .name = "As The Race Spells It"};
    const game::HullRecord hull{.name = "AS THE HULL IS STORED", .tech = 1, .engines = 2,
                                .fuel = 3, .crew = 4, .mass = 5, .cargo = 6, .beams = 7,
                                .tubes = 8, .bays = 9};
    const ShipTotals cost{.parts = 1, .ship = 2, .tritanium = 3, .duranium = 4, .molybdenum = 5};

    const ReportLines lines =
        ship_report(slot, hull, {"Engine", "Beam", "Torpedo"}, cost, {true, 20, 1080});
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], (ReportLine{3, 5, "Cost of Ship is             = 2 MC."}));
    EXPECT_EQ(lines[3], (ReportLine{6, 5, "Amount of Molybodium Needed = 5 "}));
    EXPECT_EQ(lines[4], (ReportLine{7, 5, "Ship Name : As The Race Spells It "}));
    EXPECT_EQ(lines[5], (ReportLine{8, 5, "Tech Level : 1 "}));
    EXPECT_EQ(lines[6], (ReportLine{9, 5, "Engines : 2  Engine"}));
    EXPECT_EQ(lines[11], (ReportLine{14, 5, "Beam Weapons : 7  Beam"}));
    EXPECT_EQ(lines[12], (ReportLine{15, 5, "Torpedo tubes : 8  Torpedo"}));
    EXPECT_EQ(lines[13], (ReportLine{16, 5, "Fighter bays : 9 "}));
    EXPECT_EQ(lines[14],
              (ReportLine{17, 5, " 20 torpedo(s) were built at a cost of  1080  MC."}));

    // Without an order the hull's fields end the report.
    EXPECT_EQ(ship_report(slot, hull, {}, cost, {}).back().row, 16);
}

}  // namespace
}  // namespace kelvaro::ships
