#include "game/game_directory.hpp"

#include <utility>

#include "game/game_files.hpp"
#include "game/ship_list_files.hpp"

namespace kelvaro::game {

std::vector<std::string> kept_game_names() {
    std::vector<std::string> names(kGameFileNames.begin(), kGameFileNames.end());
    // The returned vector lives until the loop ends, so its strings can be moved out.
    for (std::string& name : turn_data_names()) names.push_back(std::move(name));
    return names;
}

GameDirectory load_game_directory(const std::filesystem::path& dir, std::optional<int> player,
                                  std::optional<HostKind> host) {
    check_game_directory(dir);
    GameDirectory game;
    game.path = dir;
    game.ship_list = read_ship_list(dir, game.files_read);
    game.star_map = find_star_map(dir, game.files_read);
    // The host first: its limits are those the turn's starbases are held to.
    game.configuration = find_game_configuration(dir, game.files_read);
    if (host) game.configuration.options = under_host(game.configuration.options, *host);
    game.turn = read_player_turn(dir, player, game.star_map ? &*game.star_map : nullptr,
                                 &game.configuration.options);
    if (game.turn) {
        game.files_read.insert(game.files_read.end(), game.turn->files_read.begin(),
                               game.turn->files_read.end());
    }
    if (!game.ship_list && !game.star_map && !game.turn) {
        throw GameFileError(quoted(dir) + " holds no game files");
    }
    return game;
}

}  // namespace kelvaro::game
