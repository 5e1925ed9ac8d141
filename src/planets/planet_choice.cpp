#include "planets/planet_choice.hpp"

#include <utility>

#include "planets/planet_answers.hpp"
#include "planets/planet_panel.hpp"

namespace kelvaro::planets {

namespace {

// A planet's report: the lines of its values under its heading on the row above them.
report::ReportLines with_heading(report::ReportLines lines, const game::TurnPlanet& planet,
                                 int turn) {
    const int row = lines.front().row - 1;
    lines.insert(lines.begin(), {row, 5, planet_heading(planet, turn)});
    return lines;
}

}  // namespace

PlanetList::PlanetList(const game::PlayerTurn* turn) : turn_(turn) {
    if (!turn) return;
    // "133 Virgo Pegasi": the id right-aligned in three columns; a typed letter looks for a
    // planet by its name, typed digits by its id.
    list_ = dialogues::TurnRecordList("Select Planet");
    for (const game::TurnPlanet& planet : turn->planets) {
        list_.add(game::planet_label(planet.id, planet.name, game::kListIdWidth), planet.name, planet.id);
    }
    list_.describe_with(
        [turn](std::size_t record) {
            const game::TurnPlanet& planet = turn->planets[record];
            return planet_panel(planet, turn->starbase(planet.id));
        },
        kPlanetPanelRows);
}

const game::TurnPlanet* PlanetList::planet() const {
    const std::optional<std::size_t> record = list_.record();
    return record ? &turn_->planets[*record] : nullptr;
}

void PlanetList::send_report(const dialogues::PassFrame& frame, report::ReportLines lines,
                             const kit::Rect& planet_window, dialogues::PassMemory& memory) const {
    const game::TurnPlanet* chosen = planet();
    if (!chosen) return dialogues::send_pass_report(frame, lines, memory);
    dialogues::send_pass_report(frame, with_heading(std::move(lines), *chosen, turn_->turn), memory,
                                planet_window);
}

}  // namespace kelvaro::planets
