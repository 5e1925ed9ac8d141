#include "game/star_map.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "game/game_files.hpp"

namespace kelvaro::game {

namespace fs = std::filesystem;

std::string name_text(const MapPlanet& planet) {
    return field_text(reinterpret_cast<const std::uint8_t*>(planet.name.data()), planet.name.size());
}

namespace {

constexpr std::size_t kXyRecordSize = 6;

// path is where name is in dir, if anywhere.
std::vector<std::uint8_t> read_exact(const fs::path& dir, const std::optional<fs::path>& path,
                                     std::string_view name, std::size_t size,
                                     std::string_view what, std::vector<fs::path>& files_read) {
    if (!path) throw GameFileError("no " + std::string(name) + " in " + quoted(dir));
    // One byte past the size tells a long file from an exact one without reading it all.
    std::vector<std::uint8_t> bytes = read_game_file(*path, size + 1);
    if (bytes.size() != size) {
        std::error_code ec;
        // A long file was cut off at size + 1 bytes, so its true length has to be asked for; a
        // short one was read whole and its byte count is already right.
        const auto actual = bytes.size() > size ? fs::file_size(*path, ec) : bytes.size();
        throw GameFileError(quoted(*path) + " holds " + std::to_string(actual) +
                            " bytes, not the " + std::to_string(size) + " of " +
                            std::to_string(kMapPlanets) + " " + std::string(what));
    }
    // Reached only when the size is exact, so a refused file is not listed.
    files_read.push_back(*path);
    return bytes;
}

constexpr std::array<std::string_view, 2> kMapFiles = {kMapPositionFile, kMapNameFile};

// paths: where each of kMapFiles is in dir, if anywhere.
StarMap decode(const fs::path& dir, const std::vector<std::optional<fs::path>>& paths,
               std::vector<fs::path>& files_read) {
    // 500 records of 6 bytes: exactly 3000.
    const auto xy = read_exact(dir, paths[0], kMapPositionFile, kMapPlanets * kXyRecordSize,
                               "map records", files_read);
    const auto nm = read_exact(dir, paths[1], kMapNameFile, kMapPlanets * kPlanetNameSize,
                               "planet names", files_read);
    StarMap map(kMapPlanets);
    for (std::size_t i = 0; i < map.size(); ++i) {
        MapPlanet& p = map[i];
        std::memcpy(p.name.data(), nm.data() + i * kPlanetNameSize, kPlanetNameSize);
        // X is at offset 0 and Y at 2; the owner that follows at 4 is not kept.
        p.x = read_le16(xy.data() + i * kXyRecordSize);
        p.y = read_le16(xy.data() + i * kXyRecordSize + 2);
    }
    return map;
}

}  // namespace

StarMap read_star_map(const fs::path& dir, std::vector<fs::path>& files_read) {
    check_game_directory(dir);
    return decode(dir, find_ignoring_case(dir, kMapFiles), files_read);
}


std::optional<StarMap> find_star_map(const fs::path& dir, std::vector<fs::path>& files_read) {
    const auto paths = find_ignoring_case(dir, kMapFiles);
    // With just one of the two present, decode goes on and throws for the other.
    if (!paths[0] && !paths[1]) return std::nullopt;
    return decode(dir, paths, files_read);
}

}  // namespace kelvaro::game
