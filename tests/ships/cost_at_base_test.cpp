#include "ships/cost_at_base.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro::ships {
namespace {

// A design small enough to price by hand. Bought outright (no storage, every level there):
//   hull                    100 MC, 10 T, 20 D, 30 M
//   2 engines at 25/3/3/7    50 MC,  6 T,  6 D, 14 M
//   4 beams at 12/1/12/5     48 MC,  4 T, 48 D, 20 M
//   3 launchers at 57/1/7/14 171 MC, 3 T, 21 D, 42 M
//   in all                  369 MC, 23 T, 95 D, 106 M; each torpedo 31 MC and 1 kt of T, D, M.
const game::HullRecord kWarship{.name = "WARSHIP", .tech = 7, .engines = 2, .beams = 4,
                                .tubes = 3, .mc = 100, .tritanium = 10, .duranium = 20,
                                .molybdenum = 30};
// No weapons: 10 MC, 5 T, 5 D, 5 M, with one engine.
const game::HullRecord kFreighter{.name = "FREIGHTER", .tech = 1, .engines = 1, .mc = 10,
                                  .tritanium = 5, .duranium = 5, .molybdenum = 5};
const game::HullRecord kTechTwelve{.name = "TOO FAR", .tech = 12, .engines = 1, .mc = 10,
                                   .tritanium = 5, .duranium = 5, .molybdenum = 5};
const game::Component kEngine{.name = "E5", .choice_name = {}, .tech = 5, .mc = 25, .tritanium = 3,
                              .duranium = 3, .molybdenum = 7};
const game::Component kBeam{.name = "B4", .choice_name = {}, .tech = 4, .mc = 12, .tritanium = 1, .duranium = 12,
                            .molybdenum = 5};
const game::TorpedoSystem kTorpedo = [] {
    game::TorpedoSystem system;
    system.name = "T6";
    system.tech = 6;
    system.mc = 57;
    system.tritanium = 1;
    system.duranium = 7;
    system.molybdenum = 14;
    system.torpedo_mc = 31;
    return system;
}();

constexpr BaseTech kTopTech{10, 10, 10, 10};

TEST(CostAtBase, TechStorageBillAndShortfall) {
    using A = TechArea;
    struct Case {
        const char* what;
        const game::HullRecord* hull;
        std::int64_t torpedoes;
        BuildingBase base;
        // expected
        std::vector<TechPurchase> tech;
        std::array<StorageUse, 5> used;  // hull, engines, beams, launchers, torpedoes
        Bill to_pay;
        std::int64_t money_short, supplies_to_sell;
        Bill missing;
        bool spares_tech = false;  // a level short of a part from storage
    };
    const Case cases[] = {
        {"hull tech short by one level, nothing stored",
         &kWarship, 0, {{6, 10, 5, 6}, {}, {2000, 0, 100, 100, 200}},
         {{A::hull, 6, 7, 600}},
         {{{0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 0}}},
         {369 + 600, 23, 95, 106}, 0, 0, {}},
        // 1 to 7: 100+...+600 = 2100; 1 to 5: 1000; 1 to 4: 600; 1 to 6: 1500. The planet
        // holds exactly what is due.
        {"every area short, the planet pays exactly",
         &kWarship, 0, {{1, 1, 1, 1}, {}, {5569, 0, 23, 95, 106}},
         {{A::hull, 1, 7, 2100}, {A::engine, 1, 5, 1000}, {A::beam, 1, 4, 600},
          {A::torpedo, 1, 6, 1500}},
         {{{0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 0}}},
         {369 + 5200, 23, 95, 106}, 0, 0, {}},
        // Bought: the hull, 1 engine, 2 beams, 2 launchers, 15 torpedoes:
        // 100+25+24+114+465 MC, 10+3+2+2+15 T, 20+3+24+14+15 D, 30+7+10+28+15 M.
        {"some parts and torpedoes from storage",
         &kWarship, 20, {kTopTech, {0, 1, 2, 1, 5}, {1000, 50, 32, 76, 90}},
         {},
         {{{0, 1}, {1, 2}, {2, 4}, {1, 3}, {5, 20}}},
         {728, 32, 76, 90}, 0, 0, {}},
        {"storage holds every part and more torpedoes than ordered",
         &kWarship, 20, {kTopTech, {1, 3, 4, 3, 30}, {}},
         {},
         {{{1, 1}, {2, 2}, {4, 4}, {3, 3}, {20, 20}}},
         {}, 0, 0, {}},
        // Tech is bought to build parts: a part that storage gives needs none. Here the hull,
        // the beams and the launchers are stored; the two engines are bought, with engine
        // tech 4 to 5 (400 MC).
        {"stored parts need no tech, bought ones do",
         &kWarship, 0, {{1, 4, 1, 1}, {1, 0, 4, 3, 0}, {450, 0, 6, 6, 14}},
         {{A::engine, 4, 5, 400}},
         {{{1, 1}, {0, 2}, {4, 4}, {3, 3}, {0, 0}}},
         {50 + 400, 6, 6, 14}, 0, 0, {}, true},
        // The launchers stored, the 10 torpedoes not: torpedo tech 3 to 6 is 300+400+500.
        {"torpedoes to build need the torpedo tech",
         &kWarship, 10, {{1, 1, 1, 3}, {1, 2, 4, 3, 0}, {}},
         {{A::torpedo, 3, 6, 1200}},
         {{{1, 1}, {2, 2}, {4, 4}, {3, 3}, {0, 10}}},
         {310 + 1200, 10, 10, 10}, 1510, 0, {1510, 10, 10, 10}, true},
        {"money short by 300, made up by supplies",
         &kWarship, 0, {kTopTech, {}, {69, 500, 23, 95, 106}},
         {},
         {{{0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 0}}},
         {369, 23, 95, 106}, 300, 300, {}},
        {"money made up by supplies, Duranium short",
         &kWarship, 0, {kTopTech, {}, {69, 300, 23, 75, 106}},
         {},
         {{{0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 0}}},
         {369, 23, 95, 106}, 300, 300, {0, 0, 20, 0}},
        {"supplies make up part of the money, minerals short",
         &kWarship, 0, {kTopTech, {}, {69, 100, 0, 95, 6}},
         {},
         {{{0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 0}}},
         {369, 23, 95, 106}, 300, 100, {200, 23, 0, 100}},
        // Negative counts and holdings, as a damaged record may give, count as none.
        {"negative storage and holdings count as none",
         &kWarship, 0, {kTopTech, {-1, -2, -3, -4, -5}, {-10, -20, -1, -1, -1}},
         {},
         {{{0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 0}}},
         {369, 23, 95, 106}, 369, 0, {369, 23, 95, 106}},
        // A game's hull of tech 12: no level above 10 is for sale, whatever the planet holds.
        {"a hull above the highest tech",
         &kTechTwelve, 0, {{6, 10, 10, 10}, {}, {100000, 0, 100, 100, 100}},
         {{A::hull, 6, 12, 0}},
         {{{0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0}}},
         {35, 8, 8, 12}, 0, 0, {}},
        // Beam and torpedo levels of 1 do not matter to a hull without weapons; the stored
        // launchers and any torpedo count neither.
        {"a freighter needs no weapon tech",
         &kFreighter, 7, {{1, 5, 1, 1}, {0, 0, 0, 3, 9}, {35, 0, 8, 8, 12}},
         {},
         {{{0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0}}},
         {35, 8, 8, 12}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const CostAtBase cost = cost_at_base(
            {.hull = *c.hull, .engine = kEngine, .beam = kBeam, .torpedo = kTorpedo,
             .torpedoes = c.torpedoes},
            c.base);
        EXPECT_EQ(cost.tech, c.tech) << c.what;
        EXPECT_EQ(cost.storage_spares_tech, c.spares_tech) << c.what;
        const std::array<StorageUse, 5> used{cost.hull, cost.engines, cost.beams,
                                             cost.launchers, cost.torpedoes};
        EXPECT_EQ(used, c.used) << c.what;
        EXPECT_EQ(cost.to_pay, c.to_pay) << c.what;
        EXPECT_EQ(cost.money_short, c.money_short) << c.what;
        EXPECT_EQ(cost.supplies_to_sell, c.supplies_to_sell) << c.what;
        EXPECT_EQ(cost.missing, c.missing) << c.what;
        const bool reachable = c.hull->tech <= kHighestBaseTech;
        EXPECT_EQ(cost.out_of_reach(), !reachable) << c.what;
        EXPECT_EQ(cost.enough(), c.missing == Bill{} && reachable) << c.what;
    }
}

// The host's BaseTechCost prices every level: hull tech 6 to 7 is 600 MC at HOST's 100, 900 at
// 150.
TEST(CostAtBase, TechIsPricedAtTheHostsStepCost) {
    BuildingBase base{.tech = {6, 10, 10, 10}, .stored = {}, .planet = {100000, 0, 1000, 1000, 1000}};
    const auto hull_tech_mc = [&] {
        return cost_at_base({.hull = kWarship, .engine = kEngine, .beam = kBeam, .torpedo = kTorpedo}, base)
            .tech.front().mc;
    };
    EXPECT_EQ(hull_tech_mc(), 600);
    base.tech_step_cost = 150;
    EXPECT_EQ(hull_tech_mc(), 900);
}

}  // namespace
}  // namespace kelvaro::ships
