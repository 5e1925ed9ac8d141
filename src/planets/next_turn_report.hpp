#pragma once
// The block a planet's tax report ends with: what next turn brings it by the host's rules,
// from the answers as typed (so a changed rate shows its effect) and the planet's own values
// for the rest.

#include <optional>
#include <string>

#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"
#include "kit/cells.hpp"
#include "planets/tax_model.hpp"
#include "report/report_line.hpp"
#include "rules/next_turn.hpp"

namespace kelvaro::planets {

// The planet's people with the typed answers in place of its own: natives as typed (the rate
// is theirs when there are any, the colonists' otherwise, who then pay colonist_rate), whole
// clans and whole rates.
rules::PlanetPeople people_as_typed(const TaxInputs& in, const game::TurnPlanet& planet, int owner,
                                    float colonist_rate);

// Next turn's happiness and the change applied: "100 (+0)", "84 (-2)".
std::string happiness_text(const rules::HappinessNextTurn& happiness);

// "Next turn by HOST rules: ...", the happiness and the highest safe rates, then a line for
// each tax the happiness rule or the income cap cuts; from row on, at col.
report::ReportLines next_turn_lines(const rules::NextTurn& next, int row, int col = 5);

// A planet's report lines and the window they stand in on the screen, with the block after
// them: the window as wide as the block needs, as tall as it needs, and raised with its lines
// where it would run past the screen's foot. Beside typed natives the colonists pay their own
// rate; without one (the turn's was left out) there is no block.
struct PlanetTaxReport {
    report::ReportLines lines;
    kit::Rect window;
};
struct NextTurnSource {
    const TaxInputs& in;
    const game::TurnPlanet& planet;
    std::optional<float> colonist_rate;
    const game::HostConfiguration& host;
    int player;
};
PlanetTaxReport with_next_turn(report::ReportLines lines, const kit::Rect& window, const NextTurnSource& source);

}  // namespace kelvaro::planets
