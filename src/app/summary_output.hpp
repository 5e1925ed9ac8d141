#pragma once
// kelvaro --game DIR --summary: the turn's summary as plain text on standard output, in the
// character set of the user's locale by the same rule as a report file, each line ended with
// LF; what the turn's checks found on standard error, each line after "note: ".

#include <cstdio>

#include "app/game_session.hpp"

namespace kelvaro::app {

// The summary of the game's turn. The exit status: 0 once all of
// it has reached out, 1 (said on err) when it could not be written, 2 (said on err) when the
// directory holds no turn.
int print_turn_summary(const GameSession& game, std::FILE* out, std::FILE* err);

}  // namespace kelvaro::app
