/*
 * Converts planet records to and from their 24 bytes and serves them by number from a copy of the
 * file held in memory. PlanetFile::open reads the bytes once and marks the path as in use; record
 * then cuts one slice from that copy and passes it to decode_record. encode_record and
 * decode_record spell out the same offsets, so they must change together.
 */
#include "travel/planet_file.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

#include "game/game_files.hpp"
#include "report/file_error.hpp"
#include "runtime/rounding.hpp"

namespace kelvaro::travel {

namespace {

void write_le16(std::uint8_t* p, std::int16_t value) {
    // Going through the unsigned type keeps the bit pattern: -2 becomes 0xFFFE and is stored as FE
    // FF.
    auto u = static_cast<std::uint16_t>(value);
    p[0] = static_cast<std::uint8_t>(u & 0xFF);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}

}  // namespace

RecordBytes encode_record(const PlanetRecord& record) {
    RecordBytes bytes{};
    std::memcpy(bytes.data(), record.name.data(), kNameSize);
    write_le16(bytes.data() + 20, record.x);
    write_le16(bytes.data() + 22, record.y);
    return bytes;
}

PlanetRecord decode_record(std::span<const std::uint8_t, kRecordSize> bytes) {
    PlanetRecord record;
    std::memcpy(record.name.data(), bytes.data(), kNameSize);
    record.x = game::read_le16(bytes.data() + 20);
    record.y = game::read_le16(bytes.data() + 22);
    return record;
}

std::int32_t record_number(float planet_number) {
    // The calculator only asks for numbers up to 500; anything that does not fit names no
    // record at all.
    return runtime::nearest32(planet_number).value_or(0);
}

PlanetFileKept keep_planet_file() {
    return {report::note_file_in_use(kPlanetFileName),
            report::note_name_in_use(".", kPlanetFileName, report::NameCase::exact)};
}

std::optional<PlanetFile> PlanetFile::open(const std::filesystem::path& path,
                                           std::string& reason, bool& missing) {
    game::FileRead read = game::read_regular_file(path, kPlanetFileRecords * kRecordSize);
    // Set ahead of both failure returns, so the caller can tell an absent file from an unreadable
    // one.
    missing = read.error == ENOENT;
    if (read.not_regular) {
        reason = report::FileError(report::FileFault::not_regular).what();
        return std::nullopt;
    }
    if (read.error != 0) {
        reason = std::strerror(read.error);
        return std::nullopt;
    }
    return PlanetFile(std::move(read.bytes), report::note_file_in_use(path));
}

std::optional<PlanetRecord> PlanetFile::record(std::int32_t n) const {
    if (n < 1) return std::nullopt;
    // With n at least 1 the subtraction cannot wrap. Record 3 starts at byte 48 and needs 72
    // bytes, so a file of 71 yields nothing.
    const std::size_t start = static_cast<std::size_t>(n - 1) * kRecordSize;
    if (start + kRecordSize > bytes_.size()) return std::nullopt;
    return decode_record(std::span<const std::uint8_t, kRecordSize>(bytes_.data() + start, kRecordSize));
}

}  // namespace kelvaro::travel
