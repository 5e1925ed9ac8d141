#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "dialogues/question.hpp"
#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"

namespace kelvaro::planets {

// The questions in the order asked: tax rate, natives, colonists.
inline constexpr std::size_t kTaxQuestions = 3;
// Values already typed when a pass begins (the player's own planet, say), in that order; an
// empty one leaves its question blank.
using TaxTypedAnswers = std::array<std::optional<dialogues::TypedAnswer>, kTaxQuestions>;

// The whole dialogue of this calculator, pass after pass, until the user declines to go on.
// With the player's turn, each pass begins with the "Select Planet" list over the form (Esc
// there goes back to the main menu); a planet's values stand typed, the menus open on its
// government and race, and its report begins with the planet and the turn and ends with what
// next turn brings it by the rules of host (HOST's standard settings in the first form).
void tax_calculator(const game::PlayerTurn* turn = nullptr);
void tax_calculator(const game::PlayerTurn* turn, const game::HostConfiguration& host);

}  // namespace kelvaro::planets
