#pragma once
// Reading a game directory's files: finding a name whatever its letter case, reading a file
// whole, and the field forms every game file uses (little-endian integers, blank-padded texts).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::game {

// A game directory or one of its files that cannot be used, with a message for the user that
// names the file and the fault.
struct GameFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The path in quotes, as every message names it.
std::string quoted(const std::filesystem::path& path);

// Throws unless dir names a directory.
void check_game_directory(const std::filesystem::path& dir);

// The entries of dir named names regardless of case, in one reading of dir, element i for
// names[i]: DOS-era directories are upper case. An exact match wins when several entries differ
// only in case. Throws when dir cannot be read.
std::vector<std::optional<std::filesystem::path>> find_ignoring_case(
    const std::filesystem::path& dir, std::span<const std::string_view> names);

// A file read whole, as every file the program reads is: opened without waiting (a FIFO cannot
// hold the program), read only when it is a regular file (a device such as /dev/zero never
// ends), and never past limit bytes.
struct FileRead {
    std::vector<std::uint8_t> bytes;
    int error = 0;             // why it could not be read (EISDIR for a directory), or 0
    bool not_regular = false;  // a FIFO, a device or a socket
    bool ok() const { return error == 0 && !not_regular; }
};
FileRead read_regular_file(const std::filesystem::path& path, std::size_t limit = SIZE_MAX);

// Clears bytes that held private data before their buffer goes.
void wipe(std::span<std::uint8_t> bytes);

// The first limit bytes of the file at most (all of it by default); throws GameFileError
// naming the file when it cannot be read.
std::vector<std::uint8_t> read_game_file(const std::filesystem::path& path,
                                         std::size_t limit = SIZE_MAX);

// A 16-bit signed little-endian integer, the form of nearly every number in the game's files.
std::int16_t read_le16(const std::uint8_t* bytes);
// The same for the 32-bit numbers of the turn files (populations, money, minerals).
std::int32_t read_le32(const std::uint8_t* bytes);

// A fixed-width text field: it ends at the first zero byte, and its trailing blanks go.
std::string field_text(const std::uint8_t* bytes, std::size_t width);

}  // namespace kelvaro::game
