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

#include "runtime/files_in_use.hpp"

namespace kelvaro::travel {

inline constexpr std::size_t kRecordSize = 24;
inline constexpr std::size_t kNameSize = 20;
// A trip report labels a planet with the first 17 bytes of its name.
inline constexpr std::size_t kLabelSize = 17;
inline constexpr const char* kPlanetFileName = "planetxy.dat";

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

struct PlanetRecord {
    std::array<char, kNameSize> name{};  // as stored, zero bytes included
    std::int16_t x = 0;
    std::int16_t y = 0;

    std::string label() const { return std::string(name.data(), kLabelSize); }
    bool operator==(const PlanetRecord&) const = default;
};

RecordBytes encode_record(const PlanetRecord& record);
PlanetRecord decode_record(std::span<const std::uint8_t, kRecordSize> bytes);

// The record a typed planet number names: the nearest whole number, halves to the even one.
std::int32_t record_number(float planet_number);

class PlanetFile {
public:
    // Opened for reading and writing, or for reading only when it may not be written; a missing
    // file is created empty. Nothing when it can be neither opened nor created, with the reason.
    static std::optional<PlanetFile> open(const std::filesystem::path& path, std::string& reason);

    PlanetFile(PlanetFile&& other) noexcept;
    PlanetFile& operator=(PlanetFile&& other) noexcept;
    PlanetFile(const PlanetFile&) = delete;
    PlanetFile& operator=(const PlanetFile&) = delete;
    ~PlanetFile();

    bool writable() const { return writable_; }

    // Record n from 1. Whatever lies past the end of the file reads as zero bytes, and so does
    // a record number below 1.
    PlanetRecord record(std::int32_t n) const;

private:
    PlanetFile(int fd, bool writable)
        : fd_(fd), writable_(writable), in_use_(runtime::note_file_in_use(fd)) {}

    int fd_ = -1;
    bool writable_ = false;
    runtime::FileInUse in_use_;  // no report may be written over the map while it is read
};

}  // namespace kelvaro::travel
