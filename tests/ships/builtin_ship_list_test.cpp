#include "ships/builtin_ship_list.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>

#include "game/game_directory.hpp"
#include "ships/ship_cost.hpp"
#include "ships/tech_choice.hpp"
#include "support/standard_game.hpp"

namespace kelvaro::ships {
namespace {

using game::Component;
using game::HullRecord;
using game::ShipList;
using game::TorpedoSystem;

const ShipList& standard_files() {
    // Loaded on the first call and kept for the rest of the run, so the pointers that
    // paired_choices takes into its tables stay valid between calls.
    static const ShipList list = *game::load_game_directory(testing::standard_game_dir()).ship_list;
    return list;
}

// Case and blanks aside: "Super StarDrive 4" and "SuperStarDrive 4" are one engine.
std::string folded(const std::string& name) {
    std::string out;
    for (char c : name) {
        // std::tolower is undefined for negative values other than EOF, so the char is made
        // unsigned first. Only the blank is dropped: "X-Ray Laser" folds to "x-raylaser" and keeps
        // its hyphen.
        if (c != ' ') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}


TEST(BuiltinShipList, RacesInMenuOrderWithTheirHullCounts) {
    struct Case {
        const char* name;
        std::size_t count;
    };
    const Case cases[game::kPlayerCount] = {
        {"Solar Federation", 20},   {"Lizard Empire", 16},        {"Birdmen Empire", 18},
        {"Facist Empire", 18},      {"Privateers Band", 20},      {"Cyborg Collective", 15},
        {"Crystalline Fedaration", 16}, {"Evil Empire", 17},      {"Robotic Imperium", 14},
        {"Rebel Confedration", 20}, {"Colonies of Man", 20},
    };
    const ShipList& list = builtin_ship_list();
    for (std::size_t p = 0; p < game::kPlayerCount; ++p) {
        EXPECT_EQ(list.races[p].name, cases[p].name);
        EXPECT_EQ(kBuiltinRaceNames[p], cases[p].name);
        EXPECT_EQ(list.races[p].hulls.size(), cases[p].count) << cases[p].name;
        // Every block opens with a scout or a freighter and closes with the Merlin.
        EXPECT_EQ(list.races[p].hulls.front().name,
                  p == 0 ? "Outrider Class Scout" : "Small Deep Space Freighter");
        EXPECT_EQ(list.races[p].hulls.back().name, "Merlin Class Alchemy Ship");
    }
    EXPECT_EQ(list.hulls.size(), 105u);

    // A hull stored once keeps the spelling each race's menu gives it.
    EXPECT_EQ(list.races[0].hulls[4].name, "ErosClass Research Vessel");
    EXPECT_EQ(list.races[1].hulls[6].name, "Eros Class Research Vessel");
    EXPECT_EQ(list.races[0].hulls[4].hull, list.races[1].hulls[6].hull);
    EXPECT_EQ(list.races[5].hulls[3].name, "IronSlave Class Baseship");
    EXPECT_EQ(list.races[8].hulls[2].name, "Iron Slave Class Baseship");
}

// Every choice a tech level gives, paired between the two lists by name; costs compared.
template <typename Record>
std::vector<std::pair<const Record*, const Record*>> paired_choices(
    const std::vector<Record>& builtin, const std::vector<Record>& files, int tech) {
    const auto ours = offered_at_tech(builtin, tech);
    const auto theirs = offered_at_tech(files, tech);
    EXPECT_EQ(ours.size(), theirs.size()) << "tech " << tech;
    std::vector<std::pair<const Record*, const Record*>> pairs;
    for (std::size_t i : ours) {
        for (std::size_t j : theirs) {
            if (folded(builtin[i].name) == folded(files[j].name)) {
                pairs.emplace_back(&builtin[i], &files[j]);
            }
        }
    }
    // A name without a partner makes the result too short, and one matched twice makes it too
    // long. This cannot be an ASSERT, which gtest does not allow in a function that returns a
    // value.
    EXPECT_EQ(pairs.size(), ours.size()) << "names at tech " << tech;
    return pairs;
}

// A starbase stores parts by the game's slots: each built-in hull and part carries the slot
// the standard files give it, whatever the order of the builder's own menus, and the standard
// masses and fuel figures.
TEST(BuiltinShipList, StorageSlotsAreTheStandardFilesOwn) {
    const ShipList& ours = builtin_ship_list();
    const ShipList& theirs = standard_files();
    for (std::size_t p = 0; p < game::kPlayerCount; ++p) {
        for (const auto& our_slot : ours.races[p].hulls) {
            int their_slot = 0;
            for (const auto& h : theirs.races[p].hulls) {
                if (h.hull == our_slot.hull) their_slot = h.slot;
            }
            EXPECT_EQ(our_slot.slot, their_slot) << "player " << p + 1 << ", " << our_slot.name;
        }
    }
    const auto same_records = [](const auto& our_table, const auto& their_table) {
        for (const auto& part : our_table) {
            ASSERT_GE(part.slot, 1) << part.name;
            ASSERT_LE(part.slot, static_cast<int>(their_table.size())) << part.name;
            const auto& theirs_of_slot = their_table[static_cast<std::size_t>(part.slot - 1)];
            EXPECT_EQ(folded(theirs_of_slot.name), folded(part.name));
            // What a ship's mass and fuel are worked out from.
            EXPECT_EQ(theirs_of_slot.mass, part.mass) << part.name;
            EXPECT_EQ(theirs_of_slot.fuel_use, part.fuel_use) << part.name;
        }
    };
    same_records(ours.engines, theirs.engines);
    same_records(ours.beams, theirs.beams);
    same_records(ours.torpedoes, theirs.torpedoes);
}

TEST(BuiltinShipList, StandardFilesPriceEveryShipAlike) {
    const ShipList& ours = builtin_ship_list();
    const ShipList& theirs = standard_files();
    // Counts the designs priced. Without it, loops that found no pairs would leave the list of
    // faults empty and look like a success.
    int compared = 0;
    std::vector<std::string> faults;
    for (std::size_t p = 0; p < game::kPlayerCount; ++p) {
        // The same hulls in another order, and under other spellings.
        std::multiset<int> our_hulls, their_hulls;
        for (const auto& h : ours.races[p].hulls) our_hulls.insert(h.hull);
        for (const auto& h : theirs.races[p].hulls) their_hulls.insert(h.hull);
        EXPECT_EQ(our_hulls, their_hulls) << "player " << p + 1;

        for (const auto& slot : ours.races[p].hulls) {
            const HullRecord& our_hull = ours.hull(slot.hull);
            const HullRecord& their_hull = theirs.hull(slot.hull);
            for (int e = 1; e <= 10; ++e) {
                for (auto [our_engine, their_engine] : paired_choices(ours.engines, theirs.engines, e)) {
                    for (int b = 1; b <= 10; ++b) {
                        for (auto [our_beam, their_beam] : paired_choices(ours.beams, theirs.beams, b)) {
                            for (int t = 1; t <= 10; ++t) {
                                for (auto [our_torp, their_torp] :
                                     paired_choices(ours.torpedoes, theirs.torpedoes, t)) {
                                    const ShipTotals a =
                                        ship_totals(our_hull, *our_engine, *our_beam, *our_torp);
                                    const ShipTotals z = ship_totals(their_hull, *their_engine,
                                                                     *their_beam, *their_torp);
                                    ++compared;
                                    // The price of one torpedo is compared by itself: ship_totals
                                    // takes no torpedo count, so ammunition is not in its sums.
                                    if (a.ship != z.ship || a.tritanium != z.tritanium ||
                                        a.duranium != z.duranium || a.molybdenum != z.molybdenum ||
                                        our_torp->torpedo_mc != their_torp->torpedo_mc) {
                                        std::ostringstream out;
                                        out << slot.name << " " << our_engine->name << " / "
                                            << our_beam->name << " / " << our_torp->name;
                                        faults.push_back(out.str());
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // 194 rows x 10 engine techs x 11 beams x 11 torpedo systems.
    EXPECT_EQ(compared, 194 * 10 * 11 * 11);
    // front() would be undefined on an empty vector, but gtest evaluates the streamed message only
    // when the check fails, and then there is at least one entry.
    EXPECT_TRUE(faults.empty()) << faults.size() << " differ, the first: " << faults.front();
}

// offered_at_tech finds the highest tech in the table that does not exceed the chosen level and
// returns the index of every part at exactly that tech, in table order.
TEST(TechChoice, TheHighestTechLevelNotAboveTheOneChosen) {
    const ShipList& list = builtin_ship_list();
    struct Case {
        const std::vector<Component>* table;
        int tech;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {&list.engines, 1, {"StarDrive 1"}},
        {&list.engines, 8, {"Quantam Drive 7"}},
        {&list.engines, 9, {"Hyper Drive 8"}},
        {&list.beams, 1, {"Laser", "X-Ray Laser"}},
        {&list.beams, 9, {"Heavy Disruptor"}},
        {&list.beams, 10, {"Heavy Phaser"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (std::size_t i : offered_at_tech(*c.table, c.tech)) names.push_back((*c.table)[i].name);
        EXPECT_EQ(names, c.names) << c.tech;
    }
    std::vector<std::string> torpedoes;
    for (std::size_t i : offered_at_tech(list.torpedoes, 3)) {
        // list_name() gives the menu's wording, which can differ from the name: the ship builder's
        // tests expect "Gamma Bombs" in the list and "Gamma Bomb" in the report.
        torpedoes.push_back(list.torpedoes[i].list_name());
    }
    EXPECT_EQ(torpedoes, (std::vector<std::string>{"Gamma Bombs", "Mark 2 Photon"}));

    // Components out of tech order, and none at the lowest levels.
    std::vector<Component> odd(4);
    odd[0].tech = 6;
    odd[1].tech = 3;
    odd[2].tech = 6;
    odd[3].tech = 2;
    EXPECT_EQ(offered_at_tech(odd, 1), (std::vector<std::size_t>{}));
    EXPECT_EQ(offered_at_tech(odd, 2), (std::vector<std::size_t>{3}));
    // Level 5 falls back past the two parts at 6 to the one at 3, which is index 1; the part at 2
    // is not offered beside it.
    EXPECT_EQ(offered_at_tech(odd, 5), (std::vector<std::size_t>{1}));
    EXPECT_EQ(offered_at_tech(odd, 10), (std::vector<std::size_t>{0, 2}));
}

TEST(ShipTotals, ExactForTheLargestFiguresAFileHolds) {
    const ShipList& list = builtin_ship_list();
    const ShipTotals nova =
        ship_totals(list.hull(20), list.engines[7], list.beams[9], list.torpedoes[9]);
    // The parts figure leaves out the hull: 3240 MC and the Nova's own 810 MC make the 4050 MC of
    // the ship.
    EXPECT_EQ((std::array{nova.parts, nova.ship, nova.tritanium, nova.duranium, nova.molybdenum}),
              (std::array<std::int64_t, 5>{3240, 4050, 375, 422, 1090}));
    EXPECT_EQ(torpedo_order_cost(20, list.torpedoes[9]), 1080.0f);

    HullRecord hull;
    hull.engines = hull.beams = hull.tubes = 32767;
    hull.mc = hull.tritanium = hull.duranium = hull.molybdenum = 32767;
    TorpedoSystem most;
    most.mc = most.tritanium = most.duranium = most.molybdenum = 32767;
    const ShipTotals big = ship_totals(hull, most, most, most);
    // Comes to 3,221,061,634, which is above the signed 32-bit range and not exact in a float, so
    // sums kept in either type would miss it. The LL suffix makes the whole product 64-bit; in a
    // 32-bit int it would overflow.
    const std::int64_t largest = 3LL * 32767 * 32767 + 32767;
    EXPECT_EQ((std::array{big.ship, big.tritanium, big.duranium, big.molybdenum}),
              (std::array{largest, largest, largest, largest}));
    EXPECT_EQ(big.parts, largest - 32767);
}

}  // namespace
}  // namespace kelvaro::ships
