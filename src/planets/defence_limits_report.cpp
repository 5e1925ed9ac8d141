#include "planets/defence_limits_report.hpp"

#include <algorithm>
#include <string>

namespace kelvaro::planets {

report::ReportLines defence_limit_lines(const game::TurnPlanet& planet, const rules::StarbaseLimits& limits,
                                        int row) {
    const std::int32_t most = rules::most_structures(rules::Structure::defense_posts, planet.colonist_clans);
    return {{row, 5,
             "Most defense posts for " + std::to_string(planet.colonist_clans) + " clans: " +
                 std::to_string(most) + " (now " + std::to_string(planet.defense_posts) + ")"},
            {row + 1, 5,
             "Starbase limits: " + std::to_string(limits.defense) + " defense, " +
                 std::to_string(limits.fighters) + " fighters"}};
}

PlanetDefenceReport with_defence_limits(report::ReportLines lines, const kit::Rect& window,
                                        const game::TurnPlanet& planet, const rules::StarbaseLimits& limits) {
    for (report::ReportLine& line : defence_limit_lines(planet, limits, lines.back().row + 1)) {
        lines.push_back(std::move(line));
    }
    PlanetDefenceReport out{std::move(lines), window};
    // Room for the pause two rows under the last line.
    out.window.bottom = std::max(out.window.bottom, out.lines.back().row + 2);
    return out;
}

}  // namespace kelvaro::planets
