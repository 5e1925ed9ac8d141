#pragma once
// The ranges a turn's planet, starbase and ship values must lie in for a calculator, the builder
// or a report line to use them, each with what is done with a value off it. The start-up note
// and whatever fills a calculator's answers read the same ones.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/value_checks.hpp"

namespace kelvaro::game::turn_limits {

constexpr ValueCheck check(std::string_view field, ValueRange range, std::string_view outcome = {},
                           std::string_view unit = {}) {
    return {.field = field, .range = range, .unit = unit, .outcome = outcome};
}

// The most clans whose people (a clan is 100) the reports' widest figure, 999,999,999, shows.
inline constexpr std::int64_t kMostClans = 9'999'999;
inline constexpr ValueRange kNotBelow0{.low = 0};
inline constexpr ValueRange kTaxRate{.low = 0, .high = 100};
inline constexpr ValueRange kClans{.low = 0, .high = kMostClans};
inline constexpr ValueRange kCode{.low = 1, .high = 9};  // a government or a native race
inline constexpr ValueRange kTechLevel{.low = 1, .high = 10};
inline constexpr std::string_view kTakenAs1 = "taken as 1";

// The rate the tax calculator asks about: the natives' where they live, the colonists' elsewhere.
inline constexpr ValueCheck kNativeTax = check("native tax", kTaxRate, kAskedFor, "%");
inline constexpr ValueCheck kColonistTax = check("colonist tax", kTaxRate, kAskedFor, "%");
// The colonists' own rate on a planet with natives, for the report's line of what they pay.
inline constexpr ValueCheck kColonistOwnTax = check("colonist tax", kTaxRate, kLeftOut, "%");
inline constexpr ValueCheck kColonistClans = check("colonist clans", kClans, kAskedFor);
inline constexpr ValueCheck kNativeClans = check("native clans", kClans, kAskedFor);
inline constexpr ValueCheck kNegativeNatives = check("native clans", kNotBelow0, kTakenAsNone);
inline constexpr ValueCheck kNativeGovernment = check("native government", kCode, kAskedFor);
inline constexpr ValueCheck kNativeRace = check("native race", kCode, kAskedFor);
inline constexpr ValueCheck kDefensePosts = check("defense posts", kNotBelow0, kAskedFor);
// What the planet holds, for the builder's line of it and what a build lacks.
inline constexpr ValueCheck kMoney = check("money", kNotBelow0, kTakenAs0, "MC");
inline constexpr ValueCheck kSupplies = check("supplies", kNotBelow0, kTakenAs0);
inline constexpr ValueCheck kTritaniumHeld = check("tritanium", kNotBelow0, kTakenAs0, "kt");
inline constexpr ValueCheck kDuraniumHeld = check("duranium", kNotBelow0, kTakenAs0, "kt");
inline constexpr ValueCheck kMolybdenumHeld = check("molybdenum", kNotBelow0, kTakenAs0, "kt");
// What the next turn's figures of a planet are worked out from, used as they stand.
inline constexpr ValueCheck kMines = check("mines", kNotBelow0);
inline constexpr ValueCheck kFactories = check("factories", kNotBelow0);
inline constexpr ValueCheck kTemperature = check("temperature", {.low = 0, .high = 100});
// The host keeps happiness within -300 to 100.
inline constexpr ValueRange kHappiness{.low = -300, .high = 100};
inline constexpr ValueCheck kColonistHappiness = check("colonist happiness", kHappiness);
inline constexpr ValueCheck kNativeHappiness = check("native happiness", kHappiness);

inline constexpr ValueCheck kStarbaseDefense = check("defense", kNotBelow0, kAskedFor);
inline constexpr ValueCheck kStarbaseFighters = check("fighters", {.low = 0, .high = 60}, kAskedFor);
// A base's tech levels, engine, hull, beam and torpedo, as every calculator and the builder
// take them.
inline constexpr std::array<ValueCheck, 4> kTechLevels{
    check("engine tech", kTechLevel, kTakenAs1), check("hull tech", kTechLevel, kTakenAs1),
    check("beam tech", kTechLevel, kTakenAs1), check("torpedo tech", kTechLevel, kTakenAs1)};

// A ship's warp: the engines' fuel figures go up to warp 9; a ship at warp 0 does not move.
inline constexpr ValueCheck kShipWarp = check("warp", {.low = 0, .high = 9}, kTakenAs0);
// What a ship carries and its weapons' counts, which its mass is worked out from: a ship with
// one of them below 0 is left out.
inline constexpr ValueCheck kShipFuel = check("fuel", kNotBelow0, kLeftOut, "kt");
inline constexpr ValueCheck kShipTritanium = check("tritanium", kNotBelow0, kLeftOut, "kt");
inline constexpr ValueCheck kShipDuranium = check("duranium", kNotBelow0, kLeftOut, "kt");
inline constexpr ValueCheck kShipMolybdenum = check("molybdenum", kNotBelow0, kLeftOut, "kt");
inline constexpr ValueCheck kShipSupplies = check("supplies", kNotBelow0, kLeftOut);
inline constexpr ValueCheck kShipColonists = check("colonist clans", kNotBelow0, kLeftOut);
inline constexpr ValueCheck kShipAmmunition = check("torpedoes or fighters", kNotBelow0, kLeftOut);
inline constexpr ValueCheck kShipBeams = check("beams", kNotBelow0, kLeftOut);
inline constexpr ValueCheck kShipLaunchers = check("torpedo launchers", kNotBelow0, kLeftOut);
// A part of a ship (its hull, engine, beam or torpedo type) is numbered from 1 up to the count
// of such parts the ship list holds, which gives its mass and fuel: a ship with one off that is
// left out.
constexpr ValueCheck ship_part(std::string_view field, std::size_t count) {
    return check(field, {.low = 1, .high = static_cast<std::int64_t>(count)}, kLeftOut);
}

}  // namespace kelvaro::game::turn_limits
