#pragma once
// The ship builder's catalogue: the eleven races with their hull blocks, the report labels and
// the hull table, built from the stored lines each time it is loaded.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ships/hull_lines.hpp"

namespace kelvaro::ships {

inline constexpr int kRaceCount = 11;
inline constexpr int kHullFields = 14;
inline constexpr int kLabelCount = 10;

// Fields of a hull row, all held as text.
enum HullField : int {
    kFieldName, kFieldTech, kFieldEngines, kFieldFuel, kFieldCrew, kFieldMass, kFieldCargo,
    kFieldBeams, kFieldTubes, kFieldBays,
    kFieldMc, kFieldTritanium, kFieldDuranium, kFieldMolybdenum,  // the hull's own cost
};

using HullRow = std::array<std::string, kHullFields>;

// The numeric value of a field: the number its text begins with, 0 when there is none.
float hull_value(const HullRow& row, int field);

struct Race {
    std::string name;
    std::int16_t hull_count = 0;
    std::int16_t first_row = 0;
};

struct Catalogue {
    // The race table, 11 x 2 texts: names (the race menu's items) and hull counts.
    std::array<std::string, kRaceCount> race_names;
    std::array<std::string, kRaceCount> race_counts;
    // The report's label for fields 0 to 9, each with its trailing blank.
    std::array<std::string, kLabelCount> labels;
    std::vector<HullRow> hulls;  // kHullRowCount rows

    // k from 0 to 10.
    Race race(int k) const;
};

// Builds the catalogue from the stored lines, first line first. A stored line that does not
// give exactly kHullFields fields throws std::logic_error.
Catalogue load_catalogue();

}  // namespace kelvaro::ships
