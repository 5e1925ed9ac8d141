#include "travel/mkplanetxy.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "game/game_files.hpp"
#include "game/star_map.hpp"

namespace kelvaro::travel {

namespace fs = std::filesystem;

namespace {

using game::quoted;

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

std::vector<PlanetRecord> read_game_map(const fs::path& game_dir) {
    game::StarMap map;
    try {
        map = game::read_star_map(game_dir);
    } catch (const game::GameFileError& e) {
        throw MkPlanetXyError(e.what());
    }
    std::vector<PlanetRecord> records(map.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        records[i] = PlanetRecord{map[i].name, map[i].x, map[i].y};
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
