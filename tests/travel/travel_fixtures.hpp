#pragma once
// Small game and planet files written by the tests themselves, in a private temporary directory.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/ordinary_user.hpp"
#include "support/temp_files.hpp"
#include "travel/planet_file.hpp"

namespace kelvaro::travel::testing {

namespace fs = std::filesystem;

using kelvaro::testing::as_ordinary_user;
using kelvaro::testing::read_file;
using kelvaro::testing::TempDir;

// The working directory changed for the length of a scope.
class InDirectory {
public:
    explicit InDirectory(const fs::path& dir) : saved_(fs::current_path()) {
        fs::current_path(dir);
    }
    ~InDirectory() {
        std::error_code ec;
        fs::current_path(saved_, ec);
    }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    fs::path saved_;
};

inline void write_bytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Planet {
    std::string name;
    std::int16_t x;
    std::int16_t y;
};

// The first planets of the game's standard map.
inline const std::vector<Planet> kStandardMap = {
    {"Ceti Alpha one", 1337, 2352},
    {"Orionis I", 2117, 1269},
    {"Wolf 359", 1847, 1882},
};

// A name field as the game stores it: blank-padded to 20 bytes.
inline std::array<char, kNameSize> padded_name(std::string_view name) {
    std::array<char, kNameSize> field;
    field.fill(' ');
    for (std::size_t i = 0; i < name.size() && i < kNameSize; ++i) field[i] = name[i];
    return field;
}

// A planet file of these planets, numbered from 1, names blank-padded.
inline void write_planet_file(const fs::path& path, const std::vector<Planet>& planets) {
    std::vector<std::uint8_t> bytes;
    for (const auto& p : planets) {
        auto rec = encode_record({padded_name(p.name), p.x, p.y});
        bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    write_bytes(path, bytes);
}

inline void put_le16(std::vector<std::uint8_t>& out, std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
}

// A game directory's xyplan.dat and planet.nm for 500 planets: the given ones first, the rest
// named "Planet N" at made-up positions.
inline void write_game_files(const fs::path& dir, const std::vector<Planet>& first,
                             std::string_view xy_name = "xyplan.dat",
                             std::string_view nm_name = "planet.nm") {
    std::vector<std::uint8_t> xy, nm;
    for (int n = 1; n <= 500; ++n) {
        Planet p = n <= static_cast<int>(first.size())
                       ? first[static_cast<std::size_t>(n - 1)]
                       : Planet{"Planet " + std::to_string(n),
                                static_cast<std::int16_t>(1000 + (n * 37) % 2000),
                                static_cast<std::int16_t>(1000 + (n * 91) % 2000)};
        put_le16(xy, p.x);
        put_le16(xy, p.y);
        put_le16(xy, 0);  // owner
        auto name = padded_name(p.name);
        nm.insert(nm.end(), name.begin(), name.end());
    }
    write_bytes(dir / xy_name, xy);
    write_bytes(dir / nm_name, nm);
}

}  // namespace kelvaro::travel::testing
