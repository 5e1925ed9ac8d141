#include "planets/defence_model.hpp"

#include <bit>
#include <cmath>

#include "runtime/rounding.hpp"

namespace kelvaro::planets {

namespace {

constexpr float kBeamShare = std::bit_cast<float>(0x3E99999Au);  // 0.3
constexpr float kHighestBeamTech = 10;

using Wide = long double;

// Rounded through a 16-bit integer and used as a real again.
std::optional<float> rounded(Wide x) {
    const auto r = runtime::nearest16(x);
    if (!r) return std::nullopt;
    return static_cast<float>(*r);
}

}  // namespace

std::optional<DefenceFigures> defence_figures(const DefenceInputs& in) {
    DefenceFigures out;

    const auto planet_tech = rounded(std::sqrt(Wide{in.outposts} * 0.5L));
    if (!planet_tech) return std::nullopt;
    out.planet_beam_tech = *planet_tech;

    // The cap comes after the comparison: a planet beam tech of 11 still beats the starbase's.
    out.total_beam_tech = in.starbase_beam_tech;
    if (out.planet_beam_tech > out.total_beam_tech) out.total_beam_tech = out.planet_beam_tech;
    if (out.total_beam_tech > kHighestBeamTech) out.total_beam_tech = kHighestBeamTech;

    const float starbase = in.has_starbase() ? in.starbase_defence : 0.0f;

    // A starbase defence between -1 and 0 can outweigh a handful of outposts; a negative sum
    // gives no beams rather than the root of a negative number.
    const Wide beam_sum = (Wide{in.outposts} + starbase) * kBeamShare;
    const auto beams = rounded(beam_sum > 0 ? std::sqrt(beam_sum) : 0.0L);
    if (!beams) return std::nullopt;
    out.defensive_beams = *beams;

    const auto fighters = rounded(std::sqrt(Wide{in.outposts}) + in.starbase_fighters);
    if (!fighters) return std::nullopt;
    out.total_fighters = *fighters;
    out.regenerated_fighters = out.total_fighters - in.starbase_fighters;

    out.shield_mass = static_cast<float>(Wide{in.outposts} + 100 + starbase);
    return out;
}

}  // namespace kelvaro::planets
