#pragma once
// A starbase of the player's turn as the ship builder prices at it: its tech levels, the parts
// of a design its storage holds, what its planet has to pay with, and how the builder names it
// in its list and its report.

#include <string>

#include "dialogues/report_destination.hpp"
#include "game/player_turn.hpp"
#include "game/ship_list.hpp"
#include "kit/side_panel.hpp"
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

// The base's item in the Select Starbase list: "133 Virgo Pegasi  H6 E10 B5 T5", the id
// right-aligned in three columns.
std::string site_list_item(const BuildingSite& site);

// What the panel beside the Select Starbase list shows of a base: its tech, the hulls,
// engines, beams and launchers it stores, and its planet's money and minerals.
inline constexpr int kSitePanelRows = 10;
kit::PanelText site_panel(const BuildingSite& site);

// The report's block for the base, on a page of its own on the screen.
dialogues::SecondPage site_report_page(const BuildingSite& site, const CostAtBase& cost);

}  // namespace kelvaro::ships
