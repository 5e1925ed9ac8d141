#include "ships/ship_builder.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/list.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"
#include "runtime/line_input.hpp"
#include "runtime/number_form.hpp"
#include "dialogues/closing_question.hpp"
#include "dialogues/report_destination.hpp"
#include "ships/catalogue.hpp"
#include "ships/components.hpp"
#include "ships/ship_cost.hpp"

namespace kelvaro::ships {

namespace {

const dialogues::ReportLayout kReportLayout{.file_name_row = 3, .clear_screen = false, .top = 3,
                                         .left = 4, .bottom = 21, .right = 60,
                                         .title = "The Ship"};

constexpr std::string_view kStatusLine = "Kelvaro SHIP Builder v3.1 BY ZARHOLM";
constexpr int kTechLevels = 10;

std::vector<std::string> tech_list() {
    std::vector<std::string> items;
    for (std::int32_t n = 1; n <= kTechLevels; ++n) {
        items.push_back("Tech Level" + runtime::number_text(n));
    }
    return items;
}

struct TorpedoOrder {
    std::string answer;
    float count = 0;
    float cost = 0;
};

TorpedoOrder ask_torpedo_order(const TorpedoSystem& torpedo) {
    TorpedoOrder order;
    kit::framed_window(7, 10, 10, 78, "Torpedos");
    platform::locate(8, 11);
    order.answer =
        runtime::input_text("Would like to build Torps. for your Torpedo Launcher (y/n) =? ");
    platform::locate(9, 11);
    // Only a lower-case "y" orders torpedoes.
    if (order.answer != "y") return order;
    constexpr std::string_view kCountPrompt = "number of Torps. to build=? ";
    order.count = runtime::input_number(kCountPrompt);
    // A count whose cost no single-precision real can hold is asked for again on its row, the
    // old answer wiped up to the window's frame, rather than reported as an infinite cost.
    while (!std::isfinite(order.cost = torpedo_order_cost(order.count, torpedo))) {
        order.count = runtime::ask_on_row(9, 39, 40, 11, kCountPrompt);
    }
    return order;
}

// The component names as the report shows them.
struct PartNames {
    std::string_view engine, beam, torpedo;
};

void write_report(dialogues::ReportDestination& report, const Catalogue& catalogue,
                  const HullRow& hull, const PartNames& names, const ShipCost& cost,
                  const TorpedoOrder& order) {
    using runtime::number_form;
    constexpr int kCol = 5;
    report.line(3, kCol, "Cost of Ship is             =" + number_form(cost.ship) + "MC.");
    report.line(4, kCol, "Amount of Tritanium Needed  =" + number_form(cost.tritanium));
    report.line(5, kCol, "Amount of Duranium Needed   =" + number_form(cost.duranium));
    report.line(6, kCol, "Amount of Molybodium Needed =" + number_form(cost.molybdenum));
    for (int k = 0; k < kLabelCount; ++k) {
        const auto f = static_cast<std::size_t>(k);
        std::string text = catalogue.labels[f] + ": " + hull[f];
        switch (k) {
            case kFieldEngines: text += "  " + std::string(names.engine); break;
            case kFieldBeams: text += "  " + std::string(names.beam); break;
            case kFieldTubes: text += "  " + std::string(names.torpedo); break;
            default: text += " "; break;
        }
        report.line(7 + k, kCol, text);
    }
    if (order.answer == "y") {
        report.line(17, kCol,
                    number_form(order.count) + "torpedo(s) were built at a cost of " +
                        number_form(order.cost) + " MC.");
    } else {
        platform::locate(17, kCol);
    }
}

// The beam key of the tech chosen; tech 1 offers two lasers.
int choose_beam_key(std::span<const std::string> techs, std::int16_t& choice) {
    platform::cls();
    kit::menu_until_chosen("Select Beam Weapons Tech", techs, "2:23", choice, 7, 0);
    if (choice != 1) return choice;
    const std::array<std::string, 2> lasers = {"Laser", "X-Ray Laser"};
    kit::menu_until_chosen("Which One", lasers, "2:23", choice, 3, 1);
    return choice - 1;
}

// The torpedo key of the tech chosen; tech 3 offers two systems.
int choose_torpedo_key(std::span<const std::string> techs, std::int16_t& choice) {
    platform::cls();
    kit::menu_until_chosen("Select Torpedos Tech", techs, "2:23", choice, 7, 0);
    if (choice != 3) return choice;
    const std::array<std::string, 2> systems = {"Gamma Bombs", "Mark 2 Photon"};
    kit::menu_until_chosen("Which One", systems, "2:23", choice, 3, 1);
    return choice == 1 ? 0 : 3;
}

// One ship from race menu to report. choice is the variable every list of the builder shares.
void price_one_ship(std::int16_t& choice, std::int16_t& status) {
    platform::color(3, 1);
    const Catalogue catalogue = load_catalogue();
    platform::cls();

    do {
        kit::ROW25(kStatusLine, status);
        std::int16_t shadow = 1;
        kit::POPMENU("Select Race ...", kRaceCount, catalogue.race_names, 4, 0, 7, 15, 1, "2:12",
                     shadow, choice, status);
    } while (choice == 0);
    const Race race = catalogue.race(choice - 1);

    const auto row_of = [&](int item) {
        return static_cast<std::size_t>(race.first_row + item - 1);
    };
    std::vector<std::string> hulls;
    for (int item = 1; item <= race.hull_count; ++item) {
        hulls.push_back(catalogue.hulls.at(row_of(item))[kFieldName]);
    }
    platform::cls();
    kit::menu_until_chosen("Select Ship", hulls, "1:23", choice, 7, 1);
    const HullRow& hull = catalogue.hulls.at(row_of(choice));
    const bool carries_beams = hull_value(hull, kFieldBeams) != 0;
    const bool carries_tubes = hull_value(hull, kFieldTubes) != 0;

    const std::vector<std::string> techs = tech_list();
    platform::cls();
    kit::menu_until_chosen("Select Engine Tech", techs, "2:23", choice, 7, 0);
    const int engine_tech = choice;

    // Keys of weapons the hull does not carry are never asked and cost nothing.
    const int beam_key = carries_beams ? choose_beam_key(techs, choice) : 0;
    const int torpedo_key = carries_tubes ? choose_torpedo_key(techs, choice) : 0;

    const Component engine = *engine_record(engine_tech);
    const Component beam = *beam_record(beam_key);
    const TorpedoSystem torpedo = *torpedo_record(torpedo_key);
    const ShipCost cost = ship_cost(hull, engine, beam, torpedo);

    platform::color(0, 15);
    TorpedoOrder order;
    if (carries_tubes) order = ask_torpedo_order(torpedo);

    dialogues::ReportDestination report(kReportLayout, choice);
    report.choose_and_open();
    // A weapon the hull does not carry is not named.
    const PartNames names{engine.name, carries_beams ? beam.name : std::string_view{},
                          carries_tubes ? torpedo.name : std::string_view{}};
    write_report(report, catalogue, hull, names, cost, order);
    report.finish(18);
}

}  // namespace

void ship_builder() {
    std::int16_t choice = 0;
    std::int16_t answer = 0;
    std::int16_t status = 0;
    do {
        price_one_ship(choice, status);
    } while (dialogues::another_pass("Check Another Ship ?", answer));
}

}  // namespace kelvaro::ships
