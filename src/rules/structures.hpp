#pragma once
// What a planet and its starbase may hold under the host's rules: the most mines, factories and
// defense posts its colonists can run, the starbase's defence and fighter limits, and the price
// of raising starbase tech.

#include <cstdint>

#include "game/host_configuration.hpp"

namespace kelvaro::rules {

enum class Structure { mines, factories, defense_posts };

// The most of a structure that clans can run: one per clan up to a threshold (200 mines, 100
// factories, 50 defense posts), then the threshold and the rounded square root of the clans
// above it. Planet 133's 383 clans run 100 + 17 = 117 factories.
std::int32_t most_structures(Structure structure, std::int32_t clans);

struct StarbaseLimits {
    int defense = 0;
    int fighters = 0;
};

// MaximumDefenseOnBase and MaximumFightersOnBase of the player under PHost; HOST's fixed 200
// and 60.
StarbaseLimits starbase_limits(const game::HostConfiguration& options, int player);

// The megacredits a step of starbase tech costs per level: BaseTechCost under PHost, HOST's
// fixed 100.
std::int64_t tech_step_cost(const game::HostConfiguration& options, int player);

// Raising a starbase's tech from level `from` to level `to` (each step i -> i+1 costs step_cost
// x i); 0 when to is not above from.
std::int64_t tech_price(std::int64_t step_cost, int from, int to);

}  // namespace kelvaro::rules
