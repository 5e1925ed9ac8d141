#pragma once
// A planet's defences from its outposts and its starbase. No screen here.

#include <optional>

namespace kelvaro::planets {

// The starbase defence that stands for "no starbase".
inline constexpr float kNoStarbase = -1.0f;

struct DefenceInputs {
    float outposts = 0;
    float starbase_defence = kNoStarbase;
    float starbase_beam_tech = 0;
    float starbase_fighters = 0;

    bool has_starbase() const { return starbase_defence != kNoStarbase; }
};

struct DefenceFigures {
    float planet_beam_tech = 0;
    float total_beam_tech = 0;
    float defensive_beams = 0;
    float total_fighters = 0;
    float regenerated_fighters = 0;
    float shield_mass = 0;
};

// The figures, or nothing when a rounded figure does not fit 16 bits.
std::optional<DefenceFigures> defence_figures(const DefenceInputs& in);

}  // namespace kelvaro::planets
