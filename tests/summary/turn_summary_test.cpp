// The summary of player 7's turn 61, against figures read by hand from the sample's bytes.

#include "summary/turn_summary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_directory.hpp"
#include "report/report_line.hpp"
#include "ships/base_report.hpp"
#include "ships/building_site.hpp"
#include "ships/cost_at_base.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::summary {
namespace {

class TurnSummary : public ::testing::Test {
protected:
    TurnSummary() {
        testing::copy_standard_game(dir.path());
        testing::copy_unpacked_turn(dir.path());
    }
    std::vector<std::string> lines() const {
        return turn_summary(game::load_game_directory(dir.path()));
    }
    // The line of a table after the one that starts with title; "" past the end.
    static std::string line_after(const std::vector<std::string>& lines, std::string_view title,
                                  std::size_t n) {
        const auto at = std::find(lines.begin(), lines.end(), title);
        const auto k = static_cast<std::size_t>(at - lines.begin()) + n;
        return k < lines.size() ? lines[k] : "";
    }

    testing::TempDir dir;
};

const std::string kPlanetHeading =
    " Id Name             Clans Tax % Natives          Native tax % Income Happiness Natives' happiness Flags";

TEST_F(TurnSummary, FirstLineAndPlanetsByHand) {
    const std::vector<std::string> summary = lines();
    EXPECT_EQ(summary[0], "Player 7, turn 61, HOST rules, " + dir.path().string());
    EXPECT_EQ(summary[1], "");
    EXPECT_EQ(summary[2], "Planets");
    EXPECT_EQ(summary[3], kPlanetHeading);
    // pdata7.dat: clans at 29, colonists' tax at 65, natives' tax at 67, natives' race at 79
    // and clans at 75; names from planet.nm. Next turn under HOST's defaults as worked out by
    // hand for these four: 133 pays 361 MC (the natives alone), 167 825 MC, 363 169 MC, and 413
    // 7 MC with its colonists' happiness falling from 86 by 2.
    for (const std::string_view row : {
             "133 Virgo Pegasi       383     0 ghipsoidal 72133            5    361  100 (+0)           100 (+0)",
             "167 Owen 1717          698     7 Insectoid 113807            2    825  100 (+0)           100 (+0)",
             "363 Rambo 3          24172     7 -                           -    169  100 (+0)                  -",
             "413 Centouria          601    11 Insectoid 38348             0      7   84 (-2)            46 (+5) falls",
         }) {
        EXPECT_NE(std::find(summary.begin(), summary.end(), std::string(row)), summary.end()) << row;
    }
    // The totals: the clans of every planet of player 7 in the file, and the incomes above.
    const std::vector<std::uint8_t> pdata = testing::file_bytes(dir / "pdata7.dat");
    std::int64_t clans = 0;
    for (int i = 0; i < testing::le16_at(pdata, 0); ++i) {
        if (testing::le16_at(pdata, testing::record_at(testing::kPlanetRecord, i)) != 7) continue;
        clans += testing::le32_at(pdata, testing::record_at(testing::kPlanetRecord, i, 29));
    }
    const std::size_t planets = 35;
    const std::size_t income_end = kPlanetHeading.find("Income") + 6;
    std::int64_t income = 0;
    for (std::size_t k = 0; k < planets; ++k) {
        const std::string row = line_after(summary, "Planets", 2 + k);
        income += std::stoll(row.substr(income_end - 6, 6));
    }
    const std::string total = line_after(summary, "Planets", planets + 2);
    EXPECT_EQ(total.substr(0, 26), "    Total            " + std::to_string(clans));
    EXPECT_EQ(std::stoll(total.substr(income_end - 6)), income);
    EXPECT_EQ(total.size(), income_end);
    EXPECT_EQ(line_after(summary, "Planets", planets + 3), "");
}

// ship7.dat: the name at 45, the hull at 19 by the ship list's name, x and y at 13 and 15, the
// warp at 7, the fuel at 65, and the waypoint's offset at 9 and 11: ship 5 has warp 0 and ship
// 9 no waypoint; 135 goes 1 ly at warp 9, 104 84.5 ly (two turns of 81 ly) and 352 97.5 ly at
// warp 6 (three of 36).
TEST_F(TurnSummary, ShipsByHand) {
    const std::vector<std::string> summary = lines();
    EXPECT_EQ(line_after(summary, "Ships", 1),
              " Id Name                 Hull                               Position Warp Fuel kt Waypoint");
    EXPECT_EQ(line_after(summary, "Ships", 2),
              "  5 C.C.S.S. Clementine  OPAL CLASS TORPEDO BOAT        (1449, 2329)    0       1 stays");
    for (const std::string_view row : {
             "  9 C.C.S.S. Martin      SMALL DEEP SPACE FREIGHTER     (1282, 2607)    6      11 stays",
             "104 C.C.S.S. Atlantis    EMERALD CLASS BATTLECRUISER    (1393, 2654)    9     177 arrives turn 63",
             "135 C.C.S.S. Galaxy      EMERALD CLASS BATTLECRUISER    (1300, 2472)    9     126 arrives turn 62",
             "352 C.C.S.S. Descent     EMERALD CLASS BATTLECRUISER    (1480, 2346)    6      85 arrives turn 64",
         }) {
        EXPECT_NE(std::find(summary.begin(), summary.end(), std::string(row)), summary.end()) << row;
    }
    EXPECT_EQ(summary.back().substr(0, 4), "415 ");
}

// Ship 352 with 1 kt left cannot make its first move of 36 ly.
TEST_F(TurnSummary, AShipOutOfFuel) {
    const std::vector<std::uint8_t> ships = testing::file_bytes(dir / "ship7.dat");
    int record = 0;
    while (testing::le16_at(ships, testing::record_at(107, record)) != 352) ++record;
    testing::patch_le16(dir / "ship7.dat", testing::record_at(107, record, 65), 1);
    testing::reseal_unpacked(dir.path());
    const std::vector<std::string> summary = lines();
    EXPECT_NE(std::find(summary.begin(), summary.end(),
                        "352 C.C.S.S. Descent     EMERALD CLASS BATTLECRUISER    (1480, 2346)    6       1 out of fuel turn 62"),
              summary.end());
}

TEST_F(TurnSummary, StarbasesWithTheirPlanetsGoods) {
    const std::vector<std::string> summary = lines();
    const auto at = std::find(summary.begin(), summary.end(), "Starbases (minerals in kt)");
    ASSERT_NE(at, summary.end());
    // bdata7.dat's tech levels (hull, engine, beam, torpedo), defense and fighters; the MC,
    // supplies and mined minerals of the planet in pdata7.dat.
    EXPECT_EQ(std::vector<std::string>(at, at + 7), (std::vector<std::string>{
        "Starbases (minerals in kt)",
        " Id Planet           Tech H/E/B/T Defense Fighters   MC Supplies Neutronium Tritanium Duranium Molybdenum",
        "133 Virgo Pegasi         6/10/5/5      20        0 1639      996       1211      1065       13       1383",
        "167 Owen 1717             1/1/1/1       0        0 1492     1606          3        71       28       1962",
        "336 The Right Planet     10/1/6/6       0        0 1612      750        488       532      183        386",
        "363 Rambo 3               6/6/5/5      10       20 1027     1272        288       827      126        150",
        "369 Nothing Planet       3/10/1/1      10        0 1120      596       1332       178      117          8",
    }));
}

// A column from a table's row: the cells are parted by blanks, and each value a figure.
std::vector<std::string> words_of(std::string_view row) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = row.find_first_not_of(' ', at)) != std::string_view::npos) {
        const std::size_t end = std::min(row.find(' ', at), row.size());
        words.emplace_back(row.substr(at, end - at));
        at = end;
    }
    return words;
}

// Base 133's row holds what the ship builder says of the base: its levels as the Select
// Starbase list gives them, and its planet's goods as the base block's "The planet holds".
TEST_F(TurnSummary, ABaseAsTheShipBuilderSeesIt) {
    const game::GameDirectory game = game::load_game_directory(dir.path());
    const game::PlayerTurn& turn = *game.turn;
    const ships::BuildingSite site{*turn.starbase(133), turn.planet(133)};
    EXPECT_EQ(ships::site_list_item(site), "133 Virgo Pegasi  H6 E10 B5 T5");
    ships::CostAtBase cost;
    cost.planet = ships::planet_stock(site.planet);
    std::string holds;
    for (const report::ReportLine& line : ships::base_report({.name = "133 Virgo Pegasi"}, cost, 1)) {
        if (line.text.starts_with("The planet holds:")) holds = line.text;
    }
    EXPECT_EQ(holds, "The planet holds: 1639 MC, 996 supplies, 1065 kt Tritanium, 13 kt Duranium, "
                     "1383 kt Molybdenum");
    const std::vector<std::string> summary = turn_summary(game);
    const auto bases = std::find(summary.begin(), summary.end(), "Starbases (minerals in kt)");
    const auto row = std::find_if(bases, summary.end(),
                                  [](const std::string& line) { return line.starts_with("133 Virgo Pegasi   "); });
    ASSERT_NE(row, summary.end());
    // Id, name (two words), tech, defense, fighters, MC, supplies, N, T, D, M.
    const std::vector<std::string> cells = words_of(*row);
    ASSERT_EQ(cells.size(), 12u) << *row;
    EXPECT_EQ(cells[3], "6/10/5/5");
    EXPECT_EQ((std::vector<std::string>{cells[6], cells[7], cells[9], cells[10], cells[11]}),
              (std::vector<std::string>{"1639", "996", "1065", "13", "1383"}));
}

// Each flag by a planet of 100 clans at 50 degrees whose next turn is plain to work out: HOST's
// colonists change by (1000 - 10 - 80 x rate) / 100, and pay clans x rate / 1000.
TEST(TurnSummaryFlags, EachFlagFromTheRules) {
    struct Case {
        int happiness;
        int rate;
        std::string_view flags;
    };
    const Case cases[] = {
        {100, 0, ""},               // +9, held at 100
        {20, 10, "no tax, riots"},  // below 30 the rate is 0: +9 to 29
        {20, 0, "riots"},           // as unhappy, but at 0 % no tax is lost
        {100, 20, "falls"},         // -6 to 94
        {45, 20, "falls, riots"},   // -6 to 39
        {100, 50, "cap, falls"},    // 5 MC, over a cap of 4
    };
    game::PlayerTurn turn;
    turn.player = 1;
    for (const Case& c : cases) {
        game::TurnPlanet planet;
        planet.id = static_cast<std::int16_t>(turn.planets.size() + 1);
        planet.colonist_clans = 100;
        planet.colonist_tax = static_cast<std::int16_t>(c.rate);
        planet.colonist_happiness = static_cast<std::int16_t>(c.happiness);
        planet.temperature = 50;
        turn.planets.push_back(planet);
    }
    game::HostConfiguration options = game::default_host_configuration(game::HostKind::host);
    options.max_planetary_income.set_all(4);
    const game::ShipList no_ships;
    const std::vector<std::string> table = planet_table({.turn = turn, .options = options, .ship_list = no_ships});
    const std::size_t flags_at = table[1].find("Flags");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::string& row = table[2 + k];
        EXPECT_EQ(row.size() > flags_at ? row.substr(flags_at) : "", cases[k].flags) << row;
    }
}

}  // namespace
}  // namespace kelvaro::summary
