#pragma once
// Player 7's turn 61 (and the result file of its turn 2) as tests/data/turn/ holds them, ways
// to put them into a game directory, and to change a few of their bytes while keeping or
// breaking their checksums on purpose.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "game/player_turn.hpp"
#include "support/standard_game.hpp"

namespace kelvaro::testing {

std::filesystem::path turn_data_dir();
// Turn 61 as tests/data/turn/unpacked holds it, read once, without a map. Inline: the
// end-to-end tests share this file but not the program's code.
inline const game::PlayerTurn& unpacked_turn_61() {
    static const game::PlayerTurn turn = *game::read_player_turn(turn_data_dir() / "unpacked", std::nullopt, nullptr);
    return turn;
}

// gen7.dat, pdata7.dat/.dis, bdata7.dat/.dis and ship7.dat/.dis of turn 61 into dir.
// Both write HOST's standard settings into dir as hconfig.hst (write_host_configuration) as
// well, for a game under a host that says nothing at start-up.
void copy_unpacked_turn(const std::filesystem::path& dir);
// A sample result file (player7-turn61.rst, player7-turn2.rst) into dir as player7.rst.
void copy_result_file(const std::filesystem::path& dir, std::string_view sample);
// dir's hconfig.hst: 340 bytes holding HOST's standard values where Kelvaro reads them (the
// tax rates 200 for the Federation and 100 for the rest, cloak fuel 5, moving without fuel,
// hyperwarps and Crystals preferring deserts allowed, an income cap of 5000), zero elsewhere.
void write_host_configuration(const std::filesystem::path& dir);

// The file's bytes.
std::vector<std::uint8_t> file_bytes(const std::filesystem::path& file);
// Little-endian numbers in bytes.
std::int16_t le16_at(const std::vector<std::uint8_t>& bytes, std::size_t offset);
std::int32_t le32_at(const std::vector<std::uint8_t>& bytes, std::size_t offset);

// Where record i (from 0) of a counted file (pdata: 85 bytes, bdata: 156, ship: 107) begins,
// after the count.
inline std::size_t record_at(std::size_t record_size, int i, std::size_t field = 0) {
    return 2 + static_cast<std::size_t>(i) * record_size + field;
}
inline constexpr std::size_t kPlanetRecord = 85;
inline constexpr std::size_t kStarbaseRecord = 156;
inline constexpr std::size_t kShipRecord = 107;

// Where a result file's section begins (0-based): 0 ships, 1 contacts, 2 planets, 3 starbases,
// 4 messages, 6 gen, 7 combats.
std::size_t result_section(const std::filesystem::path& file, int section);

// The gen file's ship, planet and starbase checksums made to match the files of dir as they are now,
// so that a planted fault is the only one; and the same for a result file's gen section.
void reseal_unpacked(const std::filesystem::path& dir);
void reseal_result_file(const std::filesystem::path& file);

}  // namespace kelvaro::testing
