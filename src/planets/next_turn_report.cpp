#include "planets/next_turn_report.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/screen.hpp"

namespace kelvaro::planets {

namespace {

// The lowest a report window reaches, its frame on the row below, clear of the screen's foot.
constexpr int kLowestReportRow = platform::kRows - 2;
constexpr int kWidestReportCol = platform::kCols - 1;

int whole(float value) { return static_cast<int>(std::min(std::trunc(value), 1e9f)); }
std::int32_t clans_of(float people) { return static_cast<std::int32_t>(std::min(std::trunc(people / 100), 2e9f)); }

std::string signed_number(int value) { return (value < 0 ? "" : "+") + std::to_string(value); }

// "No tax: colonists' happiness would be 28, below 31" where the rule takes a tax away.
std::optional<std::string> no_tax_line(const rules::PeopleNextTurn& people, std::string_view who,
                                       game::HostKind host) {
    if (!people.tax_withheld()) return std::nullopt;
    const std::string whose = "No tax: " + std::string(who) + "' happiness ";
    switch (people.no_tax) {
    case rules::NoTax::unhappy_now:
        return whose + "is " + std::to_string(people.happiness.now) + ", below 30";
    case rules::NoTax::unhappy_next:
        return whose + "would be " + std::to_string(people.happiness.next) + ", below " +
               std::to_string(rules::least_paying_happiness(host));
    case rules::NoTax::none: break;
    }
    return std::nullopt;
}

}  // namespace

std::string happiness_text(const rules::HappinessNextTurn& h) {
    return std::to_string(h.next) + " (" + signed_number(h.applied()) + ")";
}

rules::PlanetPeople people_as_typed(const TaxInputs& in, const game::TurnPlanet& planet, int owner,
                                    float colonist_rate) {
    rules::PlanetPeople people = rules::people_of(planet, owner);
    people.colonist_clans = clans_of(in.colonists);
    const bool natives = in.natives > 0;
    people.native_clans = natives ? clans_of(in.natives) : 0;
    people.native_race = natives ? in.race : 0;
    people.native_government = natives ? in.government : 0;
    people.colonist_tax = whole(natives ? colonist_rate : in.rate);
    people.native_tax = natives ? whole(in.rate) : 0;
    return people;
}

report::ReportLines next_turn_lines(const rules::NextTurn& next, int row, int col) {
    report::ReportLines lines;
    const auto add = [&](std::string text) { lines.push_back({row++, col, std::move(text)}); };
    const std::string rules_of = "Next turn by " + std::string(game::host_name(next.host)) + " rules: ";
    if (next.has_natives) {
        add(rules_of + std::to_string(next.income) + " MC (colonists " + std::to_string(next.colonists.tax) +
            " MC, natives " + std::to_string(next.natives.tax) + " MC)");
        add("Happiness next turn: colonists " + happiness_text(next.colonists.happiness) + ", natives " +
            happiness_text(next.natives.happiness));
        add("Highest rates that keep happiness from falling: colonists " +
            std::to_string(next.colonists.highest_safe_rate) + " %, natives " +
            std::to_string(next.natives.highest_safe_rate) + " %");
    } else {
        add(rules_of + std::to_string(next.income) + " MC");
        add("Happiness next turn: colonists " + happiness_text(next.colonists.happiness));
        add("Highest rate that keeps happiness from falling: " +
            std::to_string(next.colonists.highest_safe_rate) + " %");
    }
    if (auto line = no_tax_line(next.colonists, "colonists", next.host)) add(*line);
    if (next.has_natives) {
        if (auto line = no_tax_line(next.natives, "natives", next.host)) add(*line);
    }
    if (next.capped) add("Capped at MaxPlanetaryIncome " + std::to_string(next.cap) + " MC");
    return lines;
}

PlanetTaxReport with_next_turn(report::ReportLines lines, const kit::Rect& window, const NextTurnSource& source) {
    const bool natives = source.in.natives > 0;
    if (natives && !source.colonist_rate) return {std::move(lines), window};
    const rules::PlanetPeople people =
        people_as_typed(source.in, source.planet, source.player, source.colonist_rate.value_or(0));
    const rules::NextTurn next = rules::next_turn(people, source.host);
    for (report::ReportLine& line : next_turn_lines(next, lines.back().row + 1)) lines.push_back(std::move(line));
    PlanetTaxReport out{std::move(lines), window};
    out.window.right = kWidestReportCol;
    // A line longer than the window is wide takes a second row on the screen.
    int rows_added = 0;
    for (const report::ReportLine& line : out.lines) {
        if (static_cast<int>(line.text.size()) > out.window.right - line.col + 1) ++rows_added;
    }
    const int pause_row = out.lines.back().row + rows_added + 2;
    out.window.bottom = std::max(out.window.bottom, std::min(pause_row, kLowestReportRow));
    const int raised = std::max(0, pause_row - kLowestReportRow);
    out.window.top -= raised;
    for (report::ReportLine& line : out.lines) line.row -= raised;
    return out;
}

}  // namespace kelvaro::planets
