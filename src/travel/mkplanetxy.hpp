#pragma once
// Building a planet file from a player's game directory: the map in xyplan.dat (X, Y, owner,
// 16-bit little-endian, one 6-byte record per planet) and the names in planet.nm (20 bytes per
// planet, blank-padded), 500 planets each.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "travel/planet_file.hpp"

namespace kelvaro::travel {

inline constexpr int kGamePlanets = 500;
inline constexpr std::size_t kXyRecordSize = 6;
inline constexpr std::size_t kGameNameSize = 20;

// Every failure of the tool, with a message fit for the user.
struct MkPlanetXyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The entry of dir named name regardless of case: DOS-era directories are upper case. An exact
// match wins when several entries differ only in case. Throws when dir cannot be read.
std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& dir,
                                                        std::string_view name);

// The game's 500 planets in planet-number order.
std::vector<PlanetRecord> read_game_map(const std::filesystem::path& game_dir);

// Writes the records to output through a temporary file beside it, renamed into place once
// complete, so a failure never leaves a half-written planet file. An existing output is only
// replaced when force is set.
void write_planet_file(const std::filesystem::path& output,
                       const std::vector<PlanetRecord>& records, bool force);

}  // namespace kelvaro::travel
