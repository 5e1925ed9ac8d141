// The defence calculator with a planet of the turn under the host's limits: its starbase's
// answers held to them (a game with MaximumFightersOnBase 100 takes 80 fighters, HOST does
// not), and the report's lines of the posts the colonists can run and of the base's limits.

#include <gtest/gtest.h>

#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"
#include "planets/defence_calculator.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::planets {
namespace {

using testing::picture;
using testing::row_text;
using testing::screen_dump;

class HostLimits : public testing::ScriptedTest {
protected:
    HostLimits() {
        turn = testing::unpacked_turn_61();
        for (auto& base : turn.starbases) {
            if (base.id == 363) base.fighters = 80;
        }
        phost.maximum_fighters_on_base.values[6] = 100;  // player 7's
        phost.maximum_defense_on_base.values[6] = 250;
    }
    // Planet 363 from the list ("Type the values" first), then fighters typed over the 80
    // standing typed (80 itself when fighters is empty) after the other answers as they stand.
    void planet_363(const std::string& fighters = "") {
        for (const game::TurnPlanet& planet : turn.planets) {
            script.extended(platform::scan::kDown);
            if (planet.id == 363) break;
        }
        script.type("\r\r\r\r");
        if (!fighters.empty()) script.type("\b\b" + fighters);
        script.type("\r");
    }

    game::PlayerTurn turn;
    game::HostConfiguration phost = game::default_host_configuration(game::HostKind::phost);
};

TEST_F(HostLimits, TheBasesFightersUpToTheHostsLimit) {
    planet_363();
    script.type("\r");  // the destination menu's Screen
    EXPECT_THROW(defence_calculator(&turn, phost), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(12, 4, 63, 11),
              "┌──────────────────────[Planet Defenses]──────────────────────┐\n"
              "│Planet 363, turn 61                                          │\n"
              "│Total Beam Tech Level is = 8                                 │\n"
              "│Total Number of Defensive Beams = 6                          │\n"
              "│Total Number of Fighters = 91  of Which  11  are Regenerated.│\n"
              "│The planet has shield equal to that of a 223 KT ship         │\n"
              "│Most defense posts for 24172 clans: 205 (now 113)            │\n"
              "│Starbase limits: 250 defense, 100 fighters                   │\n"
              "│                                                             │\n"
              "│Press any key to continue...                                 │\n"
              "└─────────────────────────────────────────────────────────────┘\n")
        << screen_dump();

    // HOST's 60 refuse them as a typed 80 is refused; under PHost 101 is too many.
    planet_363();
    EXPECT_THROW(defence_calculator(&turn), platform::scripted::ScriptExhausted);
    EXPECT_EQ(row_text(8, 20, 30), "Fighters on Star Base =       ") << screen_dump();
    planet_363("101");
    EXPECT_THROW(defence_calculator(&turn, phost), platform::scripted::ScriptExhausted);
    EXPECT_EQ(row_text(8, 20, 30), "Fighters on Star Base =       ") << screen_dump();
}

// PHost lets a base hold up to 2000 defense: a game's limit of four digits widens the form of
// a planet of the turn by the cell its base's 1200 needs, which stands typed; four digits
// typed over it are taken too, up to the limit.
TEST_F(HostLimits, ABaseDefenseOfFourDigitsFitsAWiderForm) {
    for (auto& base : turn.starbases) {
        if (base.id == 363) base.defense = 1200;
    }
    phost.maximum_defense_on_base.values[6] = 1500;
    const auto to_363 = [&] {
        for (const game::TurnPlanet& planet : turn.planets) {
            script.extended(platform::scan::kDown);
            if (planet.id == 363) break;
        }
        script.type("\r\r");  // the planet, its defense posts as they stand
    };
    to_363();
    EXPECT_THROW(defence_calculator(&turn, phost), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(4, 18, 50, 4),
              "┌───────────────[Planet INFO ...]────────────────┐\n"
              "│ Defensive Outposts on Planet = 113             │\n"
              "│ Starbase Defenses ( -1 for no Star Base) = 1200│\n"
              "│                                                │\n")
        << screen_dump();

    to_363();
    script.type("\b\b\b\b1600\r1500\r");
    EXPECT_THROW(defence_calculator(&turn, phost), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(4, 18, 50, 4),
              "┌───────────────[Planet INFO ...]────────────────┐\n"
              "│ Defensive Outposts on Planet = 113             │\n"
              "│ Starbase Defenses ( -1 for no Star Base) = 1500│\n"
              "│ Beam Tech Level On Star Base = 5               │\n")
        << screen_dump();
}

}  // namespace
}  // namespace kelvaro::planets
