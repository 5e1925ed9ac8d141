#include "travel/mkplanetxy.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kelvaro::travel {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::uint8_t> read_exact(const fs::path& dir, std::string_view name,
                                     std::size_t size, std::string_view what) {
    auto path = find_ignoring_case(dir, name);
    if (!path) throw MkPlanetXyError("no " + std::string(name) + " in " + quoted(dir));
    std::ifstream in(*path, std::ios::binary);
    if (!in) throw MkPlanetXyError("cannot read " + quoted(*path) + ": " + std::strerror(errno));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) throw MkPlanetXyError("cannot read " + quoted(*path));
    if (bytes.size() != size) {
        throw MkPlanetXyError(quoted(*path) + " holds " + std::to_string(bytes.size()) +
                              " bytes, not the " + std::to_string(size) + " of " +
                              std::to_string(kGamePlanets) + " " + std::string(what));
    }
    return bytes;
}

class TempFile {
public:
    explicit TempFile(const fs::path& output) {
        fs::path dir = output.parent_path();
        if (dir.empty()) dir = ".";
        std::string pattern = (dir / ("." + output.filename().string() + ".XXXXXX")).string();
        fd_ = ::mkstemp(pattern.data());
        if (fd_ < 0) fail(output);
        path_ = pattern;
    }
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void write_all(const fs::path& output, const std::vector<std::uint8_t>& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail(output);
            done += static_cast<std::size_t>(n);
        }
        // mkstemp makes the file private; a planet file is as readable as any other file made.
        mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd_, 0666 & ~mask) != 0 || ::fsync(fd_) != 0) fail(output);
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail(output);
    }

    // Into place: without force, link() refuses an output that appeared meanwhile.
    void commit(const fs::path& output, bool force) {
        if (!force) {
            if (::link(path_.c_str(), output.c_str()) == 0) return;  // the temporary goes in ~
            if (errno == EEXIST) throw_exists(output);
            if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) fail(output);
            // A file system without hard links: fall back to the check made before writing.
        }
        if (::rename(path_.c_str(), output.c_str()) != 0) fail(output);
        path_.clear();
    }

    [[noreturn]] static void throw_exists(const fs::path& output) {
        throw MkPlanetXyError(quoted(output) + " already exists; give --force to replace it");
    }

private:
    [[noreturn]] static void fail(const fs::path& output) {
        throw MkPlanetXyError("cannot write " + quoted(output) + ": " + std::strerror(errno));
    }

    int fd_ = -1;
    std::string path_;
};

}  // namespace

std::optional<fs::path> find_ignoring_case(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    std::optional<fs::path> found;
    const std::string wanted = lower(name);
    fs::directory_iterator entries(dir, ec);
    if (ec) throw MkPlanetXyError("cannot read " + quoted(dir) + ": " + ec.message());
    for (const auto& entry : entries) {
        std::string entry_name = entry.path().filename().string();
        if (lower(entry_name) != wanted) continue;
        if (entry_name == name) return entry.path();
        // Directory order is arbitrary; take the smallest name so a run is repeatable.
        if (!found || entry.path() < *found) found = entry.path();
    }
    return found;
}

std::vector<PlanetRecord> read_game_map(const fs::path& game_dir) {
    std::error_code ec;
    auto status = fs::status(game_dir, ec);
    if (!fs::exists(status)) {
        throw MkPlanetXyError("game directory " + quoted(game_dir) + " does not exist");
    }
    if (!fs::is_directory(status)) {
        throw MkPlanetXyError(quoted(game_dir) + " is not a directory");
    }
    auto xy = read_exact(game_dir, "xyplan.dat", kGamePlanets * kXyRecordSize, "map records");
    auto nm = read_exact(game_dir, "planet.nm", kGamePlanets * kGameNameSize, "planet names");

    std::vector<PlanetRecord> records(kGamePlanets);
    for (int i = 0; i < kGamePlanets; ++i) {
        PlanetRecord& r = records[i];
        std::memcpy(r.name.data(), nm.data() + i * kGameNameSize, kNameSize);
        r.x = read_le16(xy.data() + i * kXyRecordSize);
        r.y = read_le16(xy.data() + i * kXyRecordSize + 2);
    }
    return records;
}

void write_planet_file(const fs::path& output, const std::vector<PlanetRecord>& records,
                       bool force) {
    struct stat st {};
    if (!force && ::lstat(output.c_str(), &st) == 0) TempFile::throw_exists(output);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * kRecordSize);
    for (const auto& r : records) {
        auto rec = encode_record(r);
        bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    TempFile temp(output);
    temp.write_all(output, bytes);
    temp.commit(output, force);
}

}  // namespace kelvaro::travel
