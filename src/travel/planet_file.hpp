#pragma once
// The planet coordinate file: fixed 24-byte records with no header, record n (from 1) for planet
// n: a 20-byte name, then X and Y as 16-bit signed little-endian integers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/star_map.hpp"
#include "report/files_in_use.hpp"

namespace kelvaro::travel {

inline constexpr std::size_t kRecordSize = 24;
inline constexpr std::size_t kNameSize = game::kPlanetNameSize;
// A trip report labels a planet with the first 17 bytes of its name.
inline constexpr std::size_t kLabelSize = 17;
inline constexpr const char* kPlanetFileName = "planetxy.dat";

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// A record holds a planet of the game's map as it is.
using PlanetRecord = game::MapPlanet;

inline std::string planet_label(const PlanetRecord& planet) {
    return std::string(planet.name.data(), kLabelSize);
}

RecordBytes encode_record(const PlanetRecord& record);
PlanetRecord decode_record(std::span<const std::uint8_t, kRecordSize> bytes);

// The record a typed planet number names: the nearest whole number, halves to the even one.
std::int32_t record_number(float planet_number);

// The current directory's planet file, which the distance calculator reads, kept from every
// report for as long as the answer lives: the file under any of its names, and its name while
// there is no such file (a report there would be read as planets).
struct PlanetFileKept {
    report::FileInUse file;
    report::FileInUse name;
};
[[nodiscard]] PlanetFileKept keep_planet_file();

// The records a planet file may hold: one per planet number the calculator asks for.
inline constexpr std::size_t kPlanetFileRecords = 500;

class PlanetFile {
public:
    // Read once, as the game's files are: a regular file only, without waiting on a FIFO, and
    // no further than its last record. The file is never made here (kelvaro-mkplanetxy makes
    // it). Nothing when it cannot be read, with the reason; missing tells that there is no file.
    static std::optional<PlanetFile> open(const std::filesystem::path& path, std::string& reason,
                                          bool& missing);

    // Record n from 1; nothing when the file holds no whole record n.
    std::optional<PlanetRecord> record(std::int32_t n) const;

private:
    PlanetFile(std::vector<std::uint8_t> bytes, report::FileInUse in_use)
        : bytes_(std::move(bytes)), in_use_(std::move(in_use)) {}

    std::vector<std::uint8_t> bytes_;
    report::FileInUse in_use_;  // no report may be written over the map while it is read
};

}  // namespace kelvaro::travel
