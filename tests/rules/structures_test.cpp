#include "rules/structures.hpp"

#include <gtest/gtest.h>

namespace kelvaro::rules {
namespace {

using game::HostKind;

TEST(StructuresTest, MostStructuresForClans) {
    const struct {
        Structure structure;
        std::int32_t clans;
        std::int32_t most;
    } cases[] = {
        {Structure::defense_posts, 0, 0},    {Structure::defense_posts, 50, 50},
        {Structure::defense_posts, 51, 51},  {Structure::defense_posts, 383, 68},  // 50 + 18.25
        {Structure::factories, 383, 117},    {Structure::factories, 100, 100},     // sample planet 133
        {Structure::mines, 383, 214},        {Structure::mines, 202, 201},         // 200 + 1.41
        {Structure::mines, 203, 202},        {Structure::defense_posts, -5, 0},    // 200 + 1.73
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clans);
        EXPECT_EQ(most_structures(c.structure, c.clans), c.most);
    }
}

TEST(StructuresTest, StarbaseLimitsAndTechPriceFollowTheHost) {
    game::HostConfiguration phost = game::default_host_configuration(HostKind::phost);
    phost.maximum_fighters_on_base.values[6] = 100;
    phost.maximum_defense_on_base.values[6] = 250;
    phost.base_tech_cost.values[6] = 150;
    EXPECT_EQ(starbase_limits(phost, 7).fighters, 100);
    EXPECT_EQ(starbase_limits(phost, 7).defense, 250);
    EXPECT_EQ(starbase_limits(phost, 6).fighters, 60);
    EXPECT_EQ(tech_step_cost(phost, 7), 150);
    // HOST has no such options: whatever a configuration holds, its own figures stand.
    game::HostConfiguration host = phost;
    host.kind = HostKind::host;
    EXPECT_EQ(starbase_limits(host, 7).fighters, 60);
    EXPECT_EQ(starbase_limits(host, 7).defense, 200);
    EXPECT_EQ(tech_step_cost(host, 7), 100);

    const struct {
        std::int64_t step;
        int from, to;
        std::int64_t price;
    } prices[] = {{100, 1, 10, 4500}, {100, 5, 6, 500}, {100, 3, 7, 1800}, {100, 6, 7, 600},
                  {150, 6, 7, 900},   {100, 7, 7, 0},   {100, 8, 3, 0}};
    for (const auto& p : prices) {
        SCOPED_TRACE(std::to_string(p.from) + " to " + std::to_string(p.to));
        EXPECT_EQ(tech_price(p.step, p.from, p.to), p.price);
    }
}

}  // namespace
}  // namespace kelvaro::rules
