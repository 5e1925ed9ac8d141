#pragma once
// The lines a ship's trip adds to the distance report: turn by turn where the ship stands, the
// fuel it burns and what is left, and how the trip ends, in the host's own arithmetic.

#include <string>

#include "game/host_configuration.hpp"
#include "game/ship_list.hpp"
#include "game/star_map.hpp"
#include "game/turn_ship.hpp"
#include "report/report_line.hpp"
#include "rules/ship_trip.hpp"

namespace kelvaro::travel {

// The turn lines shown before "... and K more turns".
inline constexpr std::size_t kMostTurnLines = 12;

struct ShipBlockSource {
    const game::TurnShip& ship;  // as the pass asked it: position, waypoint and warp typed
    const rules::ShipTrip& trip;
    const game::ShipList& list;
    const game::HostConfiguration& host;
    // Names the planet a move ends on, when there is a map.
    const game::StarMap* map = nullptr;
};

// The block's lines from first_row down, each at column 5.
report::ReportLines ship_block(const ShipBlockSource& source, int first_row);

}  // namespace kelvaro::travel
