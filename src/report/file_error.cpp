/*
 * Builds the exception for a refused file, its text taken from strerror or from a fixed sentence
 * per fault; both constructors here end in the three-argument one.
 */
#include "report/file_error.hpp"

#include <cstring>

namespace kelvaro::report {

namespace {

const char* reason_of(FileFault fault) {
    switch (fault) {
    case FileFault::in_use: return "The program is reading this file";
    case FileFault::name_in_use: return "This name is kept for game files";
    case FileFault::not_regular: return "Not a regular file";
    // These two have no sentence of their own here and get the general one below.
    case FileFault::system:
    case FileFault::other: break;
    }
    return "Cannot use this file";
}

}  // namespace

FileError::FileError(int error) : FileError(FileFault::system, error, std::strerror(error)) {}

FileError::FileError(FileFault fault) : FileError(fault, 0, reason_of(fault)) {}

void fail_with(int error) { throw FileError(error); }

}  // namespace kelvaro::report
