#include "travel/travel_calculator.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "kit/windows.hpp"
#include "platform/machine.hpp"
#include "runtime/line_input.hpp"
#include "dialogues/closing_question.hpp"
#include "dialogues/error_alert.hpp"
#include "dialogues/report_destination.hpp"
#include "travel/planet_file.hpp"
#include "travel/trip_model.hpp"
#include "travel/trip_report.hpp"

namespace kelvaro::travel {

namespace {

const dialogues::ReportLayout kReportLayout{
    .file_name_row = 4,
    .clear_screen = true,
    .window = {.top = 3, .left = 5, .bottom = 20, .right = 65},
    .title = "Distances & Times"};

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

// One trip from questions to report; gives the destination menu's last choice.
int one_pass(const PlanetFile& planets, int destination) {
    platform::color(3, 1);
    platform::cls();
    kit::show_status_line("Kelvaro Travel Calc. v3.31 BY ZARHOLM");

    int row = 5;
    platform::color(0, 15);
    kit::show_dialogue_window({.top = 5, .left = 19, .bottom = 11, .right = 65}, "Distance INFO ...");

    Endpoint from = ask_point(row, planets, kStart);
    ++row;
    Endpoint to = ask_point(row, planets, kEnd);
    ++row;
    float warp = ask_warp(row);
    row += 2;
    bool gravitonic = ask_gravitonic(row);

    Trip trip = plan_trip({from.x, from.y, to.x, to.y, warp, gravitonic});

    return dialogues::send_report(kReportLayout, destination, trip_report(from, to, trip),
                                  kReportPauseRow);
}

}  // namespace

void travel_calculator() {
    std::optional<PlanetFile> planets = open_planet_file();
    if (!planets) {
        platform::color(15, 0);
        platform::cls();
        return;
    }
    // The destination menu and the closing question open on their last answers, pass after pass.
    int destination = 0;
    kit::YesNo another = kit::YesNo::no;
    do {
        destination = one_pass(*planets, destination);
        another = dialogues::ask_another_pass("Check Another Distance ?", another);
    } while (another == kit::YesNo::yes);
}

}  // namespace kelvaro::travel
