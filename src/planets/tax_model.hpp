#pragma once
// The tax a planet yields: the government and race tables and the arithmetic on a planet's tax
// rate, natives and colonists. No screen here.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvaro::planets {

struct Government {
    std::string_view name;
};

struct NativeRace {
    std::string_view name;
    std::int32_t tax_multiplier;
    bool extra_supplies;
};

// In menu order: menu number k is element k - 1.
extern const std::array<Government, 9> governments;
extern const std::array<NativeRace, 9> native_races;

// The government factor of menu number k (1 to 9): k times the single-precision 0.2, stored in
// single precision.
float government_factor(int number);

struct TaxInputs {
    float rate = 0;
    float natives = 0;
    float colonists = 0;
    // Menu numbers 1 to 9; not read when the natives are 0.
    int government = 0;
    int race = 0;
};

struct TaxFigures {
    // After the race's multiplier.
    std::int32_t tax = 0;
    std::int32_t tax_at_5 = 0, tax_at_7 = 0, tax_at_10 = 0;
    std::int32_t tax_multiplier = 1;
    // The colonists that collect the tax (never more than the tax calls for).
    float colonist_base = 0;
    // What the colonists collect now, after the multiplier.
    std::int32_t collected = 0;
    // Colonists beyond those the tax needs, when there are any.
    std::optional<float> extra_colonists;
    // Extra supplies every turn, for natives that produce them.
    std::optional<std::int32_t> supplies;

    // The colonists still missing to collect the whole tax; 0 when nothing is missing.
    std::int64_t colonists_needed() const {
        return (static_cast<std::int64_t>(tax) - collected) * 100;
    }
};

// The figures of one planet, or nothing when one of them cannot be held in 32 bits.
std::optional<TaxFigures> tax_figures(const TaxInputs& in);

// Whether these answers can be computed whatever government and race are chosen later.
bool tax_answers_fit(float rate, float natives, float colonists);

}  // namespace kelvaro::planets
