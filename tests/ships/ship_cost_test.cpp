/*
 * Prices ships and torpedo orders from the built-in ship list and compares the results with fixed
 * figures. A case names its hull by menu row and its parts by tech level or key. The helpers turn
 * those numbers into records of the list, which go to ship_totals or torpedo_order_cost. A change
 * to the list's order, tech levels or prices can therefore fail these tests as surely as a change
 * to the arithmetic.
 */
#include "ships/ship_cost.hpp"

#include <gtest/gtest.h>

#include "ships/builtin_ship_list.hpp"
#include "ships/tech_choice.hpp"

namespace kelvaro::ships {
namespace {

const game::ShipList& ships() { return builtin_ship_list(); }

// Row r of the builder's hull menus, one race's block after another, row 0 first.
const game::HullRecord& row(std::size_t r) {
    for (const game::Race& race : ships().races) {
        if (r < race.hulls.size()) return ships().hull(race.hulls[r].hull);
        // Makes r relative to the next race's block: with a first block of 10 hulls, row 12
        // becomes index 2 of the second. A row beyond the last block falls out of the loop and
        // throws.
        r -= race.hulls.size();
    }
    throw std::out_of_range("no such row");
}

// The component a tech level gives when one alone is at it or below.
template <typename Record>
const Record& at_tech(const std::vector<Record>& table, int tech) {
    const auto offered = offered_at_tech(table, tech);
    // Only the first offered index is used below, so a tech shared by two components must be
    // picked by key instead.
    EXPECT_EQ(offered.size(), 1u) << "tech " << tech;
    return table[offered.front()];
}

// The weapon keys of the builder's menus: the tech level, except that the two tech 1 beams are
// keys 0 and 1 and the two tech 3 torpedo systems keys 0 and 3.
const game::Component& beam_of_key(int key) {
    return key <= 1 ? ships().beams[static_cast<std::size_t>(key)] : at_tech(ships().beams, key);
}
const game::TorpedoSystem& torpedo_of_key(int key) {
    // Keys 0 and 3 go straight to positions in the list, since at_tech would find two systems at
    // tech 3.
    if (key == 0) return ships().torpedoes[2];
    if (key == 3) return ships().torpedoes[3];
    return at_tech(ships().torpedoes, key);
}

TEST(ShipCost, PricesHullAndParts) {
    struct Case {
        const char* what;
        std::size_t row;
        // The engine is a plain tech level, while beam and torpedo are keys, so 0 still picks a
        // real weapon.
        int engine, beam, torpedo;
        // The ship figure is the parts plus the hull's own price: the Vendetta rows differ by 170
        // throughout, as in 180 - 10 and 1134 - 964.
        ShipTotals expected;  // parts, ship, tritanium, duranium, molybdenum
    };
    const Case cases[] = {
        {"Outrider, Laser", 0, 1, 0, 1, {2, 52, 46, 21, 5}},
        {"Nova, top techs", 18, 9, 10, 10, {3240, 4050, 375, 422, 1090}},
        // Two engines and no weapons: each engine tech, 8 priced as 7.
        {"Large freighter E1", 8, 1, 0, 0, {2, 162, 17, 87, 8}},
        {"Large freighter E2", 8, 2, 0, 0, {4, 164, 17, 89, 10}},
        {"Large freighter E3", 8, 3, 0, 0, {6, 166, 13, 89, 18}},
        {"Large freighter E4", 8, 4, 0, 0, {20, 180, 13, 91, 22}},
        {"Large freighter E5", 8, 5, 0, 0, {50, 210, 13, 91, 22}},
        {"Large freighter E6", 8, 6, 0, 0, {106, 266, 13, 91, 38}},
        {"Large freighter E7", 8, 7, 0, 0, {340, 500, 13, 91, 38}},
        {"Large freighter E8", 8, 8, 0, 0, {340, 500, 13, 91, 38}},
        {"Large freighter E9", 8, 9, 10, 10, {400, 560, 13, 111, 58}},
        {"Large freighter E10", 8, 10, 0, 0, {600, 760, 13, 117, 78}},
        // Vendetta: 2 engines, 4 beams, 4 tubes.
        {"Vendetta, Laser", 5, 1, 0, 1, {10, 180, 41, 18, 57}},
        {"Vendetta, X-Ray Laser", 5, 1, 1, 1, {14, 184, 41, 18, 57}},
        {"Vendetta, Plasma Bolt", 5, 1, 2, 1, {26, 196, 41, 26, 57}},
        {"Vendetta, Gamma Bomb", 5, 1, 0, 0, {30, 200, 41, 26, 61}},
        {"Vendetta, Mark 2 Photon", 5, 1, 0, 3, {22, 192, 41, 30, 57}},
        {"Vendetta, E7 B8 T8", 5, 7, 8, 8, {964, 1134, 37, 98, 267}},
        {"Vendetta, E8 B9 T9", 5, 8, 9, 9, {964, 1134, 37, 98, 267}},
        {"Birdmen White Falcon", 38, 4, 3, 4, {65, 175, 72, 87, 56}},
        {"Crystalline Emerald", 115, 6, 5, 5, {270, 660, 88, 166, 134}},
        {"Cyborg Annihilation", 104, 10, 7, 6, {2720, 3630, 381, 626, 1200}},
        {"Robotic Cat's Paw", 141, 3, 10, 2, {230, 350, 73, 84, 235}},
        {"Robotic Golem, bays only", 152, 5, 6, 7, {386, 1376, 201, 538, 172}},
        {"Colonies Virgo, bays only", 192, 2, 4, 7, {136, 1023, 421, 278, 200}},
    };
    for (const Case& c : cases) {
        const ShipTotals cost = ship_totals(row(c.row), at_tech(ships().engines, c.engine),
                                            beam_of_key(c.beam), torpedo_of_key(c.torpedo));
        EXPECT_EQ(cost.parts, c.expected.parts) << c.what;
        EXPECT_EQ(cost.ship, c.expected.ship) << c.what;
        EXPECT_EQ(cost.tritanium, c.expected.tritanium) << c.what;
        EXPECT_EQ(cost.duranium, c.expected.duranium) << c.what;
        EXPECT_EQ(cost.molybdenum, c.expected.molybdenum) << c.what;
    }
}

TEST(TorpedoOrder, CountTimesTheTorpedoPrice) {
    struct Case {
        float count;
        int torpedo;
        float cost;
    };
    // Keys 8 and 9 both cost 36 each, so 2.5 gives 90 and -3 gives -108: counts are neither
    // rounded nor held at zero.
    const Case cases[] = {
        {20, 10, 1080}, {0, 10, 0},      {7, 3, 35},     {7, 0, 70},
        {2.5f, 9, 90},  {0.5f, 5, 6.5f}, {-3, 8, -108},  {1e6f, 10, 5.4e7f},
    };
    for (const Case& c : cases) {
        // Exact comparison works because these products, even 5.4e7, are exactly representable as
        // floats.
        EXPECT_EQ(torpedo_order_cost(c.count, torpedo_of_key(c.torpedo)), c.cost)
            << c.count << " of key " << c.torpedo;
    }
}

}  // namespace
}  // namespace kelvaro::ships
