/*
 * Fills a new catalogue from constant race and label texts and from the stored hull lines. Numbers
 * stay as text in the tables and are converted only when a hull field or a race is read.
 */
#include "ships/catalogue.hpp"

#include <stdexcept>

#include "runtime/rounding.hpp"
#include "runtime/text_value.hpp"
#include "ships/stored_line.hpp"

namespace kelvaro::ships {

namespace {

constexpr std::array<const char*, kRaceCount> kRaceNames = {
    "Solar Federation", "Lizard Empire",          "Birdmen Empire",   "Facist Empire",
    "Privateers Band",  "Cyborg Collective",      "Crystalline Fedaration",
    "Evil Empire",      "Robotic Imperium",       "Rebel Confedration", "Colonies of Man",
};

// Hulls per race, in the order of the names. Together with the starts they must tile the hull
// table: 1 + 20 = 21, 21 + 16 = 37.
constexpr std::array<const char*, kRaceCount> kRaceCounts = {
    "20", "16", "18", "18", "20", "15", "16", "17", "14", "20", "20",
};

// 1-based position of each race's first hull row.
constexpr std::array<float, kRaceCount> kRaceStarts = {
    1, 21, 37, 55, 73, 93, 108, 124, 141, 155, 175,
};

// In the order of the first ten hull fields; the four cost fields have no label.
constexpr std::array<const char*, kLabelCount> kLabels = {
    "Ship Name ",    "Tech Level ", "Engines ",      "Fuel Capacity ", "Crew ",
    "Ship mass ",    "Cargo space ", "Beam Weapons ", "Torpedo tubes ", "Fighter bays ",
};

}  // namespace

// A field outside 0 to 13 throws std::out_of_range.
float hull_value(const HullRow& row, int field) {
    return static_cast<float>(runtime::text_value(row.at(static_cast<std::size_t>(field))));
}

// Turns the 1-based start into a row index. For k = 1 the count is 16 and the start 21, giving
// rows 20 to 35.
Race Catalogue::race(int k) const {
    auto i = static_cast<std::size_t>(k);
    return Race{race_names.at(i),
                runtime::round16(static_cast<float>(runtime::text_value(race_counts.at(i)))),
                runtime::round16(kRaceStarts.at(i) - 1)};
}

Catalogue load_catalogue() {
    Catalogue c;
    for (std::size_t k = 0; k < kRaceCount; ++k) {
        c.race_names[k] = kRaceNames[k];
        c.race_counts[k] = kRaceCounts[k];
    }
    for (std::size_t k = 0; k < kLabelCount; ++k) c.labels[k] = kLabels[k];

    const auto lines = stored_hull_lines();
    c.hulls.reserve(lines.size());
    for (std::string_view line : lines) {
        std::vector<std::string> fields = split_stored_line(line);
        if (fields.size() != kHullFields) {
            throw std::logic_error("hull line with " + std::to_string(fields.size()) +
                                   " fields: " + std::string(line));
        }
        // Rows keep the order of the lines, because races find their hulls by row index.
        HullRow& row = c.hulls.emplace_back();
        for (std::size_t f = 0; f < kHullFields; ++f) row[f] = std::move(fields[f]);
    }
    return c;
}

}  // namespace kelvaro::ships
