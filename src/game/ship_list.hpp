#pragma once
// A ship list in one shape whatever its source, the built-in catalogue or a game's own files:
// the hull records, the engine, beam and torpedo tables, and each race's hulls in slot order.
// A hull is stored once; a race's list names the hulls it builds.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro::game {

inline constexpr int kPlayerCount = 11;
inline constexpr int kRaceSlots = 20;

struct HullRecord {
    std::string name;
    std::int16_t tech = 0;
    std::int16_t engines = 0;
    std::int16_t fuel = 0;
    std::int16_t crew = 0;
    std::int16_t mass = 0;
    std::int16_t cargo = 0;
    std::int16_t beams = 0;
    std::int16_t tubes = 0;
    std::int16_t bays = 0;
    // The hull's own cost.
    std::int16_t mc = 0;
    std::int16_t tritanium = 0;
    std::int16_t duranium = 0;
    std::int16_t molybdenum = 0;
};

// An engine, a beam weapon or a torpedo system, with its cost per engine, per beam or per
// torpedo launcher.
struct Component {
    std::string name;
    // Its item in a list of the components that share its tech level, when not its name.
    std::string choice_name;
    std::int16_t tech = 0;
    std::int16_t mc = 0;
    std::int16_t tritanium = 0;
    std::int16_t duranium = 0;
    std::int16_t molybdenum = 0;
    // Its record in the game's own table, from 1: where a starbase's storage counts it.
    int slot = 0;
    // A beam's or a torpedo launcher's mass, kt.
    std::int16_t mass = 0;
    // An engine's fuel figures: what a ship of 100,000 kt burns in a month at warp 1..9 ([0]
    // is warp 1), the host scaling it to the ship's mass and way.
    std::array<std::int32_t, 9> fuel_use{};

    const std::string& list_name() const { return choice_name.empty() ? name : choice_name; }
};

struct TorpedoSystem : Component {
    std::int16_t torpedo_mc = 0;  // per torpedo
};

// One used slot of a race's hull list.
struct RaceHull {
    int slot = 0;      // from 1, as the game numbers it: where a starbase's storage counts it
    int hull = 0;      // the hull record's number, from 1
    std::string name;  // as the race's menu and the report show it
};

struct Race {
    // Empty when the source names no races (a game without race.nm): the builder's own names
    // stand in.
    std::string name;
    std::vector<RaceHull> hulls;  // slot order, empty slots left out
};

struct ShipList {
    std::vector<HullRecord> hulls;  // hull n first at n = 1
    std::vector<Component> engines;
    std::vector<Component> beams;
    std::vector<TorpedoSystem> torpedoes;
    std::array<Race, kPlayerCount> races;  // player 1 first

    const HullRecord& hull(int number) const {
        return hulls.at(static_cast<std::size_t>(number - 1));
    }
    // The engine, beam or torpedo system the game numbers slot (a ship's record names its parts
    // so), nothing for a number the list does not hold.
    const Component* engine_of_slot(int slot) const { return of_slot(engines, slot); }
    const Component* beam_of_slot(int slot) const { return of_slot(beams, slot); }
    const TorpedoSystem* torpedo_of_slot(int slot) const { return of_slot(torpedoes, slot); }

private:
    template <typename Part>
    static const Part* of_slot(const std::vector<Part>& parts, int slot) {
        for (const Part& part : parts) {
            if (part.slot == slot) return &part;
        }
        return nullptr;
    }
};

}  // namespace kelvaro::game
