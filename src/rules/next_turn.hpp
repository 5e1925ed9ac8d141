#pragma once
// What next turn brings a planet under its host's rules: the colonists' and natives' tax, the
// income cap, and where their happiness goes. HOST and PHost differ in the temperature term,
// the rounding of halves, the natives' rate, what limits the natives' tax, and the happiness a
// planet needs to pay; each is written once here.

#include <cstdint>

#include "game/host_configuration.hpp"
#include "game/player_turn.hpp"

namespace kelvaro::rules {

// A planet's people as the host's tax and happiness formulas take them: whole clans and whole
// rates. Natives only where native_clans and native_race are both above 0.
struct PlanetPeople {
    int owner = 0;  // the player, 1..11
    std::int32_t colonist_clans = 0;
    int colonist_tax = 0;  // %
    int colonist_happiness = 100;
    std::int32_t native_clans = 0;
    int native_race = 0;        // 1 Humanoid .. 9 Siliconoid
    int native_government = 0;  // 1 Anarchy .. 9 Unity
    int native_tax = 0;
    int native_happiness = 100;
    int temperature = 50;  // degrees F, 0..100
    int mines = 0;
    int factories = 0;

    bool has_natives() const { return native_clans > 0 && native_race > 0; }
};

// A planet of the player's turn as it stands.
PlanetPeople people_of(const game::TurnPlanet& planet, int owner);

// Why a tax that the rate would bring in is not paid.
enum class NoTax {
    none,
    unhappy_now,   // happiness below 30 before the turn: the host sets the rate to 0
    unhappy_next,  // happiness after the change below what the host needs to pay (30 / 31)
};

// The least happiness after the change at which the host collects a tax.
inline int least_paying_happiness(game::HostKind host) { return host == game::HostKind::phost ? 30 : 31; }

struct HappinessNextTurn {
    int now = 0;
    int formula = 0;  // the change the formula gives
    int next = 0;     // now + formula, held to -300..100
    int applied() const { return next - now; }
    bool falls() const { return next < now; }
    bool riots() const { return next < 40; }
};

struct PeopleNextTurn {
    std::int32_t tax = 0;  // what they pay (0 when no_tax is not none)
    std::int32_t due = 0;  // what the rate would bring in, were they happy enough
    NoTax no_tax = NoTax::none;
    HappinessNextTurn happiness;
    // The highest whole rate, 0..100, whose change is not below 0, the rest as it is; 0 when
    // none is.
    int highest_safe_rate = 0;
    // Whether the happiness rule takes away a tax the rate would bring in.
    bool tax_withheld() const { return no_tax != NoTax::none && due > 0; }
};

struct NextTurn {
    game::HostKind host = game::HostKind::host;
    bool has_natives = false;
    PeopleNextTurn colonists;
    PeopleNextTurn natives;  // all 0 without natives
    std::int32_t cap = 0;    // MaxPlanetaryIncome of the owner
    bool capped = false;
    std::int32_t income = 0;  // colonists' and natives' tax, at most cap
};

// Counts below 0 (a damaged record's) are taken as none, rates as 0 to 100 %, a government
// as 0 to 9.
NextTurn next_turn(PlanetPeople people, const game::HostConfiguration& options);

// A planet of the turn, owned by player.
NextTurn next_turn(const game::TurnPlanet& planet, const game::HostConfiguration& options, int player);

}  // namespace kelvaro::rules
