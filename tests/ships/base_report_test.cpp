#include "ships/base_report.hpp"

#include <gtest/gtest.h>

namespace kelvaro::ships {
namespace {

using report::ReportLine;

TEST(BaseReport, FromTheBaseDownToTheVerdict) {
    CostAtBase cost;
    cost.tech = {{TechArea::hull, 6, 7, 600}};
    cost.hull = {1, 1};
    cost.engines = {2, 4};
    cost.beams = {0, 4};
    cost.launchers = {1, 3};
    cost.torpedoes = {5, 20};
    cost.to_pay = {3221061634, 20, 0, 1};
    cost.design_mc = 3221061310;
    cost.tech_mc = 600;
    cost.stored_mc = 471;
    cost.torpedoes_bought = 15;
    cost.torpedo_mc = 13;
    cost.planet = {1639, 996, 1065, 13, 1383};
    cost.money_short = 300;
    cost.supplies_to_sell = 300;
    cost.missing = {0, 0, 20, 0};
    const BaseLabel base{.name = "133 Virgo Pegasi", .tech = {6, 10, 5, 5}};

    const report::ReportLines lines = base_report(base, cost, 19);
    const report::ReportLines expected{
        {19, 5, "At starbase 133 Virgo Pegasi (tech H6 E10 B5 T5):"},
        {20, 5, "Tech to buy: hull 6 to 7 (600 MC)"},
        {21, 5, "From storage: the hull, 2 of 4 engines, no beams, 1 of 3 launchers, 5 of 20 "
                "torpedoes"},
        {22, 5, "To pay here: 3221061634 MC, 20 kt Tritanium, 0 kt Duranium, 1 kt Molybdenum"},
        {23, 5, "Against the ship's cost of 3221061310 MC:"},
        {24, 5, "Tech: +600 MC"},
        {25, 5, "From storage: -1 hull, -2 engines, -1 launcher (-471 MC)"},
        {26, 5, "Torpedoes: 15 at 13 MC, 5 more from storage"},
        {27, 5, "The planet holds: 1639 MC, 996 supplies, 1065 kt Tritanium, 13 kt Duranium, "
                "1383 kt Molybdenum"},
        {28, 5, "Short: 300 MC (or 300 supplies sold), 20 kt Duranium"},
    };
    EXPECT_EQ(lines, expected);
}

// The lines that change with the outcome: the tech line and the verdict.
TEST(BaseReport, TechAndVerdictWording) {
    struct Case {
        std::vector<TechPurchase> tech;
        std::int64_t money_short, supplies_to_sell;
        Bill missing;
        StorageUse hull, engines, beams;
        const char* tech_text;
        const char* storage_text;
        const char* verdict_text;
        bool spares_tech = false;
    };
    const Case cases[] = {
        {{}, 0, 0, {}, {0, 1}, {0, 1}, {},
         "Tech to buy: none, the base's levels suffice.",
         "From storage: no hull, no engine",
         "Enough to build it this turn."},
        {{{TechArea::hull, 1, 10, 4500}, {TechArea::torpedo, 9, 10, 900}}, 120, 120, {},
         {0, 1}, {1, 1}, {3, 10},
         "Tech to buy: hull 1 to 10 (4500 MC), torpedo 9 to 10 (900 MC)",
         "From storage: no hull, 1 of 1 engine, 3 of 10 beams",
         "Enough to build it this turn with 120 supplies sold."},
        {{{TechArea::engine, 2, 3, 200}, {TechArea::beam, 4, 5, 400}}, 500, 300,
         {200, 7, 0, 9}, {1, 1}, {0, 6}, {0, 1},
         "Tech to buy: engine 2 to 3 (200 MC), beam 4 to 5 (400 MC)",
         "From storage: the hull, no engines, no beam",
         "Short: 500 MC (or 300 supplies sold and 200 MC), 7 kt Tritanium, 9 kt Molybdenum"},
        {{{TechArea::hull, 6, 11, 0}}, 0, 0, {}, {0, 1}, {0, 0}, {0, 0},
         "Tech to buy: hull 6 to 11 (out of reach)",
         "From storage: no hull",
         "No base builds it: tech 10 is the highest."},
        {{}, 50, 0, {50, 0, 0, 0}, {1, 1}, {0, 0}, {0, 0},
         "Tech to buy: none, the base's levels suffice.",
         "From storage: the hull",
         "Short: 50 MC"},
        {{}, 0, 0, {}, {1, 1}, {2, 2}, {0, 0},
         "Tech to buy: none, storage holds the parts above the base's levels.",
         "From storage: the hull, 2 of 2 engines",
         "Enough to build it this turn.", true},
    };
    for (const Case& c : cases) {
        CostAtBase cost;
        cost.tech = c.tech;
        cost.money_short = c.money_short;
        cost.supplies_to_sell = c.supplies_to_sell;
        cost.missing = c.missing;
        cost.hull = c.hull;
        cost.engines = c.engines;
        cost.beams = c.beams;
        cost.storage_spares_tech = c.spares_tech;
        const report::ReportLines lines = base_report({.name = "5 X"}, cost, 1);
        EXPECT_EQ(lines[1].text, c.tech_text);
        EXPECT_EQ(lines[2].text, c.storage_text);
        EXPECT_EQ(lines.back().text, c.verdict_text);
    }
}

}  // namespace
}  // namespace kelvaro::ships
