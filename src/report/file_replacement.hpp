#pragma once
// Writing a file so that a failure never leaves half of it: the new content goes into a
// temporary file beside the old one (".NAME.XXXXXX"), flushed to disk, and only then takes the
// old one's name. Shared by the report file channel and kelvaro-mkplanetxy.
//
// Every function throws FileError with the system's reason.

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/removed_on_signal.hpp"

namespace kelvaro::report {

// Where a file written under name really lies: each link on the way followed as open() would
// follow it, as far as the path leads (the rest appended as it stands, for a file still to be
// made). A link that the kernel's protected_symlinks rule would not let us follow is refused with
// EACCES: one in a sticky world-writable directory (/tmp) that belongs neither to us nor to the
// directory's owner, planted there for someone else to write through. "" stays "".
std::string follow_links(const std::string& name);

// Fails unless we may write the file at path: a file its owner made read-only is not to be
// replaced behind their back, even though the directory would allow it.
void require_writable(const std::string& path);

// Writes all of bytes to fd, however many calls it takes.
void write_all(int fd, std::string_view bytes);
// Closes a descriptor that was written to (fd is -1 afterwards), failing when the close says
// the data did not get there.
void close_written(int& fd);

// Writes content over the regular file open on fd, for a file that cannot be replaced (its
// directory is closed to us). The writing must not fail half-way: the content's whole size is
// taken on the disk first (beyond the file size limit or on a full disk this is what fails),
// and when it cannot be, the file is left as it was. Only once every byte is there is the
// file cut to the content's length and flushed.
void rewrite_in_place(int fd, std::string_view content);

class FileReplacement {
public:
    // A temporary beside target (a path with its links followed). With old, the file it
    // replaces, the temporary takes that file's owner (where we may give it) and mode; without,
    // the mode of any new file. The temporary is removed when the object goes before it is put
    // in place, and also when a signal ends the program.
    FileReplacement(const std::string& target, const struct stat* old);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void write(std::string_view bytes) { write_all(fd_, bytes); }

    // Flushes and closes the temporary, then renames it over target.
    void replace();
    // As replace(), but only where nothing stands at target by then (EEXIST otherwise): a file
    // that appeared meanwhile is not replaced unasked. On a file system without hard links the
    // check made before writing has to do.
    void create();

private:
    void finish_writing();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    platform::RemovedOnSignal removal_;
};

}  // namespace kelvaro::report
