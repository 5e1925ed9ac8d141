#pragma once
// A game's map: the planets' positions in xyplan.dat (X, Y, owner, one 6-byte record per
// planet) and their names in planet.nm (20 blank-padded bytes per planet), 500 planets each.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::game {

inline constexpr std::string_view kMapPositionFile = "xyplan.dat";
inline constexpr std::string_view kMapNameFile = "planet.nm";
inline constexpr int kMapPlanets = 500;
inline constexpr std::size_t kPlanetNameSize = 20;

// One planet, as the map holds it and as a planet file records it.
struct MapPlanet {
    std::array<char, kPlanetNameSize> name{};  // as stored, padding and zero bytes included
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const MapPlanet&) const = default;
};

// The planet's name without its padding, every other byte kept: the screen shows each as its
// glyph, and a report writes a control code as that glyph too.
std::string name_text(const MapPlanet& planet);

// Planet n at n - 1.
using StarMap = std::vector<MapPlanet>;

// The map of dir; throws GameFileError when either file is missing, unreadable or not the size
// of 500 records. The two files are added to files_read.
StarMap read_star_map(const std::filesystem::path& dir,
                      std::vector<std::filesystem::path>& files_read);

// The map of dir, a directory check_game_directory has let through: nothing when it holds
// neither file; otherwise as read_star_map. The two files are added to files_read.
std::optional<StarMap> find_star_map(const std::filesystem::path& dir,
                                     std::vector<std::filesystem::path>& files_read);

}  // namespace kelvaro::game
