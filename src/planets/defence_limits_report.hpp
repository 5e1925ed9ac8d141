#pragma once
// The lines a planet's defence report ends with under the host's limits: how many defense
// posts its colonists can run, and what its starbase may hold.

#include "game/player_turn.hpp"
#include "kit/cells.hpp"
#include "report/report_line.hpp"
#include "rules/structures.hpp"

namespace kelvaro::planets {

// "Most defense posts for 383 clans: 68 (now 68)" and "Starbase limits: 200 defense, 60
// fighters", from row on.
report::ReportLines defence_limit_lines(const game::TurnPlanet& planet, const rules::StarbaseLimits& limits,
                                        int row);

struct PlanetDefenceReport {
    report::ReportLines lines;
    kit::Rect window;
};

// The report's lines with those after them, in a window grown downwards to hold them.
PlanetDefenceReport with_defence_limits(report::ReportLines lines, const kit::Rect& window,
                                        const game::TurnPlanet& planet, const rules::StarbaseLimits& limits);

}  // namespace kelvaro::planets
