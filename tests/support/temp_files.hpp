#pragma once
// Files for tests: a private temporary directory and a way to read a file back byte for byte.

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvaro::testing {

// A fresh directory under the system's temporary directory, removed with everything in it
// (read-only leftovers of a test included) when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The whole file, or "" when it cannot be read.
std::string read_file(const std::filesystem::path& file);

}  // namespace kelvaro::testing
