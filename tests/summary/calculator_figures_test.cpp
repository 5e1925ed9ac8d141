// The summary's figures of a planet and a ship are those the calculators report of them: the
// tax calculator's next-turn block for planet 413 and the trip block of ship 104.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_directory.hpp"
#include "planets/tax_calculator.hpp"
#include "rules/ship_trip.hpp"
#include "summary/turn_summary.hpp"
#include "support/scripted_screen.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"
#include "travel/ship_block.hpp"

namespace kelvaro::summary {
namespace {

class CalculatorFigures : public testing::ScriptedTest {
protected:
    CalculatorFigures() : game(copied_game(dir)) {}
    static game::GameDirectory copied_game(const testing::TempDir& into) {
        testing::copy_standard_game(into.path());
        testing::copy_unpacked_turn(into.path());
        return game::load_game_directory(into.path());
    }
    // The summary's row that begins with start, after the table's title.
    std::string row_of(std::string_view title, std::string_view start) const {
        const std::vector<std::string> lines = turn_summary(game);
        const auto table = std::find(lines.begin(), lines.end(), title);
        const auto row = std::find_if(table, lines.end(), [&](const std::string& line) { return line.starts_with(start); });
        return row == lines.end() ? "" : *row;
    }

    testing::TempDir dir;
    const game::GameDirectory game;
};

TEST_F(CalculatorFigures, APlanetsIncomeAndHappinessAreTheTaxReports) {
    const game::PlayerTurn& turn = *game.turn;
    // Select Planet: "Type the values", then the planets in id order.
    const auto at = std::find_if(turn.planets.begin(), turn.planets.end(),
                                 [](const game::TurnPlanet& p) { return p.id == 413; });
    for (auto k = turn.planets.begin(); k <= at; ++k) script.extended(platform::scan::kDown);
    script.type("\r");
    script.type("\r\r\r\r\r");  // the answers and menus as they stand
    script.extended(platform::scan::kDown).extended(platform::scan::kDown).type("\r");
    script.type((dir / "tax413.txt").string() + "\r");
    script.type("n\r");
    planets::tax_calculator(&turn, game.configuration.options);
    const std::string report = testing::read_file(dir / "tax413.txt");
    EXPECT_NE(report.find("Next turn by HOST rules: 7 MC"), std::string::npos) << report;
    EXPECT_NE(report.find("Happiness next turn: colonists 84 (-2), natives 46 (+5)"), std::string::npos) << report;
    EXPECT_EQ(row_of("Planets", "413 "),
              "413 Centouria          601    11 Insectoid 38348             0      7   84 (-2)            46 (+5) falls");
}

TEST_F(CalculatorFigures, AShipsWaypointIsItsTripBlocks) {
    const game::PlayerTurn& turn = *game.turn;
    const game::TurnShip& ship = *turn.ship(104);
    const rules::ShipTrip trip = rules::ship_trip(ship, turn, *game.ship_list, game.configuration.options);
    const report::ReportLines block = travel::ship_block(
        {.ship = ship, .trip = trip, .list = *game.ship_list, .host = game.configuration.options}, 1);
    const bool says_turn_63 = std::any_of(block.begin(), block.end(), [](const report::ReportLine& line) {
        return line.text.starts_with("Arrives in 2 turns, at turn 63:");
    });
    EXPECT_TRUE(says_turn_63);
    EXPECT_TRUE(row_of("Ships", "104 ").ends_with(" 9     177 arrives turn 63")) << row_of("Ships", "104 ");
}

}  // namespace
}  // namespace kelvaro::summary
