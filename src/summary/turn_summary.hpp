#pragma once
// The player's turn at a glance: a first line naming the turn and the rules it is seen by, then
// one table each of the planets, the starbases and the ships, rows in id order. Plain lines of
// code page 437 text, the same for the screen, a report file and standard output. No screen
// here.

#include <string>
#include <string_view>
#include <vector>

#include "game/game_directory.hpp"
#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"
#include "game/ship_list.hpp"

namespace kelvaro::summary {

struct SummarySource {
    const game::PlayerTurn& turn;
    // The host's options the figures follow; the first line names the host ("HOST", "PHost").
    const game::HostConfiguration& options;
    // The ship list the ships are built from: the game's own, or the standard one.
    const game::ShipList& ship_list;
    // The game directory as the user named it, in code page 437.
    std::string_view directory = {};
};

// "Player 7, turn 61, HOST rules, DIR".
std::string summary_first_line(const SummarySource& source);

// Each table: a title line, the heading line, the rows (and the planets' total).
std::vector<std::string> planet_table(const SummarySource& source);
std::vector<std::string> starbase_table(const SummarySource& source);
std::vector<std::string> ship_table(const SummarySource& source);

// The whole summary: the first line, then the tables, a blank line before each.
std::vector<std::string> turn_summary(const SummarySource& source);
// The same of a game directory's turn, which it must hold, named by its path as given.
std::vector<std::string> turn_summary(const game::GameDirectory& game);

}  // namespace kelvaro::summary
