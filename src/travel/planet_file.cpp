#include "travel/planet_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "game/game_files.hpp"
#include "runtime/rounding.hpp"

namespace kelvaro::travel {

namespace {

void write_le16(std::uint8_t* p, std::int16_t value) {
    auto u = static_cast<std::uint16_t>(value);
    p[0] = static_cast<std::uint8_t>(u & 0xFF);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}

// A directory opens read-only without complaint and only fails on the first read, so it is
// refused here, where the reason can still be told.
bool refuse_non_file(int fd, std::string& reason) {
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
        return true;
    }
    if (S_ISDIR(st.st_mode)) {
        reason = std::strerror(EISDIR);
        return true;
    }
    return false;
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    missing = fd < 0 && errno == ENOENT;
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    if (refuse_non_file(fd, reason)) {
        ::close(fd);
        return std::nullopt;
    }
    return PlanetFile(fd);
}

PlanetFile::PlanetFile(PlanetFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), in_use_(std::move(other.in_use_)) {}

PlanetFile& PlanetFile::operator=(PlanetFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        in_use_ = std::move(other.in_use_);
    }
    return *this;
}

PlanetFile::~PlanetFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<PlanetRecord> PlanetFile::record(std::int32_t n) const {
    if (n < 1 || fd_ < 0) return std::nullopt;
    RecordBytes bytes{};
    const off_t offset = static_cast<off_t>(n - 1) * static_cast<off_t>(kRecordSize);
    std::size_t got = 0;
    while (got < kRecordSize) {
        const ssize_t r = ::pread(fd_, bytes.data() + got, kRecordSize - got,
                                  offset + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        // The end of the file, or a read that fails: no planet n here.
        if (r <= 0) return std::nullopt;
        got += static_cast<std::size_t>(r);
    }
    return decode_record(bytes);
}

}  // namespace kelvaro::travel
