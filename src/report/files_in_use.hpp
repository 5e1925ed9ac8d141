#pragma once
// The files the program is reading while it runs (the planet file of the distance calculator,
// a game's own files). A report may not be written over one of them: the next read would find
// the report. Files are told apart by device and inode, so a link or a second name of the same
// file is the same file. A game's directory is read by name in any letter case, so there the
// names themselves are in use too: a new file beside XYPLAN.DAT called xyplan.dat would be
// read in its place.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::report {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file a path stands for (links followed); nothing when the path leads nowhere.
std::optional<FileIdentity> identity_of(const std::filesystem::path& path);

// How a name in use is looked for in its directory.
enum class NameCase { any, exact };

// What a note holds: a file, or a directory and a name looked for in it (in lower case when
// any letter case finds it).
struct InUseEntry {
    FileIdentity file;
    std::string name;
    NameCase name_case = NameCase::any;
    bool operator==(const InUseEntry&) const = default;
};

// A file, or a name, counted as in use for as long as the object lives.
class FileInUse {
public:
    FileInUse() = default;
    explicit FileInUse(FileIdentity file) : FileInUse(InUseEntry{file, {}}) {}
    explicit FileInUse(InUseEntry entry);
    ~FileInUse() { release(); }
    FileInUse(FileInUse&& other) noexcept;
    FileInUse& operator=(FileInUse&& other) noexcept;
    FileInUse(const FileInUse&) = delete;
    FileInUse& operator=(const FileInUse&) = delete;

private:
    void release();

    std::optional<InUseEntry> entry_;
};

// The file open on fd, or at path, is in use while the answer lives. A path that leads to no
// file notes nothing.
[[nodiscard]] FileInUse note_file_in_use(int fd);
[[nodiscard]] FileInUse note_file_in_use(const std::filesystem::path& path);

// Any file called name in directory (whatever its letter case, unless exact) is in use while
// the answer lives.
[[nodiscard]] FileInUse note_name_in_use(const std::filesystem::path& directory,
                                         std::string_view name, NameCase name_case = NameCase::any);

bool is_file_in_use(FileIdentity file);

// Whether the last part of path is a name in use in the directory before it.
bool is_name_in_use(const std::filesystem::path& path);

}  // namespace kelvaro::report
