#pragma once
// The game's standard ship list and map as a game directory holds them (tests/data/), and ways
// to make a copy of it and change a few of its bytes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kelvaro::testing {

std::filesystem::path standard_game_dir();

// Copies every standard file into dir, which must exist; the copies can be written.
void copy_standard_game(const std::filesystem::path& dir);
// One file copied, replacing what stands at to, and made writable (the sources are read-only).
void copy_writable(const std::filesystem::path& from, const std::filesystem::path& to);

// A 16- or 32-bit little-endian number at offset of file.
void patch_le16(const std::filesystem::path& file, std::size_t offset, std::int16_t value);
void patch_le32(const std::filesystem::path& file, std::size_t offset, std::int32_t value);
// A text field of width bytes at offset of file, padded with blanks.
void patch_text(const std::filesystem::path& file, std::size_t offset, std::size_t width,
                std::string_view text);

// Offsets of a hull record's fields in hullspec.dat, of a component's in its file, and of a
// race's slot in truehull.dat; numbers from 1.
inline std::size_t hull_field(int hull, std::size_t field_offset) {
    return static_cast<std::size_t>(hull - 1) * 60 + field_offset;
}
inline std::size_t race_slot(int player, int slot) {
    return static_cast<std::size_t>((player - 1) * 20 + (slot - 1)) * 2;
}

}  // namespace kelvaro::testing
