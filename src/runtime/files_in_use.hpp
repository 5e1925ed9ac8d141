#pragma once
// The files the program is reading while it runs (the planet file of the distance calculator,
// a game's own files). A report may not be written over one of them: the next read would find
// the report. Files are told apart by device and inode, so a link or a second name of the same
// file is the same file.

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace kelvaro::runtime {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file a path stands for (links followed); nothing when the path leads nowhere.
std::optional<FileIdentity> identity_of(const std::filesystem::path& path);

// A file counted as in use for as long as the object lives.
class FileInUse {
public:
    FileInUse() = default;
    explicit FileInUse(FileIdentity file);
    ~FileInUse() { release(); }
    FileInUse(FileInUse&& other) noexcept;
    FileInUse& operator=(FileInUse&& other) noexcept;
    FileInUse(const FileInUse&) = delete;
    FileInUse& operator=(const FileInUse&) = delete;

private:
    void release();

    std::optional<FileIdentity> file_;
};

// The file open on fd, or at path, is in use while the answer lives. A path that leads to no
// file notes nothing.
[[nodiscard]] FileInUse note_file_in_use(int fd);
[[nodiscard]] FileInUse note_file_in_use(const std::filesystem::path& path);

bool is_file_in_use(FileIdentity file);

}  // namespace kelvaro::runtime
