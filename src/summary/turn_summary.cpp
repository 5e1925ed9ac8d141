#include "summary/turn_summary.hpp"

#include <cstddef>
#include <cstdint>

#include "planets/tax_model.hpp"
#include "report/report_channel_text.hpp"
#include "summary/text_table.hpp"

namespace kelvaro::summary {

namespace {

std::string number(std::int64_t value) { return std::to_string(value); }

// "Bovinoid 39865", or "-" where no natives live.
std::string natives_of(const game::TurnPlanet& planet) {
    if (!planet.has_natives()) return "-";
    const auto race = static_cast<std::size_t>(planet.native_race);
    const std::string_view name =
        race >= 1 && race <= planets::native_races.size() ? planets::native_races[race - 1].name : "?";
    return std::string(name) + " " + number(planet.native_clans);
}

std::string tech_levels(const game::TurnStarbase& base) {
    return number(base.hull_tech) + "/" + number(base.engine_tech) + "/" + number(base.beam_tech) +
           "/" + number(base.torpedo_tech);
}

// A table's lines after its title.
std::vector<std::string> titled(std::string title, const TextTable& table) {
    std::vector<std::string> lines{std::move(title)};
    for (std::string& line : table.lines()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

std::string summary_first_line(const SummarySource& source) {
    return "Player " + number(source.turn.player) + ", turn " + number(source.turn.turn) + ", " +
           std::string(source.rules) + " rules, " + std::string(source.directory);
}

std::vector<std::string> planet_table(const SummarySource& source) {
    TextTable table({{"Id", Align::right},
                     {"Name"},
                     {"Clans", Align::right},
                     {"Tax %", Align::right},
                     {"Natives"},
                     {"Native tax %", Align::right}});
    std::int64_t clans = 0;
    for (const game::TurnPlanet& planet : source.turn.planets) {
        clans += planet.colonist_clans;
        table.add_row({number(planet.id), planet.name, number(planet.colonist_clans),
                       number(planet.colonist_tax), natives_of(planet),
                       planet.has_natives() ? number(planet.native_tax) : "-"});
    }
    table.add_row({"", "Total", number(clans)});
    return titled("Planets", table);
}

std::vector<std::string> starbase_table(const SummarySource& source) {
    TextTable table({{"Id", Align::right},
                     {"Planet"},
                     {"Tech H/E/B/T", Align::right},
                     {"Defense", Align::right},
                     {"Fighters", Align::right},
                     {"MC", Align::right},
                     {"Supplies", Align::right},
                     {"Neutronium", Align::right},
                     {"Tritanium", Align::right},
                     {"Duranium", Align::right},
                     {"Molybdenum", Align::right}});
    for (const game::TurnStarbase& base : source.turn.starbases) {
        const game::TurnPlanet* planet = source.turn.planet(base.id);
        const auto mined = [&](game::Mineral m) { return planet ? number(planet->mined[m]) : "-"; };
        table.add_row({number(base.id), planet ? planet->name : "", tech_levels(base),
                       number(base.defense), number(base.fighters),
                       planet ? number(planet->money) : "-", planet ? number(planet->supplies) : "-",
                       mined(game::kNeutronium), mined(game::kTritanium), mined(game::kDuranium),
                       mined(game::kMolybdenum)});
    }
    return titled("Starbases (minerals in kt)", table);
}

std::vector<std::string> turn_summary(const SummarySource& source) {
    std::vector<std::string> lines{summary_first_line(source)};
    for (const auto& table : {planet_table(source), starbase_table(source)}) {
        lines.emplace_back();
        lines.insert(lines.end(), table.begin(), table.end());
    }
    return lines;
}

std::vector<std::string> turn_summary(const game::GameDirectory& game) {
    const std::string directory = report::cp437_message(game.path.string());
    return turn_summary(SummarySource{.turn = game.turn.value(), .directory = directory});
}

}  // namespace kelvaro::summary
