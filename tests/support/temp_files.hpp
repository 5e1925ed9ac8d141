#pragma once
// Files for tests: a private temporary directory, and ways to write a file, to read one back
// byte for byte and to see what a directory holds.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
// Makes file hold exactly bytes.
void write_file(const std::filesystem::path& file, std::string_view bytes);
// The names in dir, sorted: a file that a step left behind shows.
std::vector<std::string> file_names(const std::filesystem::path& dir);

}  // namespace kelvaro::testing
