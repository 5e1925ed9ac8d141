#include "planets/tax_model.hpp"

#include <algorithm>
#include <bit>

#include "runtime/rounding.hpp"

namespace kelvaro::planets {

const std::array<Government, 9> governments = {{
    {"Anarchy"},
    {"Pre-Tribal"},
    {"Early Tribal"},
    {"Tribal"},
    {"Fuedal"},
    {"Monarchy"},
    {"Representative"},
    {"Participatory"},
    {"Unity"},
}};

const std::array<NativeRace, 9> native_races = {{
    {"Humanoid", 1, false},
    {"Bovinoid", 1, true},
    {"Reptilian", 1, false},
    {"Avian", 1, false},
    {"Amorphous", 0, false},
    {"Insectoid", 2, false},
    {"Amphibian", 1, false},
    {"ghipsoidal", 1, false},
    {"Siliconoid", 1, false},
}};

namespace {

// The single-precision constants, by bit pattern: the last bit decides some roundings (the
// rate-7 constant lies one unit below the float nearest 0.00007, so 250,000 colonists pay 17,
// not 18).
constexpr float kPerRateUnit = std::bit_cast<float>(0x3727C5ACu);   // 0.00001
constexpr float kAtRate5 = std::bit_cast<float>(0x3851B717u);       // 0.00005
constexpr float kAtRate7 = std::bit_cast<float>(0x3892CCF6u);       // 6.9999995e-5
constexpr float kAtRate10 = std::bit_cast<float>(0x38D1B717u);      // 0.0001
constexpr float kOneFifth = std::bit_cast<float>(0x3E4CCCCDu);      // 0.2

using Wide = long double;

// The product of a rounded tax and the race's multiplier, as a 32-bit product.
std::optional<std::int32_t> times(std::optional<std::int32_t> tax, std::int32_t multiplier) {
    if (!tax) return std::nullopt;
    const std::int64_t product = static_cast<std::int64_t>(*tax) * multiplier;
    if (product != static_cast<std::int32_t>(product)) return std::nullopt;
    return static_cast<std::int32_t>(product);
}

}  // namespace

float government_factor(int number) { return static_cast<float>(number) * kOneFifth; }

namespace {

// The taxes before the race's multiplier, and the colonists that collect them, kept wide: when
// the base is the tax x 100, a single-precision copy of a tax past about ten million comes back
// from it as another number, and the report would claim more collected than the tax and a
// negative number still needed.
struct TaxesBeforeMultiplier {
    std::optional<std::int32_t> tax, at5, at7, at10;
    Wide base = 0;
};

// A planet without natives: the colonists pay. Extended-precision products, left to right,
// rounded only at the end.
std::optional<TaxesBeforeMultiplier> colonists_taxes(const TaxInputs& in) {
    TaxesBeforeMultiplier t;
    t.tax = runtime::nearest32(Wide{in.colonists} * in.rate * kPerRateUnit);
    t.at5 = runtime::nearest32(Wide{in.colonists} * kAtRate5);
    t.at7 = runtime::nearest32(Wide{in.colonists} * kAtRate7);
    t.at10 = runtime::nearest32(Wide{in.colonists} * kAtRate10);
    if (!t.tax) return std::nullopt;
    t.base = static_cast<Wide>(*t.tax) * 100;
    return t;
}

// A planet with natives: they pay under their government, the colonists collect, and a race
// that gives supplies gives them into `out`, with its multiplier.
std::optional<TaxesBeforeMultiplier> natives_taxes(const TaxInputs& in, TaxFigures& out) {
    const NativeRace& race = native_races.at(static_cast<std::size_t>(in.race - 1));
    const float factor = government_factor(in.government);
    if (race.extra_supplies) {
        // The colonists' share is a stored single-precision quotient. Taking the smaller in
        // wide precision keeps a colonist count too large for 32 bits from mattering, since
        // the natives' share is then the smaller.
        const float colonists_share = in.colonists / 100;
        const Wide supplies = std::min(runtime::nearest(Wide{in.natives} / 10000),
                                       runtime::nearest(colonists_share));
        out.supplies = runtime::nearest32(supplies);
        if (!out.supplies) return std::nullopt;
    }
    out.tax_multiplier = race.tax_multiplier;

    TaxesBeforeMultiplier t;
    t.tax = runtime::nearest32(Wide{in.natives} * in.rate * factor * kPerRateUnit);
    if (!t.tax) return std::nullopt;
    t.base = in.colonists;
    // The comparison takes the tax before the multiplier.
    if (Wide{in.colonists} / 100 > *t.tax) {
        t.base = static_cast<Wide>(*t.tax) * 100;
        out.extra_colonists = static_cast<float>((Wide{in.colonists} / 100 - *t.tax) * 100);
    }
    t.at5 = runtime::nearest32(Wide{in.natives} * 5 * factor * kPerRateUnit);
    t.at7 = runtime::nearest32(Wide{in.natives} * 7 * factor * kPerRateUnit);
    t.at10 = runtime::nearest32(Wide{in.natives} * 10 * factor * kPerRateUnit);
    return t;
}

}  // namespace

std::optional<TaxFigures> tax_figures(const TaxInputs& in) {
    TaxFigures out;
    const std::optional<TaxesBeforeMultiplier> before =
        in.natives == 0 ? colonists_taxes(in) : natives_taxes(in, out);
    if (!before) return std::nullopt;

    const auto m = out.tax_multiplier;
    const auto tax = times(before->tax, m);
    const auto at5 = times(before->at5, m);
    const auto at7 = times(before->at7, m);
    const auto at10 = times(before->at10, m);
    out.colonist_base = static_cast<float>(before->base);
    const auto collected = times(runtime::nearest32(before->base / 100), m);
    if (!tax || !at5 || !at7 || !at10 || !collected) return std::nullopt;
    out.tax = *tax;
    out.tax_at_5 = *at5;
    out.tax_at_7 = *at7;
    out.tax_at_10 = *at10;
    out.collected = *collected;
    return out;
}

bool tax_answers_fit(float rate, float natives, float colonists) {
    // Every figure grows with the government factor and the multiplier, so the largest of each
    // stands for all the others.
    int worst_government = 1, worst_race = 1;
    for (int k = 1; k <= 9; ++k) {
        if (government_factor(k) > government_factor(worst_government)) worst_government = k;
        if (native_races[static_cast<std::size_t>(k - 1)].tax_multiplier >
            native_races[static_cast<std::size_t>(worst_race - 1)].tax_multiplier) {
            worst_race = k;
        }
    }
    return tax_figures({rate, natives, colonists, worst_government, worst_race}).has_value();
}

}  // namespace kelvaro::planets
