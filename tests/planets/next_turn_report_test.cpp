// The host's block of a planet's tax report: its lines for a planet with and without natives,
// the lines for a tax the rules take away, and where the block stands on the screen.

#include "planets/next_turn_report.hpp"

#include <gtest/gtest.h>

#include "support/turn_fixture.hpp"

namespace kelvaro::planets {
namespace {

using game::HostKind;

const game::PlayerTurn& turn_61() { return testing::unpacked_turn_61(); }

std::vector<std::string> texts(const report::ReportLines& lines) {
    std::vector<std::string> out;
    for (const report::ReportLine& line : lines) out.push_back(line.text);
    return out;
}

std::vector<std::string> block_of(const rules::PlanetPeople& people, HostKind host,
                                  void (*change)(game::HostConfiguration&) = nullptr) {
    game::HostConfiguration options = game::default_host_configuration(host);
    if (change) change(options);
    return texts(next_turn_lines(rules::next_turn(people, options), 17));
}

TEST(NextTurnReport, TheBlockUnderEachHost) {
    const rules::PlanetPeople owen = rules::people_of(*turn_61().planet(167), 7);
    EXPECT_EQ(block_of(owen, HostKind::host),
              (std::vector<std::string>{"Next turn by HOST rules: 825 MC (colonists 5 MC, natives 820 MC)",
                                        "Happiness next turn: colonists 100 (+0), natives 100 (+0)",
                                        "Highest rates that keep happiness from falling: colonists 9 %, natives 6 %"}));
    EXPECT_EQ(block_of(owen, HostKind::phost).front(),
              "Next turn by PHost rules: 825 MC (colonists 5 MC, natives 820 MC)");
    // 363 has no natives; at 100 F its Crystals' climate term is 0, and 676.5 - 80 x rate
    // stays above -100 up to 9 %.
    EXPECT_EQ(block_of(rules::people_of(*turn_61().planet(363), 7), HostKind::host),
              (std::vector<std::string>{"Next turn by HOST rules: 169 MC", "Happiness next turn: colonists 100 (+0)",
                                        "Highest rate that keeps happiness from falling: 9 %"}));
}

TEST(NextTurnReport, ALineForEachTaxTheRulesTakeAway) {
    // 413 (601 clans, 11 F, 150 mines and factories) at 40 and 30 %: 658.5 - 2400 gives -17,
    // so 23 next turn, below HOST's 31, and the 18 MC due go; its Insectoids at 25 are untaxed
    // before the turn (+5 at 0 %), and the 536 MC that 5 % would bring go too.
    rules::PlanetPeople centouria = rules::people_of(*turn_61().planet(413), 7);
    centouria.colonist_happiness = 40;
    centouria.colonist_tax = 30;
    centouria.native_happiness = 25;
    centouria.native_tax = 5;
    EXPECT_EQ(block_of(centouria, HostKind::host),
              (std::vector<std::string>{"Next turn by HOST rules: 0 MC (colonists 0 MC, natives 0 MC)",
                                        "Happiness next turn: colonists 23 (-17), natives 30 (+5)",
                                        "Highest rates that keep happiness from falling: colonists 9 %, natives 7 %",
                                        "No tax: colonists' happiness would be 23, below 31",
                                        "No tax: natives' happiness is 25, below 30"}));
    // 100,000 clans at 20 % and 200,000 natives at 10 % under Unity: 2000 + 3600 MC.
    const rules::PlanetPeople rich{.owner = 2, .colonist_clans = 100000, .colonist_tax = 20,
                                   .native_clans = 200000, .native_race = 1, .native_government = 9,
                                   .native_tax = 10, .temperature = 50};
    const auto lines = block_of(rich, HostKind::phost);
    EXPECT_EQ(lines.front(), "Next turn by PHost rules: 5000 MC (colonists 2000 MC, natives 3600 MC)");
    EXPECT_EQ(lines.back(), "Capped at MaxPlanetaryIncome 5000 MC");
}

// A report with every line the tax report can have and a block of five: the window widens to
// the screen's last column, and rises with its lines so that the pause stays above the foot.
TEST(NextTurnReport, TheWindowMakesRoomForTheBlock) {
    game::TurnPlanet centouria = *turn_61().planet(413);
    centouria.colonist_happiness = 40;
    centouria.native_happiness = 25;
    const TaxInputs in{.rate = 5, .natives = 3834800, .colonists = 60100, .government = 7, .race = 6};
    report::ReportLines lines;
    for (int row = 7; row <= 18; ++row) lines.push_back({row, 5, "line"});
    const game::HostConfiguration host = game::default_host_configuration(HostKind::host);
    const kit::Rect window{.top = 6, .left = 5, .bottom = 21, .right = 65};
    const PlanetTaxReport report = with_next_turn(lines, window, {in, centouria, 30.0f, host, 7});
    ASSERT_EQ(report.lines.size(), 17u);
    EXPECT_EQ(report.lines[12].text, "Next turn by HOST rules: 0 MC (colonists 0 MC, natives 0 MC)");
    EXPECT_EQ((std::array{report.lines.front().row, report.lines.back().row}), (std::array{5, 21}));
    EXPECT_EQ((std::array{report.window.top, report.window.left, report.window.bottom, report.window.right}),
              (std::array{4, 5, 23, 79}));
    // Without the colonists' own rate beside typed natives there is nothing to work out.
    EXPECT_EQ(with_next_turn(lines, window, {in, centouria, std::nullopt, host, 7}).lines, lines);
}

}  // namespace
}  // namespace kelvaro::planets
