#pragma once
// A game's ship list from its files: hulls (hullspec.dat), engines (engspec.dat), beam weapons
// (beamspec.dat), torpedo systems (torpspec.dat), each race's hull slots (truehull.dat) and the
// race names (race.nm, optional).

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "game/ship_list.hpp"

namespace kelvaro::game {

// The files a ship list needs, all of them.
inline constexpr std::array<std::string_view, 5> kShipListFiles = {
    "hullspec.dat", "engspec.dat", "beamspec.dat", "torpspec.dat", "truehull.dat"};
inline constexpr std::string_view kRaceNameFile = "race.nm";

// The ship list dir holds, nothing when it holds none of its files. Throws GameFileError when it
// holds only some of them, or one that is short, names a hull that is not there, or gives a
// negative cost or count. Every file read is added to files_read.
std::optional<ShipList> read_ship_list(const std::filesystem::path& dir,
                                       std::vector<std::filesystem::path>& files_read);

}  // namespace kelvaro::game
