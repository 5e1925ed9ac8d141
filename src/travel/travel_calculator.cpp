#include "travel/travel_calculator.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/query.hpp"
#include "dialogues/calculator_pass.hpp"
#include "dialogues/error_alert.hpp"
#include "dialogues/question.hpp"
#include "game/star_map.hpp"
#include "rules/ship_trip.hpp"
#include "travel/planet_file.hpp"
#include "travel/ship_block.hpp"
#include "travel/trip_model.hpp"
#include "travel/trip_report.hpp"

namespace kelvaro::travel {

namespace {

const dialogues::PassFrame kPassFrame{
    .status_line = "Kelvaro Travel Calc. v3.31 BY ZARHOLM",
    .form = {.top = 5, .left = 19, .bottom = 11, .right = 65},
    .form_title = "Distance INFO ...",
    .report = {.file_name_row = 4,
               .clear_screen = true,
               .window = {.top = 3, .left = 5, .bottom = 20, .right = 65},
               .title = "Distances & Times"},
    .closing_question = "Check Another Distance ?"};

constexpr int kPromptCol = 20;

// A ship's trip: up to 18 lines from row 3 and the pause below them, as wide as the screen
// allows.
constexpr kit::Rect kShipWindow{.top = 3, .left = 4, .bottom = 22, .right = 77};

struct PointPrompts {
    std::string_view point;
    std::string_view y;
};

constexpr PointPrompts kStart{"Starting Planet Number or X coordinate = ",
                              "Enter Starting Y coordinate = "};
constexpr PointPrompts kEnd{"Ending Planet Number or X coordinate = ",
                            "Enter ending Y coordinate = "};

constexpr dialogues::NumberRange kCoordinates{.low = 1000, .high = 3000};

bool is_coordinate(float v) { return kCoordinates.holds(v); }

// Where planet numbers are looked up: the game's map, the planet file, or nowhere at all.
struct PlanetLookup {
    const game::StarMap* map = nullptr;
    std::optional<PlanetFile> file;

    std::optional<PlanetRecord> planet(std::int32_t n) const {
        if (map) {
            if (n < 1 || static_cast<std::size_t>(n) > map->size()) return std::nullopt;
            return (*map)[static_cast<std::size_t>(n - 1)];
        }
        if (file) return file->record(n);
        return std::nullopt;
    }
};

// Planet numbers lie above 0 up to 500, X coordinates from 1000 to 3000. A planet number the
// map does not hold (one that rounds to 0 included) is asked for again like any other stray
// value.
std::optional<Endpoint> point_of(float v, const PlanetLookup& planets) {
    if (!(v > 0 && v <= 500)) return std::nullopt;
    const std::optional<PlanetRecord> planet = planets.planet(record_number(v));
    if (!planet) return std::nullopt;
    return Endpoint{static_cast<float>(planet->x), static_cast<float>(planet->y),
                    planet_label(*planet)};
}

// The trip's questions stand one under the other from the form's first row, each prompt at
// the same column; a point given as coordinates takes a row more for its Y.
dialogues::Question point_question(int row, std::string_view prompt) {
    return {.prompt_at = {.row = row, .col = kPromptCol},
            .blank_from = {.row = row, .col = kPromptCol},
            .blank_width = 46,
            .prompt = prompt,
            .last_col = kPassFrame.form.right};
}

dialogues::Question y_question(int row, std::string_view prompt) {
    return {.prompt_at = {.row = row, .col = kPromptCol},
            .blank_from = {.row = row, .col = 45},
            .blank_width = 21,
            .prompt = prompt,
            .accepts = kCoordinates,
            .last_col = kPassFrame.form.right};
}

// Typed values take warps above 0; a ship's pass takes 0 too, a ship's warp that does not move
// it.
dialogues::Question warp_question(int row, bool ship_pass) {
    return {.prompt_at = {.row = row, .col = kPromptCol},
            .blank_from = {.row = row, .col = 40},
            .blank_width = 11,
            .prompt = "Warp Speed Desired        = ",
            .accepts = {.low = 0, .high = 9, .above_low = !ship_pass},
            .last_col = kPassFrame.form.right};
}

dialogues::Question gravitonic_question(int row) {
    return {.prompt_at = {.row = row, .col = kPromptCol},
            .prompt = "Do you have Gravitonic Accelerators? (y/n) ",
            .last_col = kPassFrame.form.right};
}

using Typed = std::optional<dialogues::TypedAnswer>;

// A point on row: a planet number looked up in the map, or an X coordinate with its Y on the
// next row; x and y stand typed at their first asking when given. row is left on the point's
// last row. Nothing when a question is given up.
std::optional<Endpoint> ask_point(int& row, const PlanetLookup& planets,
                                  const PointPrompts& prompts, const Typed& x = {},
                                  const Typed& y = {}) {
    // The planet is looked up once, as the answer is checked; it stays empty for coordinates.
    std::optional<Endpoint> planet;
    const std::optional<float> v = dialogues::ask_number(
        point_question(row, prompts.point),
        [&](float typed) {
            if (is_coordinate(typed)) return true;
            planet = point_of(typed, planets);
            return planet.has_value();
        },
        x);
    if (!v) return std::nullopt;
    if (planet) return planet;
    ++row;
    const std::optional<float> y_typed = dialogues::ask_number(y_question(row, prompts.y), {}, y);
    if (!y_typed) return std::nullopt;
    return Endpoint{*v, *y_typed, std::string(kLabelSize, ' ')};
}

std::optional<bool> ask_gravitonic(int row, std::string_view typed) {
    const std::optional<std::string> answer = dialogues::ask_text(gravitonic_question(row), typed);
    if (!answer) return std::nullopt;
    return *answer == "y" || *answer == "Y";
}

// The planet file could not be read: say why, and let the user try again after putting it
// right (OK goes back to the main menu, Retry opens it again). False for the menu.
bool retry_planet_file(const std::string& reason) {
    return dialogues::retry_after_error({"Cannot open " + std::string(kPlanetFileName), reason});
}

// The planet file when there is one; nothing when there is none, or when the user goes back to
// the main menu from a file that cannot be read (then stop is set).
std::optional<PlanetFile> open_planet_file(bool& stop) {
    for (;;) {
        std::string reason;
        bool missing = false;
        if (auto file = PlanetFile::open(kPlanetFileName, reason, missing)) return file;
        if (missing) return std::nullopt;
        if (!retry_planet_file(reason)) {
            stop = true;
            return std::nullopt;
        }
    }
}

// Without a map only coordinates can be typed: say what planet numbers need. True to go on
// (OK), false for the main menu.
// The note's lines: with a game, that its directory holds no map; without one, where planet
// numbers come from.
std::vector<std::string> no_map_lines(std::string_view game_dir) {
    if (!game_dir.empty()) {
        const std::string says = "holds no map (" + std::string(game::kMapPositionFile) +
                                 "): type coordinates ";
        const std::string dir(game_dir);
        if (dir.size() + says.size() <= kMapNoteWidth) return {" " + dir + " " + says};
        return {" " + dir + " ", " " + says};
    }
    return {
        " Planet numbers need the planet file " + std::string(kPlanetFileName) + " ",
        " in the current directory, made with ",
        "     kelvaro-mkplanetxy GAME_DIR ",
        " or a game directory: kelvaro --game DIR ",
        " Coordinates can be typed without either. ",
    };
}

bool go_on_without_a_map(std::string_view game_dir) {
    const std::vector<std::string> lines = no_map_lines(game_dir);
    return kit::ask_query({.lines = lines,
                           .place = kit::Quadrant::centre,
                           .title = "N  O  T  E",
                           .first_label = "OK",
                           .first_hot_keys = "Oo",
                           .second_label = "Menu",
                           .second_hot_keys = "Mm"}) == kit::Answer::first;
}

struct AskedTrip {
    Endpoint from;
    Endpoint to;
    float warp = 0;
    bool gravitonic = false;
    Trip trip;
};

// One trip's questions on the form, from its first row, a ship's answers standing typed in a
// ship's pass; nothing when one is given up.
std::optional<AskedTrip> ask_trip(const PlanetLookup& planets, const ShipAnswers& typed,
                                  bool ship_pass) {
    int row = kPassFrame.form.top;
    const std::optional<Endpoint> from = ask_point(row, planets, kStart, typed.start_x, typed.start_y);
    if (!from) return std::nullopt;
    ++row;
    const std::optional<Endpoint> to = ask_point(row, planets, kEnd, typed.end_x, typed.end_y);
    if (!to) return std::nullopt;
    ++row;
    // A ship flies at a whole warp: in its pass 8.5 is refused, as its trip could not follow it.
    const auto whole_warp = [](float w) { return w == std::floor(w); };
    const std::optional<float> warp = dialogues::ask_number(
        warp_question(row, ship_pass), ship_pass ? std::function<bool(float)>(whole_warp) : nullptr,
        typed.warp);
    if (!warp) return std::nullopt;
    row += 2;
    const std::optional<bool> gravitonic = ask_gravitonic(row, typed.gravitonic);
    if (!gravitonic) return std::nullopt;
    return AskedTrip{.from = *from,
                     .to = *to,
                     .warp = *warp,
                     .gravitonic = *gravitonic,
                     .trip = plan_trip({from->x, from->y, to->x, to->y, *warp, *gravitonic})};
}

// The ship as the pass asked it: from the start typed, to the destination typed, at the warp
// typed.
game::TurnShip as_asked(game::TurnShip ship, const AskedTrip& asked) {
    const auto whole = [](float v) { return static_cast<std::int16_t>(std::lround(v)); };
    ship.x = whole(asked.from.x);
    ship.y = whole(asked.from.y);
    ship.waypoint_dx = static_cast<std::int16_t>(whole(asked.to.x) - ship.x);
    ship.waypoint_dy = static_cast<std::int16_t>(whole(asked.to.y) - ship.y);
    ship.warp = static_cast<std::int16_t>(asked.warp);
    return ship;
}

// A ship's report: the distance report, then on a page of its own the ship's trip.
void send_ship_report(const report::ReportLines& lines, const TurnShips& ships,
                      const game::TurnShip& chosen, const AskedTrip& asked, const game::StarMap* map,
                      dialogues::PassMemory& memory) {
    const game::TurnShip ship = as_asked(chosen, asked);
    const rules::ShipTrip trip = rules::ship_trip(
        ship, asked.gravitonic, rules::trip_rules_of(chosen, ships.turn, ships.list, ships.host));
    constexpr int kFirstRow = 3;
    report::ReportLines block = ship_block(
        {.ship = ship, .trip = trip, .list = ships.list, .host = ships.host, .map = map}, kFirstRow);
    const int pause_row = block.back().row + 2;
    memory.list_item = dialogues::send_report(
        kPassFrame.report, memory.list_item, lines, lines.back().row + 2,
        {.window = kShipWindow, .title = "The Ship", .lines = std::move(block), .pause_row = pause_row});
}

void run_calculator(const PlanetLookup& planets, const TurnShips* ships) {
    ShipChoice choice(ships);
    dialogues::PassMemory memory;
    for (;;) {
        if (!choice.begin_pass(kPassFrame)) return dialogues::leave_passes();
        const game::TurnShip* ship = choice.ship();
        const std::optional<AskedTrip> asked =
            ask_trip(planets, ship ? ship_answers(*ship) : ShipAnswers{}, ship != nullptr);
        // A pass given up goes back to the ship list, or without a turn to the main menu.
        if (!asked) {
            if (ships) continue;
            return dialogues::leave_passes();
        }
        const report::ReportLines lines = trip_report(asked->from, asked->to, asked->trip);
        if (ship) {
            send_ship_report(lines, *ships, *ship, *asked, planets.map, memory);
        } else {
            dialogues::send_pass_report(kPassFrame, lines, memory);
        }
        if (!dialogues::another_pass(kPassFrame, memory)) return;
        choice.step_to_next();
    }
}

}  // namespace

void travel_calculator(const game::StarMap* map, std::string_view game_without_map,
                       const TurnShips* ships) {
    if (map) return run_calculator(PlanetLookup{map, {}}, ships);
    PlanetLookup planets;
    bool stop = false;
    planets.file = open_planet_file(stop);
    if (stop || (!planets.file && !go_on_without_a_map(game_without_map))) return dialogues::leave_passes();
    run_calculator(planets, ships);
}

}  // namespace kelvaro::travel
