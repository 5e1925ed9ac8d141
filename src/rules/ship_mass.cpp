#include "rules/ship_mass.hpp"

#include <algorithm>
#include <array>

namespace kelvaro::rules {

namespace {

constexpr std::array kGravitonic = {44, 45, 46};
constexpr std::array kHyperdrive = {51, 77, 87};
constexpr std::array kCloaking = {21, 22, 25, 26, 27, 28, 32, 33, 36, 38, 43, 44, 45, 46, 47};
constexpr std::array kAdvancedCloak = {29, 31};

template <std::size_t N>
bool among(const std::array<int, N>& hulls, int hull) {
    return std::find(hulls.begin(), hulls.end(), hull) != hulls.end();
}

// The mass of count parts of slot, none when the ship carries none.
template <typename Part>
std::int64_t parts_mass(const Part* part, int count) {
    return part != nullptr && count > 0 ? std::int64_t{part->mass} * count : 0;
}

}  // namespace

std::int64_t ship_mass(const game::TurnShip& ship, const game::ShipList& list) {
    const std::int64_t cargo = std::int64_t{ship.fuel} + ship.tritanium + ship.duranium +
                               ship.molybdenum + ship.supplies + ship.colonist_clans + ship.ammo;
    return list.hull(ship.hull).mass + parts_mass(list.beam_of_slot(ship.beam_type), ship.beams) +
           parts_mass(list.torpedo_of_slot(ship.torpedo_type), ship.launchers) + cargo;
}

bool has_gravitonic_accelerator(int hull) { return among(kGravitonic, hull); }
bool has_hyperdrive(int hull) { return among(kHyperdrive, hull); }
bool can_cloak(int hull) { return among(kCloaking, hull) || has_advanced_cloak(hull); }
bool has_advanced_cloak(int hull) { return among(kAdvancedCloak, hull); }

}  // namespace kelvaro::rules
