// The unpacked form of a turn: genN.dat with pdataN.dat (and bdataN.dat when the player has
// starbases), each .dat beside the .dis the host sent. A client writes the player's own changes
// of this turn into the .dat files, so they are the ones read.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "game/game_files.hpp"
#include "game/turn_records.hpp"

namespace kelvaro::game::turn_detail {

namespace {

constexpr std::size_t kGenSize = 157;
constexpr std::size_t kSignatureSize = 10;
constexpr std::size_t kSignatureSource = kPasswordOffset + 10;
constexpr std::size_t kPlanetChecksum = 1;
constexpr std::size_t kStarbaseChecksum = 2;
constexpr std::size_t kShipChecksum = 0;

// A .dis file that long is no turn file; only its byte sum is wanted.
constexpr std::size_t kLongestSentFile = 1 << 20;

using Signature = std::array<std::uint8_t, kSignatureSize>;

// A file of a count and its records, checked for the count fitting the file.
struct CountedFile {
    std::filesystem::path path;
    std::string name;
    std::vector<std::uint8_t> bytes;
    int count = 0;
    std::size_t records_end = 0;

    std::span<const std::uint8_t> records() const {
        return std::span<const std::uint8_t>(bytes).subspan(2, records_end - 2);
    }

    // The signature block after the records is made from the password.
    ~CountedFile() { wipe(bytes); }
};

CountedFile read_counted(const std::filesystem::path& path, std::size_t record_size, int most,
                         const std::string& kind, PlayerTurn& turn) {
    // A little more than the longest sound file tells a long one without reading it all.
    const std::size_t longest = 2 + static_cast<std::size_t>(most) * record_size + kSignatureSize;
    CountedFile file{path, note_name(path), read_game_file(path, longest + 1), 0, 0};
    turn.files_read.push_back(path);
    const std::string named = quoted(file.path) + ": ";
    if (file.bytes.size() < 2) throw GameFileError(named + "too short to hold a count");
    file.count = read_le16(file.bytes.data());
    check_count(file.count, most, kind, file.path);
    file.records_end = 2 + static_cast<std::size_t>(file.count) * record_size;
    if (file.bytes.size() < file.records_end) {
        throw GameFileError(named + "holds " + std::to_string(file.bytes.size()) +
                            " bytes, too few for its " + std::to_string(file.count) + " " + kind);
    }
    return file;
}

// The signature block at records_end, with a note naming the file when it is not the one expected.
void compare_signature(const std::string& name, std::span<const std::uint8_t> bytes,
                       std::size_t records_end, const Signature& expected, PlayerTurn& turn) {
    if (!std::equal(expected.begin(), expected.end(),
                    bytes.begin() + static_cast<std::ptrdiff_t>(records_end))) {
        turn.notes.push_back(name + ": signature does not match (another turn or game?)");
    }
}

// The block after the records of a .dat file is made from the password: it is only compared,
// never kept or shown.
void check_signature(const CountedFile& file, const Signature& expected, PlayerTurn& turn) {
    const std::size_t extra = file.bytes.size() - file.records_end;
    if (extra == 0) return;  // some tools write none
    if (extra != kSignatureSize) {
        turn.notes.push_back(file.name + ": bytes after its records (wrong count?)");
        return;
    }
    compare_signature(file.name, file.bytes, file.records_end, expected, turn);
}

// The .dis file is read for its byte sum only: its signature is compared when its count fits
// it, and a count that does not leaves the checksum to tell.
void check_sent_signature(const std::filesystem::path& dis, std::span<const std::uint8_t> sent,
                          std::size_t record_size, const Signature& expected, PlayerTurn& turn) {
    if (sent.size() < 2) return;
    const int count = read_le16(sent.data());
    if (count < 0) return;
    const std::size_t records_end = 2 + static_cast<std::size_t>(count) * record_size;
    if (sent.size() != records_end + kSignatureSize) return;
    compare_signature(note_name(dis), sent, records_end, expected, turn);
}

// The gen record's checksum of a kind is the byte sum of its .dat and .dis together; a client
// that edits the .dat rewrites it, so a mismatch hints at stale or hand-edited files.
void check_checksum(const CountedFile& dat, const std::optional<std::filesystem::path>& dis,
                    std::size_t record_size, const Signature& expected_sent,
                    std::uint32_t expected, PlayerTurn& turn) {
    if (!dis) return;
    // Read for the checksum only: one that cannot be read is as good as missing, and said.
    FileRead read = read_regular_file(*dis, kLongestSentFile);
    std::vector<std::uint8_t>& sent = read.bytes;
    const WipedOnExit wiped{sent};  // its signature block is password bytes as they stand
    if (!read.ok()) {
        const std::string why = read.not_regular ? "not a regular file" : std::strerror(read.error);
        turn.notes.push_back(note_name(*dis) + " cannot be read (" + why + "): " + dat.name +
                             "'s checksum is not checked");
        return;
    }
    turn.files_read.push_back(*dis);
    check_sent_signature(*dis, sent, record_size, expected_sent, turn);
    if (byte_sum(dat.bytes) + byte_sum(sent) != expected) {
        turn.notes.push_back(dat.name + ": checksum differs from the gen file (stale, edited?)");
    }
}

}  // namespace

std::optional<int> gen_file_turn(const std::filesystem::path& gen) {
    FileRead read = read_regular_file(gen, kGenSize);
    const WipedOnExit wiped{read.bytes};
    constexpr std::size_t kTurnAt = 153;
    if (!read.ok() || read.bytes.size() < kTurnAt + 2) return std::nullopt;
    const int turn = read_le16(read.bytes.data() + kTurnAt);
    if (turn <= 0) return std::nullopt;
    return turn;
}

PlayerTurn read_unpacked_turn(const UnpackedSet& set, int player, const StarMap* map) {
    PlayerTurn turn;
    turn.source = TurnSource::unpacked;
    std::vector<std::uint8_t> gen_bytes = read_game_file(set.gen, kGenSize + 1);
    const WipedOnExit wiped_gen{gen_bytes};
    turn.files_read.push_back(set.gen);
    if (gen_bytes.size() < kGenSize) {
        throw GameFileError(quoted(set.gen) + ": holds " + std::to_string(gen_bytes.size()) +
                            " bytes, not the 157 of a gen file");
    }
    if (gen_bytes.size() > kGenSize) turn.notes.push_back(note_name(set.gen) + ": bytes after its end");
    // The host signs what it sends with the password bytes as they are, a client what it
    // writes with each byte moved on by its place.
    Signature expected{};
    Signature expected_sent{};
    for (std::size_t i = 0; i < kSignatureSize; ++i) {
        expected_sent[i] = gen_bytes[kSignatureSource + i];
        expected[i] = static_cast<std::uint8_t>(gen_bytes[kSignatureSource + i] + i + 1);
    }
    const WipedOnExit wiped_signature{expected};
    const WipedOnExit wiped_sent_signature{expected_sent};
    const GenFields gen = decode_gen(gen_bytes, 129, 153, 155);
    check_gen(gen, player, set.gen, turn);

    const CountedFile planets =
        read_counted(set.planets, kPlanetRecordSize, kMostPlanetRecords, "planets", turn);
    check_signature(planets, expected, turn);
    check_checksum(planets, set.planets_as_sent, kPlanetRecordSize, expected_sent,
                   gen.checksums[kPlanetChecksum], turn);
    take_planets(planets.records(), planets.count, planets.name, map, turn);

    if (set.starbases) {
        const CountedFile bases =
            read_counted(*set.starbases, kStarbaseRecordSize, kMostPlanetRecords, "starbases", turn);
        check_signature(bases, expected, turn);
        check_checksum(bases, set.starbases_as_sent, kStarbaseRecordSize, expected_sent,
                       gen.checksums[kStarbaseChecksum], turn);
        take_starbases(bases.records(), bases.count, bases.name, turn);
    }
    if (set.ships) {
        const CountedFile ships = read_counted(*set.ships, kShipRecordSize, kMostShipRecords, "ships", turn);
        check_signature(ships, expected, turn);
        check_checksum(ships, set.ships_as_sent, kShipRecordSize, expected_sent,
                       gen.checksums[kShipChecksum], turn);
        take_ships(ships.records(), ships.count, ships.name, turn);
    }
    return turn;
}

}  // namespace kelvaro::game::turn_detail
