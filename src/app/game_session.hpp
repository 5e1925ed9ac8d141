#pragma once
// The game a player names with --game: read and checked before the terminal is taken, and its
// files and the names of its files counted as in use for the whole run, so that no report is
// written over one of them or takes the place of one.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/game_directory.hpp"
#include "report/files_in_use.hpp"

namespace kelvaro::app {

struct GameSession {
    game::GameDirectory directory;
    std::vector<report::FileInUse> files_in_use;
};

// The game in dir, with the turn of player when asked for, under host when given (its
// configuration file is read all the same). With a turn, the configuration's notes come first
// in the turn's notes, or one that says none was found. Throws game::GameFileError, its
// message naming the file and the fault, or game::NoTurnOfPlayer.
GameSession open_game(const std::filesystem::path& dir, std::optional<int> player = std::nullopt,
                      std::optional<game::HostKind> host = std::nullopt);

// A directory as the screen shows it: made absolute, shortened from the left with "..." to at
// most width cells, in code page 437.
std::string shown_directory(const std::filesystem::path& dir, std::size_t width);

// The main screen's notice line for a game: "Game: " or, with a turn, "Player 7, turn 61: "
// ("Player 7, turn 61, HOST: " with the host), then its directory, made absolute, shortened
// from the left with "..." to at most width cells in all, in code page 437.
std::string game_notice(const std::filesystem::path& dir, std::size_t width,
                        const game::PlayerTurn* turn = nullptr,
                        const game::HostConfiguration* host = nullptr);

}  // namespace kelvaro::app
