#include "ships/ship_builder.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/list.hpp"
#include "kit/palette.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"
#include "runtime/line_input.hpp"
#include "runtime/number_form.hpp"
#include "dialogues/closing_question.hpp"
#include "dialogues/report_destination.hpp"
#include "ships/catalogue.hpp"
#include "ships/components.hpp"
#include "ships/ship_cost.hpp"
#include "ships/ship_report.hpp"

namespace kelvaro::ships {

namespace {

const dialogues::ReportLayout kReportLayout{
    .file_name_row = 3,
    .clear_screen = false,
    .window = {.top = 3, .left = 4, .bottom = 21, .right = 60},
    .title = "The Ship"};

constexpr std::string_view kStatusLine = "Kelvaro SHIP Builder v3.1 BY ZARHOLM";
constexpr int kTechLevels = 10;
// Below the report's last row, whether or not it has a torpedo line.
constexpr int kPauseRow = 18;

std::vector<std::string> tech_list() {
    std::vector<std::string> items;
    for (std::int32_t n = 1; n <= kTechLevels; ++n) {
        items.push_back("Tech Level" + runtime::number_text(n));
    }
    return items;
}

TorpedoOrder ask_torpedo_order(const TorpedoSystem& torpedo) {
    TorpedoOrder order;
    kit::show_dialogue_window({.top = 7, .left = 10, .bottom = 10, .right = 78}, "Torpedos");
    platform::locate(8, 11);
    const std::string answer =
        runtime::input_text("Would like to build Torps. for your Torpedo Launcher (y/n) =? ");
    platform::locate(9, 11);
    // Only a lower-case "y" orders torpedoes.
    order.ordered = answer == "y";
    if (!order.ordered) return order;
    constexpr std::string_view kCountPrompt = "number of Torps. to build=? ";
    order.count = runtime::input_number(kCountPrompt);
    // A count whose cost no single-precision real can hold is asked for again on its row, the
    // old answer wiped up to the window's frame, rather than reported as an infinite cost.
    while (!std::isfinite(order.cost = torpedo_order_cost(order.count, torpedo))) {
        order.count = runtime::ask_on_row(9, 39, 40, 11, kCountPrompt);
    }
    return order;
}

// A menu of the builder on a cleared screen, opening on the item of the builder's last list.
int choose(std::string_view title, std::span<const std::string> items, int last_choice) {
    return kit::choose_until_chosen({.title = title,
                                     .items = items,
                                     .position = "2:23",
                                     .shadow = false,
                                     .start = last_choice});
}

// A weapon menu: the tech levels, and the one tech level that offers two weapons, which a
// second menu in cyan chooses between.
struct WeaponMenu {
    std::string_view title;
    int tech_of_two = 0;
    std::array<std::string, 2> two;
    std::array<int, 2> keys_of_two;
};

const WeaponMenu kBeamMenu{"Select Beam Weapons Tech", 1, {"Laser", "X-Ray Laser"}, {0, 1}};
const WeaponMenu kTorpedoMenu{"Select Torpedos Tech", 3, {"Gamma Bombs", "Mark 2 Photon"}, {0, 3}};

// A weapon key and the item chosen last on the way to it.
struct KeyChoice {
    int key = 0;
    int last_choice = 0;
};

// The weapon key of the tech chosen: the tech level itself, or the key of the weapon chosen
// from the two.
KeyChoice choose_weapon_key(const WeaponMenu& menu, std::span<const std::string> techs,
                            int last_choice) {
    platform::cls();
    const int tech = choose(menu.title, techs, last_choice);
    if (tech != menu.tech_of_two) return {tech, tech};
    const int which = kit::choose_until_chosen(
        {.title = "Which One",
         .items = menu.two,
         .position = "2:23",
         .fg = kit::kWhichOneMenu.fg,
         .bg = kit::kWhichOneMenu.bg,
         .start = tech});
    return {menu.keys_of_two[static_cast<std::size_t>(which - 1)], which};
}

// One ship from race menu to report. Every list of the builder opens on the item chosen in the
// one before, the first on last_choice; gives the last list's choice.
int price_one_ship(int last_choice) {
    int choice = last_choice;
    platform::color(kit::kBackdrop);
    const Catalogue catalogue = load_catalogue();
    platform::cls();

    // The status line is drawn again each time the race menu is closed without a choice.
    std::optional<int> race_number;
    do {
        kit::show_status_line(kStatusLine);
        race_number = kit::choose_from_list({.title = "Select Race ...",
                                             .items = catalogue.race_names,
                                             .position = "2:12",
                                             .start = choice});
        choice = race_number.value_or(0);
    } while (!race_number);
    const Race race = catalogue.race(choice - 1);

    const auto row_of = [&](int item) {
        return static_cast<std::size_t>(race.first_row + item - 1);
    };
    std::vector<std::string> hulls;
    for (int item = 1; item <= race.hull_count; ++item) {
        hulls.push_back(catalogue.hulls.at(row_of(item))[kFieldName]);
    }
    platform::cls();
    choice = kit::choose_until_chosen(
        {.title = "Select Ship", .items = hulls, .position = "1:23", .start = choice});
    const HullRow& hull = catalogue.hulls.at(row_of(choice));
    const bool carries_beams = hull_value(hull, kFieldBeams) != 0;
    const bool carries_tubes = hull_value(hull, kFieldTubes) != 0;

    const std::vector<std::string> techs = tech_list();
    platform::cls();
    const int engine_tech = choose("Select Engine Tech", techs, choice);
    choice = engine_tech;

    // Keys of weapons the hull does not carry are never asked and cost nothing.
    int beam_key = 0;
    if (carries_beams) {
        const KeyChoice beam_choice = choose_weapon_key(kBeamMenu, techs, choice);
        beam_key = beam_choice.key;
        choice = beam_choice.last_choice;
    }
    int torpedo_key = 0;
    if (carries_tubes) {
        const KeyChoice torpedo_choice = choose_weapon_key(kTorpedoMenu, techs, choice);
        torpedo_key = torpedo_choice.key;
        choice = torpedo_choice.last_choice;
    }

    const Component engine = *engine_record(engine_tech);
    const Component beam = *beam_record(beam_key);
    const TorpedoSystem torpedo = *torpedo_record(torpedo_key);
    const ShipCost cost = ship_cost(hull, engine, beam, torpedo);

    platform::color(kit::kForm);
    TorpedoOrder order;
    if (carries_tubes) order = ask_torpedo_order(torpedo);

    // A weapon the hull does not carry is not named.
    const PartNames names{engine.name, carries_beams ? beam.name : std::string_view{},
                          carries_tubes ? torpedo.name : std::string_view{}};
    return dialogues::send_report(kReportLayout, choice,
                                  ship_report(catalogue, hull, names, cost, order), kPauseRow);
}

}  // namespace

void ship_builder() {
    int choice = 0;
    kit::YesNo another = kit::YesNo::no;
    do {
        choice = price_one_ship(choice);
        another = dialogues::ask_another_pass("Check Another Ship ?", another);
    } while (another == kit::YesNo::yes);
}

}  // namespace kelvaro::ships
