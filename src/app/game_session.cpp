#include "app/game_session.hpp"

#include <optional>
#include <string_view>

#include "platform/foreign_text.hpp"
#include "runtime/text_value.hpp"
#include "ships/builtin_ship_list.hpp"

namespace kelvaro::app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "Game: ";

// The most cells the directory takes in the note that names it.
constexpr std::size_t kNoteDirectoryWidth = 40;

// The host's part of the start-up note: what its configuration file held that was not used,
// or that the directory has none.
std::vector<std::string> configuration_notes(const game::GameDirectory& directory) {
    const game::GameConfiguration& configuration = directory.configuration;
    if (configuration.file) return configuration.notes;
    return {"No host configuration in " + shown_directory(directory.path, kNoteDirectoryWidth) +
            ": the standard " + std::string(game::host_name(configuration.options.kind)) + " settings are used"};
}

}  // namespace

GameSession open_game(const fs::path& dir, std::optional<int> player, std::optional<game::HostKind> host) {
    GameSession session{game::load_game_directory(dir, player, host), {}};
    game::GameDirectory& game = session.directory;
    if (game.turn) {
        const std::vector<std::string> notes = configuration_notes(game);
        game.turn->notes.insert(game.turn->notes.begin(), notes.begin(), notes.end());
        // A game without a ship list of its own is played with the standard one.
        leave_out_ships_unknown_to(game.ship_list ? *game.ship_list : ships::builtin_ship_list(),
                                   *game.turn);
    }
    for (const fs::path& file : session.directory.files_read) {
        session.files_in_use.push_back(report::note_file_in_use(file));
    }
    // A report that put, say, xyplan.dat beside XYPLAN.DAT would be read as the game's map from
    // the next start on; one called player3.rst or ship7.dat would stand for a player's turn.
    for (const std::string& name : game::kept_game_names()) {
        session.files_in_use.push_back(report::note_name_in_use(dir, name));
    }
    return session;
}

std::string shown_directory(const fs::path& dir, std::size_t width) {
    std::error_code ec;
    fs::path shown = fs::absolute(dir, ec).lexically_normal();
    if (ec) shown = dir;
    std::string name = shown.string();
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    return runtime::keep_end(platform::screen_codes(name), width);
}

std::string game_notice(const fs::path& dir, std::size_t width, const game::PlayerTurn* turn,
                        const game::HostConfiguration* host) {
    std::string prefix(kPrefix);
    if (turn) {
        prefix = "Player " + std::to_string(turn->player) + ", turn " + std::to_string(turn->turn);
        if (host) prefix += ", " + std::string(game::host_name(host->kind));
        prefix += ": ";
    }
    return prefix + shown_directory(dir, width - prefix.size());
}

}  // namespace kelvaro::app
