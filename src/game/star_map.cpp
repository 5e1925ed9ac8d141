#include "game/star_map.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "game/game_files.hpp"

namespace kelvaro::game {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kXyRecordSize = 6;

// path is where find_ignoring_case found name in dir, if anywhere.
std::vector<std::uint8_t> read_exact(const fs::path& dir, const std::optional<fs::path>& path,
                                     std::string_view name, std::size_t size,
                                     std::string_view what, std::vector<fs::path>& files_read) {
    if (!path) throw GameFileError("no " + std::string(name) + " in " + quoted(dir));
    // One byte past the size tells a long file from an exact one without reading it all.
    std::vector<std::uint8_t> bytes = read_game_file(*path, size + 1);
    if (bytes.size() != size) {
        std::error_code ec;
        const auto actual = bytes.size() > size ? fs::file_size(*path, ec) : bytes.size();
        throw GameFileError(quoted(*path) + " holds " + std::to_string(actual) +
                            " bytes, not the " + std::to_string(size) + " of " +
                            std::to_string(kMapPlanets) + " " + std::string(what));
    }
    files_read.push_back(*path);
    return bytes;
}

StarMap decode(const fs::path& dir, const std::optional<fs::path>& xy_path,
               const std::optional<fs::path>& nm_path, std::vector<fs::path>& files_read) {
    const auto xy = read_exact(dir, xy_path, kMapPositionFile, kMapPlanets * kXyRecordSize,
                               "map records", files_read);
    const auto nm = read_exact(dir, nm_path, kMapNameFile, kMapPlanets * kPlanetNameSize,
                               "planet names", files_read);
    StarMap map(kMapPlanets);
    for (std::size_t i = 0; i < map.size(); ++i) {
        MapPlanet& p = map[i];
        std::memcpy(p.name.data(), nm.data() + i * kPlanetNameSize, kPlanetNameSize);
        p.x = read_le16(xy.data() + i * kXyRecordSize);
        p.y = read_le16(xy.data() + i * kXyRecordSize + 2);
    }
    return map;
}

}  // namespace

StarMap read_star_map(const fs::path& dir, std::vector<fs::path>& files_read) {
    check_game_directory(dir);
    return decode(dir, find_ignoring_case(dir, kMapPositionFile),
                  find_ignoring_case(dir, kMapNameFile), files_read);
}

StarMap read_star_map(const fs::path& dir) {
    std::vector<fs::path> files_read;
    return read_star_map(dir, files_read);
}

std::optional<StarMap> find_star_map(const fs::path& dir, std::vector<fs::path>& files_read) {
    const auto xy_path = find_ignoring_case(dir, kMapPositionFile);
    const auto nm_path = find_ignoring_case(dir, kMapNameFile);
    if (!xy_path && !nm_path) return std::nullopt;
    return decode(dir, xy_path, nm_path, files_read);
}

}  // namespace kelvaro::game
