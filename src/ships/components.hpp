#pragma once
// The engine, beam and torpedo tables with their costs in megacredits and minerals.

#include <optional>
#include <string_view>

namespace kelvaro::ships {

// Costs per engine, per beam or per torpedo tube.
struct Component {
    std::string_view name;
    float mc = 0;
    float tritanium = 0;
    float duranium = 0;
    float molybdenum = 0;
};

struct TorpedoSystem : Component {
    float torpedo_mc = 0;  // per torpedo
};

// Engine tech 1 to 10 (8 repeats 7).
std::optional<Component> engine_record(int tech);
// Beam key 0 to 10: the tech level, except that tech 1 offers key 0 ("Laser") or 1 (9 repeats 8).
std::optional<Component> beam_record(int key);
// Torpedo key 0 to 10: the tech level, except that tech 3 offers key 0 or 3 (9 repeats 8).
std::optional<TorpedoSystem> torpedo_record(int key);

}  // namespace kelvaro::ships
