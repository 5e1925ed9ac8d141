#include "travel/travel_calculator.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/palette.hpp"
#include "kit/query.hpp"
#include "platform/machine.hpp"
#include "runtime/line_input.hpp"
#include "dialogues/calculator_pass.hpp"
#include "dialogues/error_alert.hpp"
#include "game/star_map.hpp"
#include "travel/planet_file.hpp"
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

struct PointPrompts {
    std::string_view point;
    std::string_view y;
};

constexpr PointPrompts kStart{"Starting Planet Number or X coordinate = ",
                              "Enter Starting Y coordinate = "};
constexpr PointPrompts kEnd{"Ending Planet Number or X coordinate = ",
                            "Enter ending Y coordinate = "};

bool is_coordinate(float v) { return v >= 1000 && v <= 3000; }

// Where planet numbers are looked up: the game's map, the planet file, or nowhere at all.
struct PlanetLookup {
    const game::StarMap* map = nullptr;
    std::optional<PlanetFile> file;

    std::optional<PlanetRecord> planet(std::int32_t n) const {
        if (map) {
            if (n < 1 || static_cast<std::size_t>(n) > map->size()) return std::nullopt;
            const game::MapPlanet& p = (*map)[static_cast<std::size_t>(n - 1)];
            return PlanetRecord{p.name, p.x, p.y};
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
    return Endpoint{static_cast<float>(planet->x), static_cast<float>(planet->y), planet->label()};
}

// A point on row: a planet number looked up in the map, or an X coordinate with its Y on the
// next row. row is left on the point's last row.
Endpoint ask_point(int& row, const PlanetLookup& planets, const PointPrompts& prompts) {
    for (;;) {
        const float v = runtime::ask_on_row(row, kPromptCol, 46, kPromptCol, prompts.point);
        if (is_coordinate(v)) {
            ++row;
            float y;
            do {
                y = runtime::ask_on_row(row, 45, 21, kPromptCol, prompts.y);
            } while (!is_coordinate(y));
            return Endpoint{v, y, std::string(kLabelSize, ' ')};
        }
        if (auto planet = point_of(v, planets)) return *planet;
    }
}

float ask_warp(int row) {
    float warp;
    do {
        warp = runtime::ask_on_row(row, 40, 11, kPromptCol, "Warp Speed Desired        = ");
    } while (warp <= 0 || warp > 9);
    return warp;
}

bool ask_gravitonic(int row) {
    platform::locate(row, kPromptCol);
    std::string answer = runtime::input_text("Do you have Gravitonic Accelerators? (y/n) ");
    return answer == "y" || answer == "Y";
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
bool go_on_without_a_map() {
    const std::vector<std::string> lines = {
        " Planet numbers need the planet file " + std::string(kPlanetFileName) + " ",
        " in the current directory, made with ",
        "     kelvaro-mkplanetxy GAME_DIR ",
        " or a game directory: kelvaro --game DIR ",
        " Coordinates can be typed without either. ",
    };
    return kit::ask_query({.lines = lines,
                           .position = "0",
                           .title = "N  O  T  E",
                           .first_label = "OK",
                           .first_hot_keys = "Oo",
                           .second_label = "Menu",
                           .second_hot_keys = "Mm"}) == kit::Answer::first;
}

struct AskedTrip {
    Endpoint from;
    Endpoint to;
    Trip trip;
};

// One trip's questions on the form, from its first row.
AskedTrip ask_trip(const PlanetLookup& planets) {
    int row = kPassFrame.form.top;
    AskedTrip asked;
    asked.from = ask_point(row, planets, kStart);
    ++row;
    asked.to = ask_point(row, planets, kEnd);
    ++row;
    const float warp = ask_warp(row);
    row += 2;
    const bool gravitonic = ask_gravitonic(row);
    asked.trip = plan_trip({asked.from.x, asked.from.y, asked.to.x, asked.to.y, warp, gravitonic});
    return asked;
}

void run_calculator(const PlanetLookup& planets) {
    // No lists but the destination menu, which opens on its last choice, pass after pass.
    dialogues::run_passes(kPassFrame, [&](int last_choice) {
        const AskedTrip asked = ask_trip(planets);
        return dialogues::FilledForm{trip_report(asked.from, asked.to, asked.trip), last_choice};
    });
}

void back_to_the_menu() {
    platform::color(kit::kPlainScreen);
    platform::cls();
}

}  // namespace

void travel_calculator() {
    PlanetLookup planets;
    bool stop = false;
    planets.file = open_planet_file(stop);
    if (stop || (!planets.file && !go_on_without_a_map())) {
        back_to_the_menu();
        return;
    }
    run_calculator(planets);
}

void travel_calculator(const game::StarMap& map) { run_calculator(PlanetLookup{&map, {}}); }

}  // namespace kelvaro::travel
