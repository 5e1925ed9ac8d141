/*
 * Keeps one process-wide list of notes that the checks search. A FileInUse built from an entry
 * adds it and takes an equal one out when it dies or is assigned over, so the list follows the
 * lifetimes of these objects. Files are keyed by device and inode, names by their directory's
 * identity plus the name. A key built for a check must match the noted one in every field.
 */
#include "report/files_in_use.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/text_value.hpp"

namespace kelvaro::report {

namespace {

// One entry per note: the same file may be noted by two readers at once.
std::vector<InUseEntry>& files_in_use() {
    static std::vector<InUseEntry> files;
    return files;
}

bool is_noted(const InUseEntry& entry) {
    const auto& files = files_in_use();
    return std::find(files.begin(), files.end(), entry) != files.end();
}

}  // namespace

std::optional<FileIdentity> identity_of(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

FileInUse::FileInUse(InUseEntry entry) : entry_(entry) { files_in_use().push_back(std::move(entry)); }

// A plain move would leave the source's optional engaged, and its destructor would still look for
// a note to remove.
FileInUse::FileInUse(FileInUse&& other) noexcept : entry_(std::exchange(other.entry_, std::nullopt)) {}

FileInUse& FileInUse::operator=(FileInUse&& other) noexcept {
    if (this != &other) {
        release();
        entry_ = std::exchange(other.entry_, std::nullopt);
    }
    return *this;
}

void FileInUse::release() {
    if (!entry_) return;
    auto& files = files_in_use();
    auto it = std::find(files.begin(), files.end(), *entry_);
    // One equal entry goes, so a second reader's note of the same file still holds.
    if (it != files.end()) files.erase(it);
    entry_.reset();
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

FileInUse note_name_in_use(const std::filesystem::path& directory, std::string_view name,
                           NameCase name_case) {
    const std::string noted(name_case == NameCase::any ? runtime::lower_case(name) : name);
    if (auto dir = identity_of(directory)) return FileInUse(InUseEntry{*dir, noted, name_case});
    return {};
}

bool is_file_in_use(FileIdentity file) { return is_noted(InUseEntry{file, {}}); }

bool is_name_in_use(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    // With an empty name the key would equal a file note on the directory itself.
    if (name.empty()) return false;
    const std::filesystem::path parent = path.parent_path();
    const auto dir = identity_of(parent.empty() ? std::filesystem::path(".") : parent);
    // XYPLAN.DAT matches an any-case note held as xyplan.dat, while an exact note needs the very
    // same spelling.
    return dir && (is_noted(InUseEntry{*dir, runtime::lower_case(name), NameCase::any}) ||
                   is_noted(InUseEntry{*dir, name, NameCase::exact}));
}

}  // namespace kelvaro::report
