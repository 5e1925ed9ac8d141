#include "travel/ship_block.hpp"

#include <array>
#include <charconv>
#include <vector>

#include "game/star_map.hpp"
#include "rules/ship_movement.hpp"

namespace kelvaro::travel {

namespace {

using rules::TripEnd;

std::string kt(std::int32_t amount) { return std::to_string(amount) + " kt"; }

std::string turns(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " turn" : " turns");
}

// Light years to a tenth, whatever the locale's decimal mark.
std::string light_years(double distance) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), distance,
                                            std::chars_format::fixed, 1);
    return (error == std::errc{} ? std::string(digits.data(), end) : std::string("?")) + " ly";
}

// "1449,2329", and ", planet 363 Rambo 3" when a planet of the map stands there.
std::string place(int x, int y, const game::StarMap* map) {
    std::string text = std::to_string(x) + "," + std::to_string(y);
    if (!map) return text;
    for (std::size_t i = 0; i < map->size(); ++i) {
        const game::MapPlanet& p = (*map)[i];
        if (p.x != x || p.y != y) continue;
        return text + ", planet " + game::planet_label(static_cast<int>(i + 1), game::name_text(p));
    }
    return text;
}

std::string heading(const ShipBlockSource& s) {
    const std::string& hull = s.list.hull(s.ship.hull).name;
    const std::string name = s.ship.name.empty() ? "" : " " + s.ship.name;
    const bool accurate = s.host.kind == game::HostKind::phost && s.host.use_accurate_fuel_model;
    return "Ship " + std::to_string(s.ship.id) + name + " (" + hull + "), " +
           std::string(game::host_name(s.host.kind)) + " rules" +
           (accurate ? ", accurate fuel model" : "");
}

std::string turn_line(const rules::TripTurn& t, const game::StarMap* map) {
    return "Turn " + std::to_string(t.turn) + ": " + (t.hyperjump ? "hyperjump to " : "to ") +
           place(t.x, t.y, map) + " (" + light_years(t.distance) + "), " + kt(t.fuel) + " fuel, " +
           kt(t.fuel_left) + " left";
}

// What AllowNoFuelMovement lets a ship without fuel do.
std::string without_fuel(const game::HostConfiguration& host) {
    if (!host.allow_no_fuel_movement) return "It stays there: AllowNoFuelMovement is off";
    if (host.kind == game::HostKind::phost) {
        return "With AllowNoFuelMovement PHost still moves it 1 ly a turn";
    }
    return "With AllowNoFuelMovement HOST may still move it; how far is not worked out";
}

std::vector<std::string> ending(const ShipBlockSource& s) {
    const rules::ShipTrip& trip = s.trip;
    const std::string burns = ": burns " + kt(trip.fuel_burnt) + ", " + kt(trip.fuel_left) + " of fuel left";
    switch (trip.end) {
        case TripEnd::arrives:
            return {"Arrives in " + turns(trip.turns.size()) + ", at turn " +
                    std::to_string(trip.end_turn) + burns};
        case TripEnd::out_of_fuel:
            return {"Out of fuel in turn " + std::to_string(trip.end_turn) + ": needs " +
                        kt(trip.fuel_needed) + ", has " + kt(trip.fuel_on_board),
                    without_fuel(s.host)};
        case TripEnd::stops_short: {
            const rules::TripTurn& last = trip.turns.back();
            const double left =
                rules::distance_of(s.ship.waypoint_x() - last.x, s.ship.waypoint_y() - last.y);
            return {"Stops in turn " + std::to_string(trip.end_turn) + ", " + light_years(left) +
                    " from the waypoint" + burns};
        }
        case TripEnd::too_long:
            return {"Not there after " + turns(trip.turns.size()) + burns};
        default:
            return {};
    }
}

// A ship that stays has one line.
std::string staying(const ShipBlockSource& s) {
    const std::string ship = "Ship " + std::to_string(s.ship.id) + " does not move ";
    if (s.trip.end == TripEnd::no_waypoint) return ship + "(it is at its waypoint)";
    if (s.ship.warp > 0) return ship + "(its damage allows no warp)";
    return ship + "(warp 0)";
}

std::vector<std::string> notes(const ShipBlockSource& s) {
    std::vector<std::string> lines;
    if (s.trip.warp_limited) {
        lines.push_back("Damage " + std::to_string(s.ship.damage) + " % allows warp " +
                        std::to_string(s.trip.warp));
    }
    if (s.trip.towed_mass_unknown) {
        lines.push_back("Tows ship " + std::to_string(s.ship.tow_target) +
                        ": not one of yours, its mass is not counted");
    }
    return lines;
}

}  // namespace

report::ReportLines ship_block(const ShipBlockSource& source, int first_row) {
    std::vector<std::string> texts;
    if (source.trip.stays()) {
        texts = {staying(source)};
    } else {
        texts = {heading(source)};
        for (std::string& note : notes(source)) texts.push_back(std::move(note));
        const auto& moved = source.trip.turns;
        for (std::size_t i = 0; i < moved.size() && i < kMostTurnLines; ++i) {
            texts.push_back(turn_line(moved[i], source.map));
        }
        if (moved.size() > kMostTurnLines) {
            const std::size_t more = moved.size() - kMostTurnLines;
            texts.push_back("... and " + std::to_string(more) + (more == 1 ? " more turn" : " more turns"));
        }
        for (std::string& line : ending(source)) texts.push_back(std::move(line));
    }
    report::ReportLines lines;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        lines.push_back({first_row + static_cast<int>(i), 5, texts[i]});
    }
    return lines;
}

}  // namespace kelvaro::travel
