/*
 * Keeps a process-wide list of device and inode pairs. A FileInUse adds its pair when built from
 * one and takes it out when released, so the list follows the lifetimes of the notes. Lookups
 * compare identities, not paths.
 */
#include "runtime/files_in_use.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace kelvaro::runtime {

namespace {

// One entry per note: the same file may be noted by two readers at once.
std::vector<FileIdentity>& files_in_use() {
    static std::vector<FileIdentity> files;
    return files;
}

}  // namespace

std::optional<FileIdentity> identity_of(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

FileInUse::FileInUse(FileIdentity file) : file_(file) { files_in_use().push_back(file); }

// The source is left empty, so its destructor removes nothing and the entry stays listed once.
FileInUse::FileInUse(FileInUse&& other) noexcept : file_(std::exchange(other.file_, std::nullopt)) {}

FileInUse& FileInUse::operator=(FileInUse&& other) noexcept {
    // Without this test, assigning a note to itself would release its entry and leave it empty.
    if (this != &other) {
        release();
        file_ = std::exchange(other.file_, std::nullopt);
    }
    return *this;
}

void FileInUse::release() {
    if (!file_) return;
    auto& files = files_in_use();
    auto it = std::find(files.begin(), files.end(), *file_);
    // Erases a single entry: a file noted twice stays in use until both notes are gone.
    if (it != files.end()) files.erase(it);
    file_.reset();
}

FileInUse note_file_in_use(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    return FileInUse(FileIdentity{st.st_dev, st.st_ino});
}

FileInUse note_file_in_use(const std::filesystem::path& path) {
    if (auto file = identity_of(path)) return FileInUse(*file);
    return {};
}

bool is_file_in_use(FileIdentity file) {
    const auto& files = files_in_use();
    return std::find(files.begin(), files.end(), file) != files.end();
}

}  // namespace kelvaro::runtime
