// The ship records of a turn: the result file's ship section holds them exactly as shipN.dat
// does. A ship the movement could not be worked out for (a load below nothing, a part the ship
// list does not hold) is named in the turn's notes and left out.

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_files.hpp"
#include "game/turn_limits.hpp"
#include "game/turn_records.hpp"
#include "game/value_checks.hpp"

namespace kelvaro::game {

namespace {

TurnShip decode_ship(const std::uint8_t* r) {
    const auto at = [r](std::size_t offset) { return read_le16(r + offset); };
    TurnShip s;
    s.id = at(0);
    s.owner = at(2);
    s.friendly_code = field_text(r + 4, 3);
    s.warp = at(7);
    s.waypoint_dx = at(9);
    s.waypoint_dy = at(11);
    s.x = at(13);
    s.y = at(15);
    s.engine = at(17);
    s.hull = at(19);
    s.beam_type = at(21);
    s.beams = at(23);
    s.bays = at(25);
    s.torpedo_type = at(27);
    s.ammo = at(29);
    s.launchers = at(31);
    s.mission = at(33);
    s.tow_target = at(37);
    s.damage = at(39);
    s.crew = at(41);
    s.colonist_clans = at(43);
    s.name = field_text(r + 45, 20);
    s.fuel = at(65);
    s.tritanium = at(67);
    s.duranium = at(69);
    s.molybdenum = at(71);
    s.supplies = at(73);
    s.intercept_target = at(103);
    s.money = at(105);
    return s;
}

std::string subject_of(const TurnShip& s) { return "ship " + std::to_string(s.id); }

// Every value of the record that its mass needs before a ship list is at hand; each one off its
// range is named.
bool loads_in_range(const TurnShip& s, std::vector<std::string>& notes) {
    using namespace turn_limits;
    const struct {
        const ValueCheck& check;
        std::int16_t value;
    } loads[] = {{kShipFuel, s.fuel},           {kShipTritanium, s.tritanium},
                 {kShipDuranium, s.duranium},   {kShipMolybdenum, s.molybdenum},
                 {kShipSupplies, s.supplies},   {kShipColonists, s.colonist_clans},
                 {kShipAmmunition, s.ammo},     {kShipBeams, s.beams},
                 {kShipLaunchers, s.launchers}};
    bool sound = true;
    for (const auto& load : loads) sound = check_value(subject_of(s), load.check, load.value, notes) && sound;
    return sound;
}

// The parts the ship's mass and fuel are worked out from: the list must hold them (a weapon's
// type only when the ship carries such weapons). Each one it lacks is named.
bool parts_in_list(const TurnShip& s, const ShipList& list, std::vector<std::string>& notes) {
    using turn_limits::ship_part;
    const std::string subject = subject_of(s);
    bool known = check_value(subject, ship_part("hull", list.hulls.size()), s.hull, notes);
    known = check_value(subject, ship_part("engine", list.engines.size()), s.engine, notes) && known;
    if (s.beams > 0) {
        known = check_value(subject, ship_part("beam type", list.beams.size()), s.beam_type, notes) && known;
    }
    if (s.launchers > 0) {
        known = check_value(subject, ship_part("torpedo type", list.torpedoes.size()), s.torpedo_type,
                            notes) &&
                known;
    }
    return known;
}

}  // namespace

const TurnShip* PlayerTurn::ship(int id) const {
    const auto found = std::lower_bound(ships.begin(), ships.end(), id,
                                        [](const TurnShip& s, int wanted) { return s.id < wanted; });
    return found != ships.end() && found->id == id ? &*found : nullptr;
}

void leave_out_ships_unknown_to(const ShipList& list, PlayerTurn& turn) {
    std::erase_if(turn.ships, [&](const TurnShip& s) { return !parts_in_list(s, list, turn.notes); });
}

namespace turn_detail {

void take_ships(std::span<const std::uint8_t> records, int count, const std::string& file_name,
                PlayerTurn& turn) {
    const std::string what = file_name + ": ship";
    turn.ships.reserve(turn.ships.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* r = records.data() + static_cast<std::size_t>(i) * kShipRecordSize;
        if (!belongs(read_le16(r), read_le16(r + 2), turn.player, kHighestShipId, false, what,
                     turn.notes)) {
            continue;
        }
        TurnShip ship = decode_ship(r);
        if (!loads_in_range(ship, turn.notes)) continue;
        keep_last(turn.ships, std::move(ship), what, turn.notes);
    }
}

}  // namespace turn_detail

}  // namespace kelvaro::game
