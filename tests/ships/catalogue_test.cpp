/*
 * Checks the hull table that load_catalogue returns and the part records looked up by key. The
 * table holds text: each row is a name followed by 13 figures, and the rows of one race lie
 * together as a block, given by its first row and hull count. A hull open to several races is
 * repeated in each block, so the copies are checked against each other. The catalogue is loaded
 * once, through catalogue(), and shared by the tests that read it.
 */
#include "ships/catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "ships/components.hpp"

namespace kelvaro::ships {
namespace {

const Catalogue& catalogue() {
    static const Catalogue c = load_catalogue();
    return c;
}

// Fields 1 to 13 as one comparable list.
std::vector<std::string> figures(const HullRow& row) { return {row.begin() + 1, row.end()}; }

TEST(Catalogue, RacesInMenuOrderWithContiguousBlocks) {
    struct Case {
        const char* name;
        int count;
        int first_row;
    };
    const Case cases[kRaceCount] = {
        {"Solar Federation", 20, 0},       {"Lizard Empire", 16, 20},
        {"Birdmen Empire", 18, 36},        {"Facist Empire", 18, 54},
        {"Privateers Band", 20, 72},       {"Cyborg Collective", 15, 92},
        {"Crystalline Fedaration", 16, 107}, {"Evil Empire", 17, 123},
        {"Robotic Imperium", 14, 140},     {"Rebel Confedration", 20, 154},
        {"Colonies of Man", 20, 174},
    };
    const Catalogue& c = catalogue();
    int next_row = 0;
    for (int k = 0; k < kRaceCount; ++k) {
        const Race race = c.race(k);
        EXPECT_EQ(race.name, cases[k].name);
        EXPECT_EQ(c.race_names[static_cast<std::size_t>(k)], cases[k].name);
        EXPECT_EQ(race.hull_count, cases[k].count) << race.name;
        EXPECT_EQ(race.first_row, cases[k].first_row) << race.name;
        // Each block must start where the one before it ended: 0 + 20 = 20, then 20 + 16 = 36.
        // This rules out gaps and overlaps, and the check after the loop makes the last block, 174
        // + 20, end with the table at row 194.
        EXPECT_EQ(race.first_row, next_row) << race.name;
        next_row = race.first_row + race.hull_count;
    }
    EXPECT_EQ(next_row, static_cast<int>(kHullRowCount));
    EXPECT_EQ(c.hulls.size(), kHullRowCount);
}

TEST(Catalogue, EveryBlockOpensWithAFreighterOrScoutAndClosesWithTheMerlin) {
    const HullRow outrider = {"Outrider Class Scout", "1", "1", "260", "180", "75", "40",
                              "1", "0", "0", "50", "40", "20", "5"};
    const HullRow freighter = {"Small Deep Space Freighter", "1", "1", "200", "2", "30", "70",
                               "0", "0", "0", "10", "2", "2", "3"};
    const HullRow merlin = {"Merlin Class Alchemy Ship", "10", "10", "450", "120", "920", "2700",
                            "8", "0", "0", "840", "250", "625", "134"};
    const Catalogue& c = catalogue();
    for (int k = 0; k < kRaceCount; ++k) {
        const Race race = c.race(k);
        const auto first = static_cast<std::size_t>(race.first_row);
        const auto last = first + static_cast<std::size_t>(race.hull_count) - 1;
        EXPECT_EQ(c.hulls[first], k == 0 ? outrider : freighter) << race.name;
        EXPECT_EQ(c.hulls[last], merlin) << race.name;
    }
}

TEST(Catalogue, TellingRows) {
    struct Case {
        std::size_t row;
        HullRow fields;
    };
    // Rows count through the whole table, not within a race: 152 is the 13th hull of the block
    // that starts at 140.
    const Case cases[] = {
        {73, {"Outrider Class Scout", "1", "1", "260", "180", "75", "40", "1", "0", "0", "50",
              "40", "20", "5"}},
        {15, {"Kittyhawk Class Carrier", "9", "2", "280", "370", "173", "65", "4", "0", "6",
              "195", "45", "25", "49"}},
        {18, {"Nova Class Super-Dreadnought", "10", "4", "560", "1810", "650", "320", "10", "10",
              "0", "810", "343", "240", "350"}},
        {152, {"Golem Class Baseship", "10", "8", "2000", "1958", "850", "300", "6", "0", "10",
               "990", "171", "442", "32"}},
        {16, {"Neutronic Refinery Ship", "9", "10", "800", "190", "712", "1050", "6", "0", "0",
              "970", "150", "125", "527"}},
        {141, {"Cat's Paw Class Destroyer", "2", "2", "300", "258", "120", "300", "4", "2", "0",
               "120", "61", "32", "5"}},
    };
    for (const Case& c : cases) EXPECT_EQ(catalogue().hulls[c.row], c.fields) << c.row;

    // One refinery in every block.
    const Catalogue& c = catalogue();
    for (int k = 0; k < kRaceCount; ++k) {
        const Race race = c.race(k);
        auto begin = c.hulls.begin() + race.first_row;
        auto refineries = std::count_if(begin, begin + race.hull_count, [](const HullRow& r) {
            return r[kFieldName] == "Neutronic Refinery Ship";
        });
        EXPECT_EQ(refineries, 1) << race.name;
    }
}

TEST(Catalogue, AHullSharedByRacesHasTheSameFiguresInEveryBlock) {
    // Two hulls appear under two spellings.
    const std::map<std::string, std::string> same_hull = {
        {"ErosClass Research Vessel", "Eros Class Research Vessel"},
        {"IronSlave Class Baseship", "Iron Slave Class Baseship"},
    };
    std::map<std::string, std::vector<std::string>> seen;
    std::set<std::string> names;
    for (const HullRow& row : catalogue().hulls) {
        names.insert(row[kFieldName]);
        auto alias = same_hull.find(row[kFieldName]);
        // Rows with the joined spelling are filed under the spaced one, so both spellings are held
        // to the same figures. The reference binds to the row or to the map entry, without a copy.
        const std::string& hull = alias == same_hull.end() ? row[kFieldName] : alias->second;
        // emplace keeps an entry that is already there, so the first row met for a hull sets the
        // figures and later ones are compared with it.
        auto [it, fresh] = seen.emplace(hull, figures(row));
        if (!fresh) {
            EXPECT_EQ(figures(row), it->second) << row[kFieldName];
        }
    }
    EXPECT_EQ(names.size(), 107u);
    EXPECT_EQ(seen.size(), 105u);
}

TEST(Catalogue, FiguresAreWholeNumbersAndWeaponsAreConsistent) {
    for (const HullRow& row : catalogue().hulls) {
        for (int f = 1; f < kHullFields; ++f) {
            const std::string& text = row[static_cast<std::size_t>(f)];
            // Only digits pass, so a sign, a blank or a decimal point fails. The empty check is
            // needed because all_of is true for an empty range. hull_value would not show a bad
            // field, as it reads just the number at its start.
            EXPECT_TRUE(!text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
                return std::isdigit(static_cast<unsigned char>(ch)) != 0;
            })) << row[kFieldName] << " field " << f << ": '" << text << "'";
        }
        const float tubes = hull_value(row, kFieldTubes);
        // A hull with torpedo tubes must also have beams and no fighter bays. Nothing is asked of
        // one without tubes, such as the Kittyhawk with 4 beams, 0 tubes and 6 bays.
        if (tubes != 0) {
            EXPECT_NE(hull_value(row, kFieldBeams), 0) << row[kFieldName];
            EXPECT_EQ(hull_value(row, kFieldBays), 0) << row[kFieldName];
        }
    }
}

TEST(Catalogue, LabelsCarryTheirTrailingBlank) {
    const std::array<std::string, kLabelCount> labels = {
        "Ship Name ", "Tech Level ",   "Engines ",       "Fuel Capacity ", "Crew ",
        "Ship mass ", "Cargo space ", "Beam Weapons ", "Torpedo tubes ", "Fighter bays ",
    };
    // Compares order as well as text: the ten labels follow fields 0 to 9 of a row, and the four
    // cost figures after them have none.
    EXPECT_EQ(catalogue().labels, labels);
}

TEST(Catalogue, HullValueReadsTheNumberAFieldBeginsWith) {
    HullRow row;
    row[kFieldEngines] = "55\"";
    row[kFieldBeams] = "";
    row[kFieldTubes] = " 3x";
    // A leading blank is skipped, and reading stops at the first character that cannot belong to
    // the number. An empty field counts as 0.
    EXPECT_EQ(hull_value(row, kFieldEngines), 55.0f);
    EXPECT_EQ(hull_value(row, kFieldBeams), 0.0f);
    EXPECT_EQ(hull_value(row, kFieldTubes), 3.0f);
}

TEST(Components, RepeatedRowsAndKeysOutsideTheTables) {
    EXPECT_EQ(engine_record(8)->name, "Quantam Drive 7");
    EXPECT_EQ(engine_record(8)->mc, 170.0f);
    EXPECT_EQ(beam_record(9)->name, "Heavy Disruptor");
    EXPECT_EQ(beam_record(9)->mc, 36.0f);
    EXPECT_EQ(torpedo_record(9)->name, "Mark 7 Photon");
    EXPECT_EQ(torpedo_record(9)->mc, 120.0f);
    EXPECT_EQ(torpedo_record(9)->torpedo_mc, 36.0f);

    // A key outside the table gives an empty result, not the nearest record. For beams and
    // torpedoes the lower check is -1, so this test says nothing about their key 0.
    EXPECT_FALSE(engine_record(0));
    EXPECT_FALSE(engine_record(11));
    EXPECT_FALSE(beam_record(-1));
    EXPECT_FALSE(beam_record(11));
    EXPECT_FALSE(torpedo_record(-1));
    EXPECT_FALSE(torpedo_record(11));
}

TEST(Components, PlasmaBoltAtTheGamesMineralCost) {
    const Component plasma = *beam_record(2);
    EXPECT_EQ(plasma.name, "Plasma Bolt");
    EXPECT_EQ(plasma.mc, 5.0f);
    EXPECT_EQ(plasma.tritanium, 1.0f);
    EXPECT_EQ(plasma.duranium, 2.0f);
    EXPECT_EQ(plasma.molybdenum, 0.0f);
}

}  // namespace
}  // namespace kelvaro::ships
