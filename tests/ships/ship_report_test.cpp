#include "ships/ship_report.hpp"

#include <gtest/gtest.h>

namespace kelvaro::ships {
namespace {

using runtime::ReportLines;

// The report of a ship with every weapon named and a torpedo order: each line at its row,
// the order on row 17 below the hull's fields.
TEST(ShipReport, LinesAtTheirRowsWithTheTorpedoOrderLast) {
    const Catalogue catalogue = load_catalogue();
    HullRow hull;
    for (std::size_t f = 0; f < hull.size(); ++f) hull[f] = std::to_string(f) + " ";
    const ShipCost cost{.parts = 1, .ship = 2, .tritanium = 3, .duranium = 4, .molybdenum = 5};

    const ReportLines lines =
        ship_report(catalogue, hull, {"Engine", "Beam", "Torpedo"}, cost, {true, 20, 1080});
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], (runtime::ReportLine{3, 5, "Cost of Ship is             = 2 MC."}));
    EXPECT_EQ(lines[3], (runtime::ReportLine{6, 5, "Amount of Molybodium Needed = 5 "}));
    EXPECT_EQ(lines[4], (runtime::ReportLine{7, 5, catalogue.labels[0] + ": 0  "}));
    EXPECT_EQ(lines[6], (runtime::ReportLine{9, 5, catalogue.labels[2] + ": 2   Engine"}));
    EXPECT_EQ(lines[11], (runtime::ReportLine{14, 5, catalogue.labels[7] + ": 7   Beam"}));
    EXPECT_EQ(lines[12], (runtime::ReportLine{15, 5, catalogue.labels[8] + ": 8   Torpedo"}));
    EXPECT_EQ(lines[13], (runtime::ReportLine{16, 5, catalogue.labels[9] + ": 9  "}));
    EXPECT_EQ(lines[14],
              (runtime::ReportLine{17, 5, " 20 torpedo(s) were built at a cost of  1080  MC."}));

    // Without an order the hull's fields end the report.
    EXPECT_EQ(ship_report(catalogue, hull, {}, cost, {}).back().row, 16);
}

}  // namespace
}  // namespace kelvaro::ships
