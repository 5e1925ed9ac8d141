// The result file playerN.rst, as the host sends it: a header of section addresses, then the
// sections. Its planet and starbase sections hold the records of pdataN.dat and bdataN.dat
// without the signature blocks; its gen section has a checksum over each section's records, so
// a file damaged on its way is refused.

#include <string>

#include "game/game_files.hpp"
#include "game/turn_records.hpp"

namespace kelvaro::game::turn_detail {

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kGenSize = 144;
// Messages can make a result file long, but not this long.
constexpr std::size_t kLongestResultFile = 64u << 20;

enum Section : std::size_t {
    kShips = 0, kContacts = 1, kPlanets = 2, kStarbases = 3, kMessages = 4, kGen = 6, kCombats = 7};
// The sections read only to tell a whole file from one cut short on its way.
constexpr std::size_t kContactRecordSize = 34;
constexpr std::size_t kMessageEntrySize = 6;  // where a message's text is, and how long
constexpr std::size_t kCombatRecordSize = 100;
// Their counts only have to fit the file: refusing a count a host may write would refuse a
// sound turn over what the calculators never read.
constexpr int kMostCounted = 32767;

struct ResultFile {
    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;

    [[noreturn]] void fault(const std::string& what) const {
        throw GameFileError(quoted(path) + ": " + what);
    }

    // Where a section begins (0-based), from the header's 1-based address.
    std::size_t section(Section which) const {
        return static_cast<std::size_t>(read_le32(bytes.data() + 4 * which)) - 1;
    }

    // A counted section's records, refused when its count or its records do not fit.
    std::span<const std::uint8_t> records(Section which, std::size_t record_size, int most,
                                          const char* kind, int& count) const {
        const std::size_t at = section(which);
        if (at + 2 > bytes.size()) fault(std::string("its ") + kind + " section is cut off");
        count = read_le16(bytes.data() + at);
        check_count(count, most, kind, path);
        const std::size_t size = static_cast<std::size_t>(count) * record_size;
        if (at + 2 + size > bytes.size()) fault(std::string("its ") + kind + " section is cut off");
        return std::span<const std::uint8_t>(bytes).subspan(at + 2, size);
    }
};

constexpr std::size_t kTurnInGen = 140;

}  // namespace

std::optional<int> result_file_turn(const std::filesystem::path& path) {
    FileRead read = read_regular_file(path, kLongestResultFile);
    const WipedOnExit wiped{read.bytes};
    const auto& bytes = read.bytes;
    if (!read.ok() || bytes.size() < kHeaderSize) return std::nullopt;
    const std::int32_t address = read_le32(bytes.data() + 4 * kGen);
    if (address <= static_cast<std::int32_t>(kHeaderSize)) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(address) - 1 + kTurnInGen;
    if (at + 2 > bytes.size()) return std::nullopt;
    const int turn = read_le16(bytes.data() + at);
    if (turn <= 0) return std::nullopt;
    return turn;
}

PlayerTurn read_result_file(const std::filesystem::path& path, int player, const StarMap* map) {
    PlayerTurn turn;
    turn.source = TurnSource::result_file;
    ResultFile file{path, read_game_file(path, kLongestResultFile + 1)};
    const WipedOnExit wiped{file.bytes};
    turn.files_read.push_back(path);
    if (file.bytes.size() > kLongestResultFile) file.fault("too long for a result file");
    if (file.bytes.size() < kHeaderSize) file.fault("too short for a result file");
    // No section can begin inside the header, nor past the end.
    for (std::size_t i = 0; i < 8; ++i) {
        const std::int32_t address = read_le32(file.bytes.data() + 4 * i);
        if (address < static_cast<std::int32_t>(kHeaderSize + 1) ||
            static_cast<std::size_t>(address) > file.bytes.size()) {
            file.fault("section address " + std::to_string(i + 1) + " (" +
                       std::to_string(address) + ") lies outside the file");
        }
    }
    int ships = 0;
    int planets = 0;
    int starbases = 0;
    const auto ship_records = file.records(kShips, kShipRecordSize, kMostShipRecords, "ships", ships);
    const auto planet_records =
        file.records(kPlanets, kPlanetRecordSize, kMostPlanetRecords, "planets", planets);
    const auto starbase_records =
        file.records(kStarbases, kStarbaseRecordSize, kMostPlanetRecords, "starbases", starbases);
    int unread = 0;
    file.records(kContacts, kContactRecordSize, kMostCounted, "contacts", unread);
    file.records(kMessages, kMessageEntrySize, kMostCounted, "messages", unread);
    file.records(kCombats, kCombatRecordSize, kMostCounted, "combats", unread);
    const std::size_t gen_at = file.section(kGen);
    if (gen_at + kGenSize > file.bytes.size()) file.fault("its gen section is cut off");

    const GenFields gen = decode_gen(std::span<const std::uint8_t>(file.bytes).subspan(gen_at, kGenSize),
                                     128, kTurnInGen, 142);
    check_gen(gen, player, file.path, turn);
    const std::array<std::span<const std::uint8_t>, 3> sections = {ship_records, planet_records,
                                                                   starbase_records};
    const std::array<const char*, 3> kinds = {"ship", "planet", "starbase"};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (byte_sum(sections[i]) != gen.checksums[i]) {
            file.fault(std::string("the ") + kinds[i] +
                       " records do not match their checksum (damaged on the way?)");
        }
    }
    take_planets(planet_records, planets, note_name(path), map, turn);
    take_starbases(starbase_records, starbases, note_name(path), turn);
    take_ships(ship_records, ships, note_name(path), turn);
    return turn;
}

}  // namespace kelvaro::game::turn_detail
