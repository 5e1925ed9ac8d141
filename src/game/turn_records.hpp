#pragma once
// What the two forms of a turn share: the planet and starbase records (the result file holds
// them exactly as pdataN.dat and bdataN.dat do), the player's part of the gen data, and the
// checks on records and values that do not depend on the form.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game_files.hpp"
#include "game/player_turn.hpp"

namespace kelvaro::game::turn_detail {

inline constexpr std::size_t kPlanetRecordSize = 85;
inline constexpr std::size_t kStarbaseRecordSize = 156;
inline constexpr std::size_t kShipRecordSize = 107;
inline constexpr int kMostPlanetRecords = 500;
inline constexpr int kMostShipRecords = 999;
inline constexpr std::size_t kTimeStampSize = 18;
// Where the encoded password is, in genN.dat and in the result file's gen section alike.
inline constexpr std::size_t kPasswordOffset = 108;
inline constexpr std::size_t kPasswordSize = 20;

// The gen fields of either form that are not private.
struct GenFields {
    int player = 0;
    int turn = 0;
    bool time_stamp_well_formed = false;
    bool time_stamp_check_matches = false;
    // When the host ran the turn, as YYYYMMDDHHMMSS so that a later run sorts after; empty
    // unless the stamp is well formed and its check matches.
    std::string host_run;
    // Ships, planets, starbases.
    std::array<std::uint32_t, 3> checksums{};
};

// bytes holds the whole gen record; the two forms differ in where the checksums and the turn
// stand.
GenFields decode_gen(std::span<const std::uint8_t> bytes, std::size_t checksums_at,
                     std::size_t turn_at, std::size_t stamp_check_at);

// Refuses a gen record of another player or of no turn (file names it), and notes a time stamp
// that is not one.
void check_gen(const GenFields& gen, int player, const std::filesystem::path& file, PlayerTurn& turn);

// Refuses a file's count of kind outside 0..most (file names it).
void check_count(int count, int most, std::string_view kind, const std::filesystem::path& file);

// A 32-bit byte sum, as every checksum of the turn files.
std::uint32_t byte_sum(std::span<const std::uint8_t> bytes);

// Whether a record of id and owner belongs in the turn; a note for each one left out that the
// user should know of. Planets of owner 0 were lost this turn: the host still reports them.
bool belongs(int id, int owner, int player, int highest_id, bool lost_quietly,
             const std::string& what, std::vector<std::string>& notes);

// Puts one record per id into records, the last of a duplicate winning, with a note.
template <typename Record>
void keep_last(std::vector<Record>& records, Record record, const std::string& what,
               std::vector<std::string>& notes) {
    for (Record& earlier : records) {
        if (earlier.id == record.id) {
            notes.push_back(what + " " + std::to_string(record.id) + " is there twice, the last kept");
            earlier = std::move(record);
            return;
        }
    }
    records.push_back(std::move(record));
}

// Takes count records of each kind from records into turn: the player's own, one per id (the
// last of a duplicate), with a note naming file_name for each record left out, and each odd
// starbase set right.
void take_planets(std::span<const std::uint8_t> records, int count, const std::string& file_name,
                  const StarMap* map, PlayerTurn& turn);
void take_starbases(std::span<const std::uint8_t> records, int count,
                    const std::string& file_name, PlayerTurn& turn);
void take_ships(std::span<const std::uint8_t> records, int count, const std::string& file_name,
                PlayerTurn& turn);

// Once both kinds are in: puts them in id order and notes a base without its planet and every
// value the tax and defence calculators would not take.
void finish_turn(PlayerTurn& turn, const HostConfiguration& host);

// The two forms, read and checked (turn_unpacked.cpp, turn_result_file.cpp); finish_turn is
// left to the caller, who may still add notes.
struct UnpackedSet {
    std::filesystem::path gen;
    std::filesystem::path planets;
    std::optional<std::filesystem::path> planets_as_sent;  // pdataN.dis
    std::optional<std::filesystem::path> starbases;
    std::optional<std::filesystem::path> starbases_as_sent;
    std::optional<std::filesystem::path> ships;
    std::optional<std::filesystem::path> ships_as_sent;
};
PlayerTurn read_unpacked_turn(const UnpackedSet& set, int player, const StarMap* map);
PlayerTurn read_result_file(const std::filesystem::path& path, int player, const StarMap* map);

// The turn a form's gen record names, for a form refused: whatever else is damaged, a turn of
// that record tells a stale form from a newer one. Nothing when the record cannot be read or
// names no turn.
std::optional<int> gen_file_turn(const std::filesystem::path& gen);
std::optional<int> result_file_turn(const std::filesystem::path& path);

// Clears bytes that held private data (wipe) before their buffer goes.
struct WipedOnExit {
    std::span<std::uint8_t> bytes;
    ~WipedOnExit() { wipe(bytes); }
};

// The file's name for notes (no directory: the note names the directory once).
std::string note_name(const std::filesystem::path& path);

}  // namespace kelvaro::game::turn_detail
