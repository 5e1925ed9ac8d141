/*
 * Finds files by name whatever their case, reads them whole and decodes their fields. A low-level
 * read reports failure as a value in FileRead, and read_game_file turns that value into a
 * GameFileError with a message for the user. Buffers are wiped on the way because turn files carry
 * password bytes. The field decoders take bare pointers and check no bounds, so a caller must have
 * made sure that enough bytes are there.
 */
#include "game/game_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "runtime/text_value.hpp"

namespace kelvaro::game {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

void check_game_directory(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        // Missing is said plainly; anything else (a loop of links, a parent that may not be
        // searched, a name too long) in the system's own words.
        if (errno == ENOENT) throw GameFileError("game directory " + quoted(dir) + " does not exist");
        throw GameFileError("cannot read " + quoted(dir) + ": " + std::strerror(errno));
    }
    if (!S_ISDIR(st.st_mode)) throw GameFileError(quoted(dir) + " is not a directory");
}

std::vector<std::optional<fs::path>> find_ignoring_case(
    const fs::path& dir, std::span<const std::string_view> names) {
    std::error_code ec;
    std::vector<std::optional<fs::path>> found(names.size());
    std::vector<bool> exact(names.size(), false);
    std::vector<std::string> wanted;
    for (std::string_view name : names) wanted.push_back(runtime::lower_case(name));
    fs::directory_iterator entries(dir, ec);
    if (ec) throw GameFileError("cannot read " + quoted(dir) + ": " + ec.message());
    for (const auto& entry : entries) {
        const std::string entry_name = entry.path().filename().string();
        const std::string lowered = runtime::lower_case(entry_name);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // An exact match settles a name, and later entries are skipped for it. With "gen1.dat"
            // wanted, GEN1.DAT beats Gen1.dat as the smaller path, but gen1.dat replaces either
            // whenever it turns up.
            if (exact[i] || lowered != wanted[i]) continue;
            exact[i] = entry_name == names[i];
            // Directory order is arbitrary; take the smallest name so a run is repeatable.
            if (exact[i] || !found[i] || entry.path() < *found[i]) found[i] = entry.path();
        }
    }
    return found;
}

FileRead read_regular_file(const fs::path& path, std::size_t limit) {
    FileRead result;
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    // Asking the open descriptor rather than the path means the file checked is the file read.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        result.error = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        result.not_regular = true;
    }
    // Room for the whole file at once: a vector grown chunk by chunk would leave copies of a
    // turn file's password bytes behind in freed memory, as the stack buffer would if left.
    if (result.ok()) {
        result.bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), limit));
    }
    std::uint8_t buffer[8192];
    while (result.ok() && result.bytes.size() < limit) {
        // Asking for no more than what is left makes the result stop exactly at limit: with 10000,
        // a full first read of 8192 leaves 1808 to ask for.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - result.bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result.error = errno;
        if (n <= 0) break;
        result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    wipe(buffer);
    if (!result.ok()) {
        // An error halfway leaves no partial content for the caller.
        wipe(result.bytes);
        result.bytes.clear();
    }
    return result;
}

void wipe(std::span<std::uint8_t> bytes) {
    // Unlike a plain memset, explicit_bzero is not optimised away when the buffer is never read
    // again.
    if (!bytes.empty()) explicit_bzero(bytes.data(), bytes.size());  // an empty file has no data
}

std::vector<std::uint8_t> read_game_file(const fs::path& path, std::size_t limit) {
    FileRead read = read_regular_file(path, limit);
    // A directory also sets error, so it is tested before the general case.
    if (read.error == EISDIR) throw GameFileError(quoted(path) + " is a directory");
    if (read.not_regular) throw GameFileError(quoted(path) + " is not a regular file");
    if (read.error != 0) {
        throw GameFileError("cannot read " + quoted(path) + ": " + std::strerror(read.error));
    }
    // A member of a local is not moved implicitly on return; without std::move the bytes would be
    // copied.
    return std::move(read.bytes);
}

std::int16_t read_le16(const std::uint8_t* p) {
    // Bytes FE FF give 65534 unsigned, which becomes -2 as a signed value.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

std::int32_t read_le32(const std::uint8_t* p) {
    // Each byte is widened to unsigned first, since shifting a promoted int by 24 could reach its
    // sign bit.
    const std::uint32_t value = static_cast<std::uint32_t>(p[0]) |
                                (static_cast<std::uint32_t>(p[1]) << 8) |
                                (static_cast<std::uint32_t>(p[2]) << 16) |
                                (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(value);
}

// The zero byte is looked for first, then blanks are trimmed back from there, so bytes after the
// zero never count: "AB", a blank, a zero and "x" give "AB". A field of blanks gives an empty
// string.
std::string field_text(const std::uint8_t* bytes, std::size_t width) {
    std::size_t end = 0;
    while (end < width && bytes[end] != 0) ++end;
    while (end > 0 && bytes[end - 1] == ' ') --end;
    return std::string(reinterpret_cast<const char*>(bytes), end);
}

}  // namespace kelvaro::game
