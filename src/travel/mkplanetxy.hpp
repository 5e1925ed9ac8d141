#pragma once
// Building a planet file from a player's game directory: its map's 500 planets, names and
// positions, one planet file record each.

#include <filesystem>
#include <string>
#include <vector>

#include "travel/planet_file.hpp"

namespace kelvaro::travel {

// A game directory that cannot be used throws game::GameFileError, and a planet file that
// cannot be written report::FileError, each with a message for the user that names the file.

// The game's 500 planets in planet-number order. The program itself converts through
// convert_game_directory; the tests and the fuzz target read the map here without writing a
// planet file.
std::vector<PlanetRecord> read_game_map(const std::filesystem::path& game_dir);

// Writes the records to output through a temporary file beside it, put in place once complete,
// so a failure never leaves a half-written planet file. An existing output is only replaced
// when force is set, and only when it is a regular file (a link is followed to one) that we may
// write and that is not in use (report/files_in_use), and no name in use is ever taken.
void write_planet_file(const std::filesystem::path& output,
                       const std::vector<PlanetRecord>& records, bool force);

// The whole conversion: the game directory's map written to output. The number of planets.
std::size_t convert_game_directory(const std::filesystem::path& game_dir,
                                   const std::filesystem::path& output, bool force);

}  // namespace kelvaro::travel
