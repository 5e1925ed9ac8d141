#pragma once
// A starbase of the player's turn as the ship builder prices at it: its tech levels, the parts
// of a design its storage holds, and what its planet has to pay with.

#include <string>

#include "game/player_turn.hpp"
#include "game/ship_list.hpp"
#include "ships/cost_at_base.hpp"

namespace kelvaro::ships {

struct BuildingSite {
    const game::TurnStarbase& base;
    // Nothing for a base whose planet the turn does not hold: it pays with nothing.
    const game::TurnPlanet* planet = nullptr;
};

BaseTech base_tech(const game::TurnStarbase& base);

// The counts of each part of the design, by the slots the ship list gives them.
StoredParts stored_parts(const game::TurnStarbase& base, const game::RaceHull& hull,
                         const game::Component& engine, const game::Component& beam,
                         const game::TorpedoSystem& torpedo);

PlanetStock planet_stock(const game::TurnPlanet* planet);

// "133 Virgo Pegasi", or the id alone when the turn has no name for it.
std::string site_name(const BuildingSite& site);

}  // namespace kelvaro::ships
