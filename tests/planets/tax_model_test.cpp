#include "planets/tax_model.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace kelvaro::planets {
namespace {

constexpr int kMonarchy = 6, kTribal = 4, kUnity = 9, kAnarchy = 1;
constexpr int kHumanoid = 1, kBovinoid = 2, kAmorphous = 5, kInsectoid = 6;

struct Case {
    const char* what;
    TaxInputs in;
    std::int32_t tax, collected, at5, at7, at10;
    std::optional<float> extra;
    std::optional<std::int32_t> supplies;
};

TEST(TaxModel, PlanetFigures) {
    const Case cases[] = {
        {"natives short of colonists", {10, 5'000'000, 20'000, kMonarchy, kHumanoid},
         600, 200, 300, 420, 600, std::nullopt, std::nullopt},
        {"colonists exactly tax x 100 leave none extra", {10, 5'000'000, 60'000, kMonarchy, kHumanoid},
         600, 600, 300, 420, 600, std::nullopt, std::nullopt},
        {"no natives", {5, 0, 1'000'000}, 50, 50, 50, 70, 100, std::nullopt, std::nullopt},
        {"Bovinoid supplies limited by the natives", {5, 2'000'000, 50'000, kTribal, kBovinoid},
         80, 80, 80, 112, 160, 42'000.0f, 200},
        {"Bovinoid supplies limited by the colonists", {5, 2'000'000, 10'000, kTribal, kBovinoid},
         80, 80, 80, 112, 160, 2'000.0f, 100},
        {"Insectoid pay double", {10, 1'000'000, 10'000, kUnity, kInsectoid},
         360, 200, 180, 252, 360, std::nullopt, std::nullopt},
        // The comparison with the colonists takes the tax before the multiplier.
        {"Amorphous pay nothing", {10, 1'000'000, 50'000, kUnity, kAmorphous},
         0, 0, 0, 0, 0, 32'000.0f, std::nullopt},
        // The rate-7 constant sits one unit below the float nearest 0.00007; the other
        // constants, being the floats nearest their decimals, lie just below them too.
        {"rate 7 on 250,000 colonists", {0, 0, 250'000}, 0, 0, 12, 17, 25, std::nullopt,
         std::nullopt},
        {"rate 7 on 50,000 colonists", {0, 0, 50'000}, 0, 0, 2, 3, 5, std::nullopt, std::nullopt},
        // 0.00001 as a float lies below 1e-5: the product is just under 1.5.
        {"colonists at a decimal half", {1, 0, 150'000}, 1, 1, 7, 10, 15, std::nullopt,
         std::nullopt},
        // 6 x 0.2 stored in single precision lies above 1.2; kept wider it would lie below,
        // and the tax would round to 1.
        {"Monarchy factor stored in single precision", {1, 125'000, 0, kMonarchy, kHumanoid},
         2, 0, 8, 11, 15, std::nullopt, std::nullopt},
        // Extended precision: a float product would round up to exactly 1.5 and give 2.
        {"extended-precision product", {10, 75'000, 1'000'000, kAnarchy, kHumanoid},
         1, 1, 1, 1, 1, 999'900.0f, std::nullopt},
        // A tax past ten million: tax x 100 held in single precision would give back
        // 124,690,555 collected and 200 colonists "needed" below zero.
        {"a tax too large for a single-precision colonist base", {101, 0, 1.23456e11f},
         124'690'553, 124'690'553, 6'172'800, 8'641'919, 12'345'599, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = tax_figures(c.in);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->tax, c.tax);
        EXPECT_EQ(f->collected, c.collected);
        EXPECT_EQ(f->tax_at_5, c.at5);
        EXPECT_EQ(f->tax_at_7, c.at7);
        EXPECT_EQ(f->tax_at_10, c.at10);
        EXPECT_EQ(f->extra_colonists, c.extra);
        EXPECT_EQ(f->supplies, c.supplies);
    }
}

TEST(TaxModel, ColonistsStillNeeded) {
    auto f = tax_figures({10, 5'000'000, 20'000, kMonarchy, kHumanoid});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->colonists_needed(), 40'000);
    f = tax_figures({10, 1'000'000, 10'000, kUnity, kInsectoid});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->colonists_needed(), 16'000);
    f = tax_figures({10, 1'000'000, 50'000, kUnity, kHumanoid});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->colonists_needed(), 0);
}

TEST(TaxModel, GovernmentFactorsAreSinglePrecisionMultiplesOfOneFifth) {
    EXPECT_EQ(government_factor(1), 0.2f);
    EXPECT_EQ(government_factor(5), 1.0f);
    EXPECT_EQ(government_factor(6), 6 * 0.2f);
    EXPECT_LT(government_factor(7), 1.4L);  // 7 x 0.2 rounds down to the float below 1.4
    EXPECT_GT(government_factor(9), 1.8L);
}

TEST(TaxModel, TablesKeepTheirSpelling) {
    EXPECT_EQ(governments[4].name, "Fuedal");
    EXPECT_EQ(native_races[7].name, "ghipsoidal");
    for (std::size_t i = 0; i < native_races.size(); ++i) {
        EXPECT_EQ(native_races[i].extra_supplies, i == 1) << native_races[i].name;
    }
}

TEST(TaxModel, FiguresBeyondThirtyTwoBitsAreRefused) {
    // Under Unity at rate 100, 3e11 natives pay 540 million (doubled, still within 2^31) and
    // 6e11 natives 1.08 billion, which fits only until Insectoids double it.
    EXPECT_TRUE(tax_figures({100, 3e11f, 0, kUnity, kInsectoid}));
    EXPECT_FALSE(tax_figures({100, 6e11f, 0, kUnity, kInsectoid}));   // doubled past 2^31
    EXPECT_TRUE(tax_figures({100, 6e11f, 0, kUnity, kHumanoid}));
    EXPECT_FALSE(tax_figures({100, 2e12f, 0, kUnity, kHumanoid}));    // the tax itself
    EXPECT_FALSE(tax_figures({0, 0, 3e13f}));                          // the tax at 10 alone
    EXPECT_FALSE(tax_figures({101, 0, 3e12f}));

    // The answers are judged against the heaviest government and race still to come.
    EXPECT_TRUE(tax_answers_fit(100, 3e11f, 0));
    EXPECT_FALSE(tax_answers_fit(100, 6e11f, 0));
    EXPECT_FALSE(tax_answers_fit(0, 6e12f, 0));   // the tax at 10 does not depend on the rate
    EXPECT_TRUE(tax_answers_fit(101, 0, 1e12f));
    EXPECT_FALSE(tax_answers_fit(101, 0, 3e12f));
    // Colonists beyond any 32-bit share still leave the natives' share of supplies.
    const auto f = tax_figures({5, 2'000'000, 3e38f, kTribal, kBovinoid});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->supplies, 200);
}

}  // namespace
}  // namespace kelvaro::planets
