#include "summary/turn_summary.hpp"

#include <cstddef>
#include <cstdint>

#include "planets/next_turn_report.hpp"
#include "planets/tax_model.hpp"
#include "platform/foreign_text.hpp"
#include "rules/next_turn.hpp"
#include "rules/ship_trip.hpp"
#include "ships/building_site.hpp"
#include "ships/builtin_ship_list.hpp"
#include "ships/cost_at_base.hpp"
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

// The levels as the ship builder reads them: "6/10/5/5" for hull, engine, beam and torpedo.
std::string tech_levels(const game::TurnStarbase& base) {
    std::string levels;
    for (const int level : ships::base_tech(base)) levels += (levels.empty() ? "" : "/") + number(level);
    return levels;
}

// What a player should look at on a planet next turn, the most pressing first.
std::string flags_of(const rules::NextTurn& next) {
    const bool natives = next.has_natives;
    std::vector<std::string> flags;
    if (next.colonists.tax_withheld() || (natives && next.natives.tax_withheld())) {
        flags.emplace_back("no tax");
    }
    if (next.capped) flags.emplace_back("cap");
    if (next.colonists.happiness.falls() || (natives && next.natives.happiness.falls())) {
        flags.emplace_back("falls");
    }
    if (next.colonists.happiness.riots() || (natives && next.natives.happiness.riots())) {
        flags.emplace_back("riots");
    }
    std::string text;
    for (const std::string& flag : flags) text += (text.empty() ? "" : ", ") + flag;
    return text;
}

// The ship list's name of a hull, "?" for a number it does not hold.
std::string hull_name(const game::ShipList& list, int hull) {
    const bool known = hull >= 1 && static_cast<std::size_t>(hull) <= list.hulls.size();
    return known ? list.hull(hull).name : "?";
}

// Where the trip to the waypoint ends: "arrives turn 62", "out of fuel turn 63", "stays".
std::string trip_text(const rules::ShipTrip& trip) {
    const std::string turn = " turn " + number(trip.end_turn);
    switch (trip.end) {
        case rules::TripEnd::no_warp:
        case rules::TripEnd::no_waypoint: return "stays";
        case rules::TripEnd::arrives: return "arrives" + turn;
        case rules::TripEnd::out_of_fuel: return "out of fuel" + turn;
        case rules::TripEnd::stops_short: return "stops short" + turn;
        case rules::TripEnd::too_long: return "not there by" + turn;
    }
    return "";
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
           std::string(game::host_name(source.options.kind)) + " rules, " +
           std::string(source.directory);
}

std::vector<std::string> planet_table(const SummarySource& source) {
    TextTable table({{"Id", Align::right},
                     {"Name"},
                     {"Clans", Align::right},
                     {"Tax %", Align::right},
                     {"Natives"},
                     {"Native tax %", Align::right},
                     {"Income", Align::right},
                     {"Happiness", Align::right},
                     {"Natives' happiness", Align::right},
                     {"Flags"}});
    std::int64_t clans = 0;
    std::int64_t income = 0;
    for (const game::TurnPlanet& planet : source.turn.planets) {
        const rules::NextTurn next = rules::next_turn(planet, source.options, source.turn.player);
        clans += planet.colonist_clans;
        income += next.income;
        table.add_row({number(planet.id), planet.name, number(planet.colonist_clans),
                       number(planet.colonist_tax), natives_of(planet),
                       planet.has_natives() ? number(planet.native_tax) : "-", number(next.income),
                       planets::happiness_text(next.colonists.happiness),
                       next.has_natives ? planets::happiness_text(next.natives.happiness) : "-",
                       flags_of(next)});
    }
    table.add_row({"", "Total", number(clans), "", "", "", number(income)});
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
        // What the builder pays with at this base; a base without its planet has nothing.
        const game::TurnPlanet* planet = source.turn.planet(base.id);
        const ships::PlanetStock stock = ships::planet_stock(planet);
        table.add_row({number(base.id), planet ? planet->name : "", tech_levels(base),
                       number(base.defense), number(base.fighters), number(stock.money),
                       number(stock.supplies), number(planet ? planet->mined[game::kNeutronium] : 0),
                       number(stock.tritanium), number(stock.duranium), number(stock.molybdenum)});
    }
    return titled("Starbases (minerals in kt)", table);
}

std::vector<std::string> ship_table(const SummarySource& source) {
    TextTable table({{"Id", Align::right},
                     {"Name"},
                     {"Hull"},
                     {"Position", Align::right},
                     {"Warp", Align::right},
                     {"Fuel kt", Align::right},
                     {"Waypoint"}});
    for (const game::TurnShip& ship : source.turn.ships) {
        const rules::ShipTrip trip = rules::ship_trip(ship, source.turn, source.ship_list, source.options);
        table.add_row({number(ship.id), ship.name, hull_name(source.ship_list, ship.hull),
                       "(" + number(ship.x) + ", " + number(ship.y) + ")", number(ship.warp),
                       number(ship.fuel), trip_text(trip)});
    }
    return titled("Ships", table);
}

std::vector<std::string> turn_summary(const SummarySource& source) {
    std::vector<std::string> lines{summary_first_line(source)};
    for (const auto& table : {planet_table(source), starbase_table(source), ship_table(source)}) {
        lines.emplace_back();
        lines.insert(lines.end(), table.begin(), table.end());
    }
    return lines;
}

std::vector<std::string> turn_summary(const game::GameDirectory& game) {
    const std::string directory = platform::screen_codes(game.path.string());
    return turn_summary(SummarySource{.turn = game.turn.value(),
                                      .options = game.configuration.options,
                                      .ship_list = game.ship_list ? *game.ship_list : ships::builtin_ship_list(),
                                      .directory = directory});
}

}  // namespace kelvaro::summary
