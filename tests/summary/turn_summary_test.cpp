// The summary of player 7's turn 61, against figures read by hand from the sample's bytes.

#include "summary/turn_summary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_directory.hpp"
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

TEST_F(TurnSummary, FirstLineAndPlanetsByHand) {
    const std::vector<std::string> summary = lines();
    EXPECT_EQ(summary[0], "Player 7, turn 61, HOST rules, " + dir.path().string());
    EXPECT_EQ(summary[1], "");
    EXPECT_EQ(summary[2], "Planets");
    EXPECT_EQ(summary[3], " Id Name             Clans Tax % Natives          Native tax %");
    // pdata7.dat: clans at 29, colonists' tax at 65, natives' tax at 67, natives' race at 79
    // and clans at 75; names from planet.nm.
    for (const std::string_view row : {
             "  1 Ceti Alpha one     173     0 ghipsoidal 22335            5",
             "133 Virgo Pegasi       383     0 ghipsoidal 72133            5",
             "167 Owen 1717          698     7 Insectoid 113807            2",
             "363 Rambo 3          24172     7 -                           -",
             "499 Yukindo            101     0 Siliconoid 11932            5",
         }) {
        EXPECT_NE(std::find(summary.begin(), summary.end(), std::string(row)), summary.end()) << row;
    }
    // The total: the clans of every planet of player 7 in the file, in order of its records.
    const std::vector<std::uint8_t> pdata = testing::file_bytes(dir / "pdata7.dat");
    std::int64_t clans = 0;
    for (int i = 0; i < testing::le16_at(pdata, 0); ++i) {
        if (testing::le16_at(pdata, testing::record_at(testing::kPlanetRecord, i)) != 7) continue;
        clans += testing::le32_at(pdata, testing::record_at(testing::kPlanetRecord, i, 29));
    }
    const std::size_t planets = 35;
    EXPECT_EQ(line_after(summary, "Planets", planets + 2), "    Total            " + std::to_string(clans));
    EXPECT_EQ(line_after(summary, "Planets", planets + 3), "");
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

}  // namespace
}  // namespace kelvaro::summary
