#include "travel/travel_calculator.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "kit/palette.hpp"
#include "platform/machine.hpp"
#include "runtime/line_input.hpp"
#include "dialogues/calculator_pass.hpp"
#include "dialogues/error_alert.hpp"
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

// Planet numbers lie above 0 up to 500, X coordinates from 1000 to 3000. A planet number that
// rounds to 0 names no record, so it is asked for again like any other stray value.
bool acceptable_point(float v) {
    if (is_coordinate(v)) return true;
    return v > 0 && v <= 500 && record_number(v) >= 1;
}

// A point on row: a planet number read from the planet file, or an X coordinate with its Y on
// the next row. row is left on the point's last row.
Endpoint ask_point(int& row, const PlanetFile& planets, const PointPrompts& prompts) {
    float v;
    do {
        v = runtime::ask_on_row(row, kPromptCol, 46, kPromptCol, prompts.point);
    } while (!acceptable_point(v));

    if (is_coordinate(v)) {
        ++row;
        float y;
        do {
            y = runtime::ask_on_row(row, 45, 21, kPromptCol, prompts.y);
        } while (!is_coordinate(y));
        return Endpoint{v, y, std::string(kLabelSize, ' ')};
    }
    PlanetRecord planet = planets.record(record_number(v));
    return Endpoint{static_cast<float>(planet.x), static_cast<float>(planet.y), planet.label()};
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

// The planet file could not be had: say why, and let the user try again after putting it
// right (OK goes back to the main menu, Retry opens it again). False for the menu.
bool retry_planet_file(const std::string& reason) {
    return dialogues::retry_after_error(
        {"Cannot open or create " + std::string(kPlanetFileName), reason});
}

std::optional<PlanetFile> open_planet_file() {
    for (;;) {
        std::string reason;
        if (auto file = PlanetFile::open(kPlanetFileName, reason)) return file;
        if (!retry_planet_file(reason)) return std::nullopt;
    }
}

struct AskedTrip {
    Endpoint from;
    Endpoint to;
    Trip trip;
};

// One trip's questions on the form, from its first row.
AskedTrip ask_trip(const PlanetFile& planets) {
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

}  // namespace

void travel_calculator() {
    std::optional<PlanetFile> planets = open_planet_file();
    if (!planets) {
        platform::color(kit::kPlainScreen);
        platform::cls();
        return;
    }
    // No lists but the destination menu, which opens on its last choice, pass after pass.
    dialogues::run_passes(kPassFrame, [&](int last_choice) {
        const AskedTrip asked = ask_trip(*planets);
        return dialogues::FilledForm{trip_report(asked.from, asked.to, asked.trip), last_choice};
    });
}

}  // namespace kelvaro::travel
