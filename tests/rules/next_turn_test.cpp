// Next turn's income and happiness against the host's own figures: the planets of the sample
// turn (player 7, the Crystals, under HOST 3.20 with the standard settings) worked out by hand
// under both hosts, and made-up planets for each rule the sample does not reach.

#include "rules/next_turn.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "game/player_turn.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::rules {
namespace {

using game::HostKind;

const game::PlayerTurn& turn_61() { return testing::unpacked_turn_61(); }

PlanetPeople sample(int id) { return people_of(*turn_61().planet(id), 7); }

PlanetPeople with(PlanetPeople p, const std::function<void(PlanetPeople&)>& change) {
    change(p);
    return p;
}

// Colonists 100 clans at 50 F with nothing built: 1000 - 10 - 80 x rate, the climate term 0.
PlanetPeople plain_colony(int owner, int rate, int happiness) {
    return {.owner = owner, .colonist_clans = 100, .colonist_tax = rate,
            .colonist_happiness = happiness, .temperature = 50};
}

struct Expected {
    std::int32_t income, colonist_tax, native_tax;
    int colonists_next, colonists_formula;
    int natives_next, natives_formula;
    NoTax colonists_no_tax = NoTax::none;
    NoTax natives_no_tax = NoTax::none;
    bool capped = false;
};

struct Case {
    const char* planet;
    PlanetPeople people;
    HostKind host;
    Expected expected;
    std::function<void(game::HostConfiguration&)> options = [](game::HostConfiguration&) {};
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // 133: natives due 5 x 5 x 72133 / 5000 = 360.67 -> 361, within the 383 the colonists
        // can collect; the colonists' +6 (PHost +7) is lost to the ceiling of 100.
        {"133 HOST", sample(133), HostKind::host, {361, 0, 361, 100, 6, 100, 0}},
        {"133 PHost", sample(133), HostKind::phost, {361, 0, 361, 100, 7, 100, 0}},
        {"133 HOST, Crystals without deserts", sample(133), HostKind::host, {361, 0, 361, 100, 8, 100, 0},
         [](auto& o) { o.crystals_prefer_deserts = false; }},
        {"133 PHost, Crystals without deserts", sample(133), HostKind::phost, {361, 0, 361, 100, 8, 100, 0},
         [](auto& o) { o.crystals_prefer_deserts = false; }},
        // 167: Insectoids pay double, 410 x 2.
        {"167 HOST", sample(167), HostKind::host, {825, 5, 820, 100, 0, 100, 2}},
        {"167 PHost", sample(167), HostKind::phost, {825, 5, 820, 100, 2, 100, 2}},
        // At 4 % the Insectoids owe 1640, more than the colonists' (698 x 100 DIV 100) x 2.
        {"167 natives at 4 %", with(sample(167), [](auto& p) { p.native_tax = 4; }), HostKind::host,
         {1401, 5, 1396, 100, 0, 100, 1}},
        {"167 natives at 6 %", with(sample(167), [](auto& p) { p.native_tax = 6; }), HostKind::host,
         {1401, 5, 1396, 100, 0, 100, 0}},
        // 413: Insectoids untaxed at 41, +5 in both hosts.
        {"413 HOST", sample(413), HostKind::host, {7, 7, 0, 84, -2, 46, 5}},
        {"413 PHost", sample(413), HostKind::phost, {7, 7, 0, 86, 0, 46, 5}},
        {"363 HOST", sample(363), HostKind::host, {169, 169, 0, 100, 1, 0, 0}},
        // Half a megacredit: PHost rounds it up, HOST to the even 0.
        {"half up or to even, HOST", with(plain_colony(2, 1, 100), [](auto& p) { p.colonist_clans = 500; }),
         HostKind::host, {0, 0, 0, 100, 8, 0, 0}},
        {"half up or to even, PHost", with(plain_colony(2, 1, 100), [](auto& p) { p.colonist_clans = 500; }),
         HostKind::phost, {1, 1, 0, 100, 8, 0, 0}},
        // Happiness 30 after the change: PHost collects, HOST needs 31.
        {"30 after the change, PHost", plain_colony(1, 12, 30), HostKind::phost, {2, 2, 0, 30, 0, 0, 0}},
        {"30 after the change, HOST", plain_colony(1, 12, 30), HostKind::host,
         {0, 0, 0, 30, 0, 0, 0, NoTax::unhappy_next}},
        // Below 30 before the turn the host sets the rate to 0, and happiness recovers with it.
        {"below 30", plain_colony(2, 20, 25), HostKind::host, {0, 0, 0, 34, 9, 0, 0, NoTax::unhappy_now}},
        // Happiness far below: held at -300.
        {"held at -300", with(plain_colony(2, 100, -290), [](auto& p) { p.mines = 30000; }), HostKind::phost,
         {0, 0, 0, -300, -90, 0, 0, NoTax::unhappy_now}},
        // 100,000 clans at 20 % pay 2000, natives 10 x 9 x 200,000 / 5000 = 3600: 5600 over 5000.
        {"at the cap",
         {.owner = 2, .colonist_clans = 100000, .colonist_tax = 20, .native_clans = 200000, .native_race = 1,
          .native_government = 9, .native_tax = 10, .temperature = 50},
         HostKind::host, {5000, 2000, 3600, 91, -9, 97, -3, NoTax::none, NoTax::none, true}},
        {"a cap of 4000 for player 2",
         {.owner = 2, .colonist_clans = 100000, .colonist_tax = 20, .native_clans = 200000, .native_race = 1,
          .native_government = 9, .native_tax = 10, .temperature = 50},
         HostKind::phost, {4000, 2000, 3600, 91, -9, 97, -3, NoTax::none, NoTax::none, true},
         [](auto& o) { o.max_planetary_income.values[1] = 4000; }},
        // Amorphous natives pay nothing; Avians are 10 happier.
        {"Amorphous", with(sample(133), [](auto& p) { p.native_race = 5; }), HostKind::host,
         {0, 0, 0, 100, 6, 100, 0}},
        {"Avian", with(sample(133), [](auto& p) { p.native_race = 4; p.native_happiness = 80; }),
         HostKind::host, {361, 0, 361, 100, 6, 90, 10}},
        // HOST lets Cyborgs tax natives at 20 % at most: 20 x 9 x 5000 / 5000 = 180, not 270.
        {"Cyborg owner, HOST",
         {.owner = 6, .colonist_clans = 1000, .native_clans = 5000, .native_race = 1, .native_government = 9,
          .native_tax = 30, .temperature = 50},
         HostKind::host, {180, 0, 180, 100, 9, 84, -16}},
        {"Cyborg owner, PHost",
         {.owner = 6, .colonist_clans = 1000, .native_clans = 5000, .native_race = 1, .native_government = 9,
          .native_tax = 30, .temperature = 50},
         HostKind::phost, {270, 0, 270, 100, 9, 84, -16}},
        // A damaged record: clans below 0 are none (no tax of -1 MC), a rate past 100 is 100 %
        // (1000 - 8000: -70); two billion natives owe 360 million MC that no colonist collects,
        // and -52271 sends them to -300.
        {"damaged counts and rates",
         {.owner = 2, .colonist_clans = -5, .colonist_tax = 300, .native_clans = 2000000000, .native_race = 1,
          .native_government = 9, .native_tax = 100, .temperature = 50},
         HostKind::host, {0, 0, 0, 30, -70, -300, -522, NoTax::unhappy_next, NoTax::unhappy_next}},
        // PHost's own NativeTaxRate, both on the due and on what colonists can collect.
        {"NativeTaxRate 50, PHost", sample(133), HostKind::phost, {181, 0, 181, 100, 7, 100, 0},
         [](auto& o) { o.native_tax_rate.set_all(50); }},
    };
    return all;
}

TEST(NextTurnTest, PlanetsAgainstTheHostsFigures) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.planet);
        game::HostConfiguration options = game::default_host_configuration(c.host);
        c.options(options);
        const NextTurn next = next_turn(c.people, options);
        const Expected& e = c.expected;
        EXPECT_EQ((std::array{next.income, next.colonists.tax, next.natives.tax}),
                  (std::array{e.income, e.colonist_tax, e.native_tax}));
        EXPECT_EQ((std::array{next.colonists.happiness.next, next.colonists.happiness.formula}),
                  (std::array{e.colonists_next, e.colonists_formula}));
        if (c.people.has_natives()) {
            EXPECT_EQ((std::array{next.natives.happiness.next, next.natives.happiness.formula}),
                      (std::array{e.natives_next, e.natives_formula}));
        }
        EXPECT_EQ(next.colonists.no_tax, e.colonists_no_tax);
        EXPECT_EQ(next.natives.no_tax, e.natives_no_tax);
        EXPECT_EQ(next.capped, e.capped);
    }
}

TEST(NextTurnTest, HighestRatesThatKeepHappinessFromFalling) {
    const game::HostConfiguration host = game::default_host_configuration(HostKind::host);
    const game::HostConfiguration phost = game::default_host_configuration(HostKind::phost);
    const NextTurn owen = next_turn(*turn_61().planet(167), host, 7);
    EXPECT_EQ((std::array{owen.colonists.highest_safe_rate, owen.natives.highest_safe_rate}), (std::array{9, 6}));
    const NextTurn virgo = next_turn(*turn_61().planet(133), phost, 7);
    EXPECT_EQ((std::array{virgo.colonists.highest_safe_rate, virgo.natives.highest_safe_rate}), (std::array{10, 5}));
    // So many mines that even 0 % makes them unhappy.
    const PlanetPeople mined = with(plain_colony(2, 0, 100), [](auto& p) { p.mines = 6000; });
    EXPECT_EQ(next_turn(mined, host).colonists.highest_safe_rate, 0);
    EXPECT_TRUE(next_turn(mined, host).colonists.happiness.falls());
}

}  // namespace
}  // namespace kelvaro::rules
