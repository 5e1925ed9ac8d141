#pragma once
// The ranges a turn's planet and starbase values must lie in for a calculator, the builder or a
// report line to use them, each with what is done with a value off it. The start-up note and
// whatever fills a calculator's answers read the same ones.

#include <array>

#include "game/value_checks.hpp"

namespace kelvaro::game::turn_limits {

// The most clans whose people (a clan is 100) the reports' widest figure, 999,999,999, shows.
inline constexpr std::int64_t kMostClans = 9'999'999;
inline constexpr ValueRange kTaxRate{.low = 0, .high = 100};
inline constexpr ValueRange kCode{.low = 1, .high = 9};  // a government or a native race
inline constexpr ValueRange kTechLevel{.low = 1, .high = 10};

// The rate the tax calculator asks about: the natives' where they live, the colonists' elsewhere.
inline constexpr ValueCheck kNativeTax{.field = "native tax", .range = kTaxRate, .unit = "%", .outcome = kAskedFor};
inline constexpr ValueCheck kColonistTax{.field = "colonist tax", .range = kTaxRate, .unit = "%", .outcome = kAskedFor};
// The colonists' own rate on a planet with natives, for the report's line of what they pay.
inline constexpr ValueCheck kColonistOwnTax{.field = "colonist tax", .range = kTaxRate, .unit = "%", .outcome = kLeftOut};
inline constexpr ValueCheck kColonistClans{.field = "colonist clans", .range = {.low = 0, .high = kMostClans}, .outcome = kAskedFor};
inline constexpr ValueCheck kNativeClans{.field = "native clans", .range = {.low = 0, .high = kMostClans}, .outcome = kAskedFor};
inline constexpr ValueCheck kNegativeNatives{.field = "native clans", .range = {.low = 0}, .outcome = kTakenAsNone};
inline constexpr ValueCheck kNativeGovernment{.field = "native government", .range = kCode, .outcome = kAskedFor};
inline constexpr ValueCheck kNativeRace{.field = "native race", .range = kCode, .outcome = kAskedFor};
inline constexpr ValueCheck kDefensePosts{.field = "defense posts", .range = {.low = 0}, .outcome = kAskedFor};
// What the planet holds, for the builder's line of it and what a build lacks.
inline constexpr ValueCheck kMoney{.field = "money", .range = {.low = 0}, .unit = "MC", .outcome = kTakenAs0};
inline constexpr ValueCheck kSupplies{.field = "supplies", .range = {.low = 0}, .outcome = kTakenAs0};
inline constexpr ValueCheck kTritaniumHeld{.field = "tritanium", .range = {.low = 0}, .unit = "kt", .outcome = kTakenAs0};
inline constexpr ValueCheck kDuraniumHeld{.field = "duranium", .range = {.low = 0}, .unit = "kt", .outcome = kTakenAs0};
inline constexpr ValueCheck kMolybdenumHeld{.field = "molybdenum", .range = {.low = 0}, .unit = "kt", .outcome = kTakenAs0};
// What the next turn's figures of a planet are worked out from, used as they stand.
inline constexpr ValueCheck kMines{.field = "mines", .range = {.low = 0}};
inline constexpr ValueCheck kFactories{.field = "factories", .range = {.low = 0}};
inline constexpr ValueCheck kTemperature{.field = "temperature", .range = {.low = 0, .high = 100}};

inline constexpr ValueCheck kStarbaseDefense{.field = "defense", .range = {.low = 0}, .outcome = kAskedFor};
inline constexpr ValueCheck kStarbaseFighters{.field = "fighters", .range = {.low = 0, .high = 60}, .outcome = kAskedFor};
// A base's tech levels, engine, hull, beam and torpedo, as every calculator and the builder take them.
inline constexpr std::string_view kTakenAs1 = "taken as 1";
inline constexpr std::array<ValueCheck, 4> kTechLevels{{
    {.field = "engine tech", .range = kTechLevel, .outcome = kTakenAs1},
    {.field = "hull tech", .range = kTechLevel, .outcome = kTakenAs1},
    {.field = "beam tech", .range = kTechLevel, .outcome = kTakenAs1},
    {.field = "torpedo tech", .range = kTechLevel, .outcome = kTakenAs1},
}};

// A ship's warp: its engine's fuel figures go up to warp 9, and a ship of another is not moved.
inline constexpr ValueCheck kShipWarp{.field = "warp", .range = {.low = 0, .high = 9}, .outcome = kTakenAs0};

}  // namespace kelvaro::game::turn_limits
