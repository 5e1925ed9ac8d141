/*
 * Copies the standard game's files into a directory the test names and overwrites chosen bytes in
 * such copies. The patch functions encode a value as bytes and hand it to write_at, which changes
 * the file in place without altering what surrounds the field.
 */
#include "support/standard_game.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

namespace kelvaro::testing {

namespace fs = std::filesystem;

namespace {

void write_at(const fs::path& file, std::size_t offset, const std::string& bytes) {
    // Opening for reading as well as writing keeps the rest of the file, where writing alone would
    // empty it; a missing file is not created but ends in the throw below.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(static_cast<std::streamoff>(offset));
    io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!io) throw std::runtime_error("cannot patch " + file.string());
}

}  // namespace

fs::path standard_game_dir() { return fs::path(KELVARO_SOURCE_DIR) / "tests" / "data" / "standard_game"; }

void copy_writable(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

void copy_standard_game(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(standard_game_dir())) {
        copy_writable(entry.path(), dir / entry.path().filename());
    }
}

void patch_le16(const fs::path& file, std::size_t offset, std::int16_t value) {
    // The unsigned type makes the shifts and masks work on plain bits: -2 is 0xFFFE and is written
    // as FE FF.
    const auto u = static_cast<std::uint16_t>(value);
    write_at(file, offset, {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)});
}

void patch_le32(const fs::path& file, std::size_t offset, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    write_at(file, offset,
             {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
              static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)});
}

void patch_text(const fs::path& file, std::size_t offset, std::size_t width,
                std::string_view text) {
    std::string field(text.substr(0, width));
    // Wolf in a field of 6 gets two blanks; a longer text has already been cut to the width.
    field.resize(width, ' ');
    write_at(file, offset, field);
}

}  // namespace kelvaro::testing
