#include "planets/defence_model.hpp"

#include <gtest/gtest.h>

namespace kelvaro::planets {
namespace {

TEST(DefenceModel, PlanetFigures) {
    const struct {
        const char* what;
        DefenceInputs in;
        float tech, beams, fighters, regenerated, shield;
    } cases[] = {
        {"no outposts, no starbase", {0}, 0, 0, 0, 0, 100},
        {"100 outposts, no starbase", {100}, 7, 5, 10, 10, 200},
        {"100 outposts and a starbase", {100, 200, 7, 60}, 7, 9, 70, 10, 400},
        {"starbase tech beats the planet's", {50, 0, 7, 0}, 7, 4, 7, 7, 150},
        {"220 outposts give tech 10", {220}, 10, 8, 15, 15, 320},
        {"221 outposts give 11, capped after the comparison", {221}, 10, 8, 15, 15, 321},
        {"capped even against a starbase's 10", {400, 0, 10, 0}, 10, 11, 20, 20, 500},
        // The total is rounded, the regenerated count is what remains of it.
        {"fractional fighters", {100, 0, 0, 10.5f}, 7, 5, 20, 9.5f, 200},
        {"a fractional starbase", {3, -0.5f, 0, 0}, 1, 1, 2, 2, 102.5f},
        // More negative starbase than outposts: no beams at all. At -0.9 the root of the sum's
        // size would round to 1 beam; at -0.5 it rounds to 0 either way.
        {"beam sum below zero", {0, -0.5f, 0, 0}, 0, 0, 0, 0, 99.5f},
        {"beam sum far enough below zero to make a beam of its size", {0, -0.9f, 0, 0}, 0, 0, 0, 0, 99.1f},
        // 67.5 x 0.3 is 20.25, whose root 4.5 would round to 4; the single-precision 0.3 lies
        // above 0.3 and, kept in a wide product, puts the root past 4.5. (A double 0.3, or a
        // product stored in single precision, gives 4.)
        {"the single-precision 0.3 in a wide product", {67.5f}, 6, 5, 8, 8, 167.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = defence_figures(c.in);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->total_beam_tech, c.tech);
        EXPECT_EQ(f->defensive_beams, c.beams);
        EXPECT_EQ(f->total_fighters, c.fighters);
        EXPECT_EQ(f->regenerated_fighters, c.regenerated);
        EXPECT_EQ(f->shield_mass, c.shield);
    }
    EXPECT_EQ(defence_figures({221})->planet_beam_tech, 11);
}

TEST(DefenceModel, RoundedFiguresBeyondSixteenBitsAreRefused) {
    // sqrt(outposts) + fighters must stay within 32767: about 1.0737e9 outposts.
    EXPECT_TRUE(defence_figures({1.0e9f}));
    EXPECT_FALSE(defence_figures({1.1e9f}));
    EXPECT_TRUE(defence_figures({1.0737e9f, 0, 0, 0}));
    EXPECT_FALSE(defence_figures({1.0737e9f, 0, 0, 60}));
    // The beams: (outposts + starbase) x 0.3 must keep its root below 32767.5.
    EXPECT_TRUE(defence_figures({1.0e9f, 2.0e9f}));
    EXPECT_FALSE(defence_figures({1.0e9f, 3.0e9f}));
}

}  // namespace
}  // namespace kelvaro::planets
