#include "report/write_target.hpp"

#include <cerrno>

#include "report/file_error.hpp"
#include "report/file_replacement.hpp"
#include "report/files_in_use.hpp"

namespace kelvaro::report {

WriteTarget check_write_target(const std::string& name, WriteRules rules) {
    WriteTarget target{.path = follow_links(name), .existing = std::nullopt};
    struct stat st {};
    if (::stat(target.path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) fail_with(EISDIR);
        // The next read of such a file would find the report instead of what it held.
        if (is_file_in_use({st.st_dev, st.st_ino})) throw FileError(FileFault::in_use);
        if (S_ISREG(st.st_mode)) {
            target.existing = st;
        } else if (rules.devices_allowed) {
            target.device = true;
        } else {
            throw FileError(FileFault::not_regular);
        }
    }
    // ... and a file of such a name would be read in place of the one the program reads there.
    if (is_name_in_use(target.path)) throw FileError(FileFault::name_in_use);
    // A file its owner made read-only is not to be replaced behind their back, even though the
    // directory would allow it.
    if (target.existing) require_writable(target.path);
    return target;
}

}  // namespace kelvaro::report
