// The ship records of a turn: the result file's ship section holds them exactly as shipN.dat
// does. A ship the movement could not be worked out for (a load below nothing, a part the ship
// list does not hold) is named in the turn's notes and left out.

#include <algorithm>
#include <string>

#include "game/game_files.hpp"
#include "game/turn_records.hpp"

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

bool negative_load(const TurnShip& s) {
    return std::min({s.fuel, s.tritanium, s.duranium, s.molybdenum, s.supplies, s.colonist_clans,
                     s.ammo}) < 0;
}

// A part the ship's mass and fuel are worked out from: the list must hold it.
bool in_list(int number, std::size_t count) {
    return number >= 1 && static_cast<std::size_t>(number) <= count;
}

bool weapons_in_list(const TurnShip& s, const ShipList& list) {
    const bool beams = s.beams <= 0 || in_list(s.beam_type, list.beams.size());
    const bool launchers = s.launchers <= 0 || in_list(s.torpedo_type, list.torpedoes.size());
    return beams && launchers && s.beams >= 0 && s.launchers >= 0;
}

}  // namespace

const TurnShip* PlayerTurn::ship(int id) const {
    const auto found = std::lower_bound(ships.begin(), ships.end(), id,
                                        [](const TurnShip& s, int wanted) { return s.id < wanted; });
    return found != ships.end() && found->id == id ? &*found : nullptr;
}

void leave_out_ships_unknown_to(const ShipList& list, PlayerTurn& turn) {
    const auto unknown = [&](const TurnShip& s) {
        std::string part;
        if (!in_list(s.hull, list.hulls.size())) {
            part = "hull " + std::to_string(s.hull);
        } else if (!in_list(s.engine, list.engines.size())) {
            part = "engine " + std::to_string(s.engine);
        } else if (!weapons_in_list(s, list)) {
            part = "weapons";
        }
        if (part.empty()) return false;
        turn.notes.push_back("ship " + std::to_string(s.id) + ": " + part +
                             " not in the ship list, left out");
        return true;
    };
    std::erase_if(turn.ships, unknown);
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
        if (negative_load(ship)) {
            turn.notes.push_back(what + " " + std::to_string(ship.id) +
                                 " carries less than nothing, left out");
            continue;
        }
        keep_last(turn.ships, std::move(ship), what, turn.notes);
    }
}

}  // namespace turn_detail

}  // namespace kelvaro::game
