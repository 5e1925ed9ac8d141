#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "dialogues/question.hpp"
#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"

namespace kelvaro::planets {

// The questions in the order asked: outposts, starbase defence, the starbase's beam tech, its
// fighters.
inline constexpr std::size_t kDefenceQuestions = 4;
// Values already typed when a pass begins (the player's own planet, say), in that order; an
// empty one leaves its question blank.
using DefenceTypedAnswers = std::array<std::optional<dialogues::TypedAnswer>, kDefenceQuestions>;

// The whole dialogue of this calculator, pass after pass, until the user declines to go on.
// With the player's turn, each pass begins with the "Select Planet" list over the form (Esc
// there goes back to the main menu); a planet's defences and its starbase's stand typed, and
// its report begins with the planet and the turn and ends with the limits of host (HOST's
// standard settings in the first form), which also bound its starbase's answers.
void defence_calculator(const game::PlayerTurn* turn = nullptr);
void defence_calculator(const game::PlayerTurn* turn, const game::HostConfiguration& host);

}  // namespace kelvaro::planets
