#include "planets/planet_panel.hpp"

#include <string>

#include "planets/tax_model.hpp"

namespace kelvaro::planets {

namespace {

using std::to_string;

// A table's name for a code from 1, or the code itself for one the table does not hold.
template <typename Table>
std::string name_of(const Table& table, int code) {
    if (code >= 1 && static_cast<std::size_t>(code) <= table.size()) {
        return std::string(table[static_cast<std::size_t>(code - 1)].name);
    }
    return "code " + to_string(code);
}

std::string tax_and_happiness(int tax, int happiness) {
    return "  tax " + to_string(tax) + " %, happiness " + to_string(happiness);
}

}  // namespace

kit::PanelText planet_panel(const game::TurnPlanet& planet, const game::TurnStarbase* base) {
    kit::PanelText text{.title = "Planet " + game::planet_label(planet.id, planet.name), .lines = {}};
    auto& lines = text.lines;
    lines.push_back("Colonists: " + to_string(planet.colonist_clans) + " clans (" +
                    to_string(planet.colonist_clans * game::kPeoplePerClan) + ")");
    lines.push_back(tax_and_happiness(planet.colonist_tax, planet.colonist_happiness));
    if (planet.has_natives()) {
        lines.push_back("Natives: " + to_string(planet.native_clans) + " clans, " +
                        name_of(native_races, planet.native_race));
        lines.push_back("  government " + name_of(governments, planet.native_government));
        lines.push_back(tax_and_happiness(planet.native_tax, planet.native_happiness));
    } else {
        lines.push_back("Natives: none");
        lines.emplace_back();
        lines.emplace_back();
    }
    lines.push_back("Mines " + to_string(planet.mines) + ", factories " +
                    to_string(planet.factories));
    lines.push_back("Defense posts " + to_string(planet.defense_posts));
    lines.push_back("Temperature " + to_string(planet.temperature));
    lines.push_back(base ? "Starbase tech: H" + to_string(base->hull_tech) + " E" +
                               to_string(base->engine_tech) + " B" + to_string(base->beam_tech) +
                               " T" + to_string(base->torpedo_tech)
                         : "No starbase");
    return text;
}

}  // namespace kelvaro::planets
