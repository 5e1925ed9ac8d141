#pragma once
// A player's game directory as the program uses it: its ship list and its map, each when the
// directory holds one. Nothing in the directory is ever written.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"
#include "game/ship_list.hpp"
#include "game/ship_list_files.hpp"
#include "game/star_map.hpp"

namespace kelvaro::game {

// Every name the program looks for in a game directory, in any letter case, whether the
// directory holds that file or not.
inline constexpr std::array<std::string_view, 11> kGameFileNames = {
    kShipListFiles[0], kShipListFiles[1], kShipListFiles[2],       kShipListFiles[3],
    kShipListFiles[4], kRaceNameFile,     kMapPositionFile,        kMapNameFile,
    kPhostConfigurationFile, kHostConfigurationFile, kPhostShipListConfigurationFile};

// Every name under which a game directory keeps a file of the game, in lower case: those above
// and every player's turn data (turn_data_names). A file written there under one of them would
// be read as the game's own from then on, or take the place of a player's turn, ships or orders.
std::vector<std::string> kept_game_names();

struct GameDirectory {
    std::filesystem::path path;
    std::optional<ShipList> ship_list;
    std::optional<StarMap> star_map;
    std::optional<PlayerTurn> turn;
    // The host's configuration: read whenever the directory holds one, turn or no turn.
    GameConfiguration configuration;
    std::vector<std::filesystem::path> files_read;
};

// Reads and checks everything the program takes from dir, the turn of player among it (see
// read_player_turn). Throws GameFileError, its message naming the file and the fault, when dir
// is not a readable directory, when one of its files cannot be used, or when it holds neither a
// ship list, nor a map, nor a turn; NoTurnOfPlayer as read_player_turn.
// host, when given, is the host the game is run under whatever its configuration says
// (under_host).
GameDirectory load_game_directory(const std::filesystem::path& dir,
                                  std::optional<int> player = std::nullopt,
                                  std::optional<HostKind> host = std::nullopt);

}  // namespace kelvaro::game
