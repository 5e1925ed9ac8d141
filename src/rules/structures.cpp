#include "rules/structures.hpp"

#include <cmath>

namespace kelvaro::rules {

namespace {

constexpr int kHostBaseDefense = 200;
constexpr int kHostBaseFighters = 60;
constexpr std::int64_t kHostTechStepCost = 100;

std::int32_t threshold(Structure structure) {
    switch (structure) {
    case Structure::mines: return 200;
    case Structure::factories: return 100;
    case Structure::defense_posts: return 50;
    }
    return 0;
}

}  // namespace

std::int32_t most_structures(Structure structure, std::int32_t clans) {
    const std::int32_t free = threshold(structure);
    if (clans <= free) return clans < 0 ? 0 : clans;
    // The square root of a whole number is whole or irrational: no half to round.
    const double root = std::sqrt(static_cast<double>(clans - free));
    return free + static_cast<std::int32_t>(root + 0.5);
}

StarbaseLimits starbase_limits(const game::HostConfiguration& options, int player) {
    if (options.kind == game::HostKind::host) return {kHostBaseDefense, kHostBaseFighters};
    return {options.maximum_defense_on_base.of(player), options.maximum_fighters_on_base.of(player)};
}

std::int64_t tech_step_cost(const game::HostConfiguration& options, int player) {
    if (options.kind == game::HostKind::host) return kHostTechStepCost;
    return options.base_tech_cost.of(player);
}

std::int64_t tech_price(std::int64_t step_cost, int from, int to) {
    if (to <= from) return 0;
    const std::int64_t a = from;
    const std::int64_t b = to;
    return step_cost * (b * (b - 1) - a * (a - 1)) / 2;
}

}  // namespace kelvaro::rules
