#include "rules/next_turn.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kelvaro::rules {

namespace {

using game::HostConfiguration;
using game::HostKind;

constexpr int kCyborgs = 6;
constexpr int kCrystals = 7;
constexpr int kAvians = 4;
constexpr int kAmorphous = 5;
constexpr int kInsectoids = 6;
constexpr int kLeastHappiness = -300;
constexpr int kMostHappiness = 100;
// Below this before the turn the host sets the tax rate to 0.
constexpr int kLeastTaxedHappiness = 30;
// HOST's natives never pay Cyborgs more than at this rate.
constexpr int kCyborgNativeRateLimit = 20;

// a / b for a >= 0, b > 0, to the nearest whole number: PHost takes a half up, HOST to the even
// neighbour.
std::int64_t divide_rounded(std::int64_t a, std::int64_t b, HostKind host) {
    const std::int64_t quotient = a / b;
    const std::int64_t twice_rest = 2 * (a % b);
    if (twice_rest > b) return quotient + 1;
    if (twice_rest < b) return quotient;
    return host == HostKind::phost || quotient % 2 != 0 ? quotient + 1 : quotient;
}

std::int32_t held_to_32_bits(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

double root_of(std::int32_t clans) { return std::sqrt(static_cast<double>(clans)); }

// The formulas' "Trunc(x) DIV 100": toward zero both times.
int hundredths(double x) { return static_cast<int>(static_cast<std::int64_t>(x) / 100); }

int race_of(const HostConfiguration& options, int player) { return options.player_race.of(player); }

int colonist_change(const PlanetPeople& p, const HostConfiguration& options, int tax) {
    const bool deserts = options.crystals_prefer_deserts && race_of(options, p.owner) == kCrystals;
    const int mifa = p.mines + p.factories;
    const double base = 1000 - root_of(p.colonist_clans) - 80.0 * tax;
    if (options.kind == HostKind::phost) {
        const double climate = deserts ? (100 - p.temperature) / 0.66 : std::abs(p.temperature - 50) / 0.33;
        return hundredths(base - climate - mifa / 3.0);
    }
    const int climate = deserts ? 3 * (100 - p.temperature) : 3 * std::abs(p.temperature - 50);
    return hundredths(base - (mifa / 3 + climate));
}

int native_change(const PlanetPeople& p, const HostConfiguration& options, int tax) {
    const int mifa = p.mines + p.factories;
    const double half_mifa = options.kind == HostKind::phost ? mifa / 2.0 : mifa / 2;
    const double x = 500 + 50.0 * p.native_government - 85.0 * tax - half_mifa -
                     root_of(p.native_clans);
    return hundredths(x) + (p.native_race == kAvians ? 10 : 0);
}

std::int32_t colonist_due(const PlanetPeople& p, const HostConfiguration& options, int tax) {
    const HostKind host = options.kind;
    const std::int64_t paid = divide_rounded(std::int64_t{p.colonist_clans} * tax, 1000, host);
    return held_to_32_bits(divide_rounded(paid * options.colonist_tax_rate.of(p.owner), 100, host));
}

// What the natives' rate brings in, before the colonists' limit.
std::int64_t natives_due(const PlanetPeople& p, const HostConfiguration& options, int tax) {
    const HostKind host = options.kind;
    const bool phost = host == HostKind::phost;
    if (!phost && race_of(options, p.owner) == kCyborgs) tax = std::min(tax, kCyborgNativeRateLimit);
    const std::int64_t rate = phost ? options.native_tax_rate.of(p.owner) : options.colonist_tax_rate.of(p.owner);
    const std::int64_t due = divide_rounded(std::int64_t{tax} * p.native_government * p.native_clans, 5000, host);
    return divide_rounded(due * rate, 100, host) * (p.native_race == kInsectoids ? 2 : 1);
}

// The most the colonists can collect from the natives.
std::int64_t collecting_limit(const PlanetPeople& p, const HostConfiguration& options) {
    const std::int64_t factor = p.native_race == kInsectoids ? 2 : 1;
    const std::int64_t clans = p.colonist_clans;
    if (options.kind == HostKind::phost) {
        return divide_rounded(clans * factor * options.native_tax_rate.of(p.owner), 100, HostKind::phost);
    }
    return clans * options.colonist_tax_rate.of(p.owner) / 100 * factor;
}

std::int32_t native_due(const PlanetPeople& p, const HostConfiguration& options, int tax) {
    if (p.native_race == kAmorphous) return 0;
    const std::int64_t due = std::min(natives_due(p, options, tax), collecting_limit(p, options));
    return held_to_32_bits(due);
}

using Change = int (*)(const PlanetPeople&, const HostConfiguration&, int);
using Due = std::int32_t (*)(const PlanetPeople&, const HostConfiguration&, int);

int highest_safe_rate(const PlanetPeople& p, const HostConfiguration& options, Change change) {
    int rate = 100;
    while (rate > 0 && change(p, options, rate) < 0) --rate;
    return rate;
}

PeopleNextTurn people_next_turn(const PlanetPeople& p, const HostConfiguration& options, int rate,
                                int happiness, Change change, Due due) {
    PeopleNextTurn out;
    const int taxed_at = happiness < kLeastTaxedHappiness ? 0 : rate;
    out.happiness.now = happiness;
    out.happiness.formula = change(p, options, taxed_at);
    out.happiness.next = std::clamp(happiness + out.happiness.formula, kLeastHappiness, kMostHappiness);
    out.due = due(p, options, rate);
    if (taxed_at != rate) {
        out.no_tax = NoTax::unhappy_now;
    } else if (out.happiness.next < least_paying_happiness(options.kind)) {
        out.no_tax = NoTax::unhappy_next;
    }
    out.tax = out.no_tax == NoTax::none ? due(p, options, taxed_at) : 0;
    out.highest_safe_rate = highest_safe_rate(p, options, change);
    return out;
}

}  // namespace

PlanetPeople people_of(const game::TurnPlanet& planet, int owner) {
    return {.owner = owner,
            .colonist_clans = planet.colonist_clans,
            .colonist_tax = planet.colonist_tax,
            .colonist_happiness = planet.colonist_happiness,
            .native_clans = planet.has_natives() ? planet.native_clans : 0,
            .native_race = planet.has_natives() ? planet.native_race : 0,
            .native_government = planet.native_government,
            .native_tax = planet.native_tax,
            .native_happiness = planet.native_happiness,
            .temperature = planet.temperature,
            .mines = planet.mines,
            .factories = planet.factories};
}

NextTurn next_turn(PlanetPeople people, const HostConfiguration& options) {
    // A damaged record's counts below 0 are none, no host taxes outside 0 to 100 %, and no
    // government is below Anarchy (1) or above Unity (9).
    people.colonist_clans = std::max(people.colonist_clans, 0);
    people.native_clans = std::max(people.native_clans, 0);
    people.native_government = std::clamp(people.native_government, 0, 9);
    people.colonist_tax = std::clamp(people.colonist_tax, 0, 100);
    people.native_tax = std::clamp(people.native_tax, 0, 100);
    NextTurn out;
    out.host = options.kind;
    out.has_natives = people.has_natives();
    out.colonists = people_next_turn(people, options, people.colonist_tax, people.colonist_happiness,
                                     colonist_change, colonist_due);
    if (out.has_natives) {
        out.natives = people_next_turn(people, options, people.native_tax, people.native_happiness,
                                       native_change, native_due);
    }
    out.cap = options.max_planetary_income.of(people.owner);
    const std::int64_t total = std::int64_t{out.colonists.tax} + out.natives.tax;
    out.capped = total > out.cap;
    out.income = held_to_32_bits(std::min<std::int64_t>(total, out.cap));
    return out;
}

NextTurn next_turn(const game::TurnPlanet& planet, const HostConfiguration& options, int player) {
    return next_turn(people_of(planet, player), options);
}

}  // namespace kelvaro::rules
