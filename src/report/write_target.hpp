#pragma once
// Whether a file may be written under a name, decided in one place for reports and for
// kelvaro-mkplanetxy: a link another user planted in a shared directory is not followed, a file
// the program reads is not written over under any of its names, no file takes the name of one
// the program looks for in a directory, and only a regular file is ever replaced.

#include <sys/stat.h>

#include <optional>
#include <string>

namespace kelvaro::report {

struct WriteRules {
    // A device or a FIFO standing at the name is written where it is; otherwise refused.
    bool devices_allowed = true;
};

struct WriteTarget {
    std::string path;                     // the name with each link on the way followed
    std::optional<struct stat> existing;  // the regular file standing there, to be replaced
    bool device = false;                  // a device or a FIFO standing there
};

// Where name leads and what stands there; throws FileError when it may not be written.
WriteTarget check_write_target(const std::string& name, WriteRules rules = {});

}  // namespace kelvaro::report
