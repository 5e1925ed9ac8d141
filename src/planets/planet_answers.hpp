#pragma once
// A planet of the player's turn as answers already typed for the tax and defence calculators:
// people from clans, the rate the tax is worked out at, the menus' items from the codes, and
// the starbase's defences. No screen here.

#include <optional>
#include <string>

#include "game/player_turn.hpp"
#include "planets/defence_calculator.hpp"
#include "planets/tax_calculator.hpp"
#include "rules/structures.hpp"

namespace kelvaro::planets {

// "Planet 133 Virgo Pegasi, turn 61", the first line of a planet's report.
std::string planet_heading(const game::TurnPlanet& planet, int turn);

struct TaxAnswers {
    TaxTypedAnswers typed = {};
    // The items the government and race menus open on, for a planet with natives: its own, or
    // the first for a code the menu does not hold.
    std::optional<int> government = {};
    std::optional<int> race = {};
    // The rate the colonists pay at themselves; none when the turn's is off its range, and
    // the report's line of what they pay is left out.
    std::optional<float> colonist_rate = {};
};

// Natives only where they live (a race and clans); the natives' rate with them, the colonists'
// without.
TaxAnswers tax_answers(const game::TurnPlanet& planet);

// The planet's defense posts and its starbase's defences, beam tech and fighters; -1 for no
// starbase (one ordered this turn is not there yet), and then 0 for the other two. The base's
// defences and fighters are held to limits, the host's, or to the turn's own check without.
DefenceTypedAnswers defence_answers(const game::TurnPlanet& planet, const game::TurnStarbase* base,
                                    std::optional<rules::StarbaseLimits> limits = std::nullopt);

}  // namespace kelvaro::planets
