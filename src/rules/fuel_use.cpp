#include "rules/fuel_use.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kelvaro::rules {

namespace {

using game::HostKind;

// Tenths of the mass to the nearest whole, halves to the even one.
std::int64_t tens_rounded_to_even(std::int64_t mass) {
    const std::int64_t tens = mass / 10;
    const std::int64_t rest = mass % 10;
    if (rest > 5 || (rest == 5 && tens % 2 != 0)) return tens + 1;
    return tens;
}

// A figure of kt as a fuel amount: none below 0, and no more than 32 bits hold (a damaged
// list's fuel figures can ask for more).
std::int32_t kt(std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, 0, INT32_MAX));
}

}  // namespace

std::int32_t movement_fuel(const game::HostConfiguration& host, const MoveLoad& load) {
    if (load.way <= 0 || load.mass <= 0) return 0;
    const std::int64_t mass = std::min(load.mass, kMostMass);
    const double billed = std::min(load.distance, static_cast<double>(load.way));
    const std::int64_t per = 10000LL * load.way;
    if (host.kind == HostKind::host) {
        return kt(std::int64_t{load.fuel_use} * (mass / 10) * static_cast<std::int64_t>(billed) / per);
    }
    if (!host.use_accurate_fuel_model) {
        return kt(tens_rounded_to_even(mass) * load.fuel_use * static_cast<std::int64_t>(billed) / per);
    }
    const double burnt =
        static_cast<double>(mass) * (1 - std::exp(-load.fuel_use * billed / (load.way * 100000.0)));
    return kt(std::llround(burnt));
}

std::int64_t towed_mass(HostKind host, std::int64_t mass) {
    return host == HostKind::host ? 10 * (mass / 10) : mass;
}

std::int32_t cloak_fuel(std::int32_t hull_mass, std::int32_t cloak_fuel_burn) {
    return std::max(cloak_fuel_burn, kt(std::int64_t{hull_mass} * cloak_fuel_burn / 100));
}

std::int32_t fuel_per_turn(const game::HostConfiguration& host, std::int32_t hull_mass, int owner) {
    if (host.kind == HostKind::host) return 0;
    const std::int64_t rate = host.fuel_usage_per_turn_for_100kt.of(owner);
    if (rate <= 0 || hull_mass <= 0) return 0;
    return kt((std::int64_t{hull_mass} * rate + 99) / 100);
}

}  // namespace kelvaro::rules
