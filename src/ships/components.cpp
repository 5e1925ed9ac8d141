/*
 * Keeps the engine, beam and torpedo costs in constant tables and hands out copies of single rows
 * through one bounds-checked lookup. The names in those copies are views of string literals, so
 * they outlive the record.
 */
#include "ships/components.hpp"

#include <array>

namespace kelvaro::ships {

namespace {

// Indexed by tech level - 1. The game has no engine of tech 8; that row repeats tech 7.
constexpr std::array<Component, 10> kEngines = {{
    {"StarDrive 1", 1, 5, 1, 0},
    {"StarDrive 2", 2, 5, 2, 1},
    {"StarDrive 3", 3, 3, 2, 5},
    {"Super StarDrive 4", 10, 3, 3, 7},
    {"Nova Drive 5", 25, 3, 3, 7},
    {"HeavyNova Drive 6", 53, 3, 3, 15},
    {"Quantam Drive 7", 170, 3, 3, 15},
    {"Quantam Drive 7", 170, 3, 3, 15},
    {"Hyper Drive 8", 200, 3, 13, 25},
    {"TransWarp Drive", 300, 3, 16, 35},
}};

// Indexed by key. Key 9 repeats key 8.
constexpr std::array<Component, 11> kBeams = {{
    {"Laser", 1, 1, 0, 0},
    {"X-Ray Laser", 2, 1, 0, 0},
    // The game charges the Plasma Bolt 1 Tritanium and 2 Duranium.
    {"Plasma Bolt", 5, 1, 2, 0},
    {"Blaster", 10, 1, 12, 1},
    {"Positron Beam", 12, 1, 12, 5},
    {"Disruptor", 13, 1, 12, 1},
    {"Heavy Blaster", 31, 1, 12, 14},
    {"Phaser", 35, 1, 12, 30},
    {"Heavy Disruptor", 36, 1, 17, 37},
    {"Heavy Disruptor", 36, 1, 17, 37},
    {"Heavy Phaser", 54, 1, 12, 55},
}};

// Indexed by key. Key 9 repeats key 8.
constexpr std::array<TorpedoSystem, 11> kTorpedoes = {{
    {{"Gamma Bomb", 6, 1, 3, 1}, 10},
    {{"Mark 1 Photon", 1, 1, 1, 0}, 1},
    {{"Proton Torp", 4, 1, 0, 0}, 2},
    {{"Mark 2 Photon", 4, 1, 4, 0}, 5},
    {{"Mark 3 Photon", 5, 1, 1, 5}, 12},
    {{"Mark 4 Photon", 20, 1, 4, 1}, 13},
    {{"Mark 5 Photon", 57, 1, 7, 14}, 31},
    {{"Mark 6 Photon", 100, 1, 2, 7}, 35},
    {{"Mark 7 Photon", 120, 1, 3, 8}, 36},
    {{"Mark 7 Photon", 120, 1, 3, 8}, 36},
    {{"Mark 8 Photon", 190, 1, 1, 9}, 54},
}};

// Gives an empty result for an index below 0 or past the end, so callers can pass an unchecked
// number but must test what they get.
template <typename Record, std::size_t N>
std::optional<Record> at(const std::array<Record, N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

// Tech counts from 1 and rows from 0: tech 10 reads row 9, TransWarp Drive, while tech 0 becomes
// -1 and gives nothing.
std::optional<Component> engine_record(int tech) { return at(kEngines, tech - 1); }
// The key is the row itself, so 0 is valid and means Laser.
std::optional<Component> beam_record(int key) { return at(kBeams, key); }
// Key 0 gives Gamma Bomb and key 3 Mark 2 Photon.
std::optional<TorpedoSystem> torpedo_record(int key) { return at(kTorpedoes, key); }

}  // namespace kelvaro::ships
