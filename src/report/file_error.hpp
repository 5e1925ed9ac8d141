#pragma once
// A file, or the printer, that cannot be written or read. what() is the reason the user reads in
// the alert box: the system's own (strerror), the printing system's message, or the rule of the
// program that refused the file. fault() says which, so that a tool can put it in its own words.

#include <stdexcept>
#include <string>

namespace kelvaro::report {

enum class FileFault {
    system,       // the system refused: error() is its errno
    in_use,       // a file the program reads
    name_in_use,  // a name kept for the game's files or the planet file, whether there or not
    not_regular,  // something other than a regular file where only one may be replaced
    other,        // any other reason, told in what() (the printing system's)
};

class FileError : public std::runtime_error {
public:
    // The system's reason for errno error.
    explicit FileError(int error);
    // The program's own reason for fault.
    explicit FileError(FileFault fault);
    FileError(FileFault fault, int error, const std::string& reason)
        : std::runtime_error(reason), fault_(fault), error_(error) {}
    // Another reason, in its own words.
    explicit FileError(const std::string& reason) : FileError(FileFault::other, 0, reason) {}

    FileFault fault() const { return fault_; }
    // The errno behind a system fault; 0 for the others.
    int error() const { return error_; }

private:
    FileFault fault_;
    int error_;
};

// Throws FileError for errno error.
[[noreturn]] void fail_with(int error);

}  // namespace kelvaro::report
