#include "planets/planet_choice.hpp"

#include <optional>
#include <string_view>
#include <utility>

#include "kit/remembered_list.hpp"
#include "planets/planet_answers.hpp"

namespace kelvaro::planets {

namespace {

constexpr std::string_view kTypeTheValues = "Type the values";
// A page that stays over the form and clear of the status line.
constexpr int kPageRows = 15;

// A planet's report: the lines of its values under its heading on the row above them.
report::ReportLines with_heading(report::ReportLines lines, const game::TurnPlanet& planet,
                                 int turn) {
    const int row = lines.front().row - 1;
    lines.insert(lines.begin(), {row, 5, planet_heading(planet, turn)});
    return lines;
}

}  // namespace

void run_planet_passes(const game::PlayerTurn& turn, const dialogues::PassFrame& frame,
                       const kit::Rect& planet_window, const PlanetPass& fill_form) {
    // "133 Virgo Pegasi": the id right-aligned in three columns; a typed letter looks for a
    // planet by its name, typed digits by its id.
    kit::RememberedList list("Select Planet", kTypeTheValues, kit::CellPoint{.row = 3, .col = 12},
                             kPageRows);
    for (const game::TurnPlanet& planet : turn.planets) {
        list.add(game::planet_label(planet.id, planet.name, game::kListIdWidth), planet.name, planet.id);
    }
    const game::TurnPlanet* planet = nullptr;
    dialogues::run_passes_after_choice(
        frame,
        [&](dialogues::PassMemory&) {
            if (!list.choose()) return false;
            const std::optional<std::size_t> record = list.record();
            planet = record ? &turn.planets[*record] : nullptr;
            return true;
        },
        [&](dialogues::PassMemory& memory) -> dialogues::PassReport {
            report::ReportLines lines = fill_form(memory, planet);
            if (planet == nullptr) return {.lines = std::move(lines)};
            return {.lines = with_heading(std::move(lines), *planet, turn.turn),
                    .window = planet_window};
        });
}

}  // namespace kelvaro::planets
