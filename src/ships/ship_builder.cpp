#include "ships/ship_builder.hpp"

#include <algorithm>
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
#include "runtime/number_form.hpp"
#include "dialogues/closing_question.hpp"
#include "dialogues/question.hpp"
#include "dialogues/report_destination.hpp"
#include "dialogues/turn_record_list.hpp"
#include "ships/building_site.hpp"
#include "ships/builtin_ship_list.hpp"
#include "rules/structures.hpp"
#include "ships/cost_at_base.hpp"
#include "ships/ship_cost.hpp"
#include "ships/ship_report.hpp"
#include "ships/tech_choice.hpp"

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
// Below the tech menu: where a tech level that gives nothing is said so.
constexpr int kNothingRow = 20;

std::vector<std::string> tech_list() {
    std::vector<std::string> items;
    for (std::int32_t n = 1; n <= kTechLevels; ++n) {
        items.push_back("Tech Level" + runtime::number_text(n));
    }
    return items;
}

constexpr kit::Rect kTorpedoWindow{.top = 7, .left = 10, .bottom = 10, .right = 78};
const dialogues::Question kTorpedoQuestion{
    .prompt_at = {.row = 8, .col = 11},
    .prompt = "Would like to build Torps. for your Torpedo Launcher (y/n) =? ",
    .last_col = kTorpedoWindow.right};
// A count whose cost no single-precision real can hold is asked for again on its row, the old
// answer wiped up to the window's frame, rather than reported as an infinite cost.
const dialogues::Question kTorpedoCountQuestion{.prompt_at = {.row = 9, .col = 11},
                                                .blank_from = {.row = 9, .col = 39},
                                                .blank_width = 40,
                                                .wiped_at_first = false,
                                                .prompt = "number of Torps. to build=? ",
                                                .last_col = kTorpedoWindow.right};

// At a base only a count it can build is taken (fits, when given). Nothing when a question is
// given up.
std::optional<TorpedoOrder> ask_torpedo_order(const game::TorpedoSystem& torpedo,
                                              bool (*fits)(float)) {
    TorpedoOrder order;
    kit::show_dialogue_window(kTorpedoWindow, "Torpedos");
    // Only a lower-case "y" orders torpedoes.
    const std::optional<std::string> build = dialogues::ask_text(kTorpedoQuestion);
    if (!build) return std::nullopt;
    order.ordered = *build == "y";
    if (!order.ordered) return order;
    const std::optional<float> count = dialogues::ask_number(kTorpedoCountQuestion, [&](float n) {
        order.cost = torpedo_order_cost(n, torpedo);
        return std::isfinite(order.cost) && (!fits || fits(n));
    });
    if (!count) return std::nullopt;
    order.count = *count;
    order.cost = torpedo_order_cost(order.count, torpedo);
    return order;
}

// A menu of the builder on a cleared screen, opening on the item of the builder's last list and
// remembering its own; after Esc on reopen_on (the first item unless given).
int choose(std::string_view title, std::span<const std::string> items,
           dialogues::PassMemory& memory, int reopen_on = 0) {
    return memory.list_item = kit::choose_until_chosen({.title = title,
                                                        .items = items,
                                                        .place = kit::CellPoint{.row = 3, .col = 23},
                                                        .shadow = false,
                                                        .start = memory.list_item},
                                                       reopen_on);
}

// The second menu of a tech level that several components share, in cyan.
int choose_which_one(std::span<const std::string> names, dialogues::PassMemory& memory) {
    return memory.list_item = kit::choose_until_chosen({.title = "Which One",
                                                        .items = names,
                                                        .place = kit::CellPoint{.row = 3, .col = 23},
                                                        .fg = kit::kWhichOneMenu.fg,
                                                        .bg = kit::kWhichOneMenu.bg,
                                                        .start = memory.list_item});
}

// The component a tech level gives (its place in its table): the one at that level or the
// highest below it, or, when several share that level, the one chosen from their names. A tech
// level with nothing at or below it is said so, and the tech menu comes again. At a base the
// menu opens on the base's level (base_level), again after Esc.
template <typename Record>
std::size_t choose_part(std::string_view title, std::string_view kind,
                        const std::vector<Record>& table, std::span<const std::string> techs,
                        dialogues::PassMemory& memory, int base_level = 0) {
    platform::cls();
    for (;;) {
        const int tech = choose(title, techs, memory, base_level);
        const std::vector<std::size_t> offered = offered_at_tech(table, tech);
        if (offered.size() == 1) return offered.front();
        if (!offered.empty()) {
            std::vector<std::string> names;
            for (std::size_t i : offered) names.push_back(table[i].list_name());
            const int item = choose_which_one(names, memory);
            return offered[static_cast<std::size_t>(item - 1)];
        }
        platform::cls();
        const std::string message = "This ship list has no " + std::string(kind) + " of " +
                                    techs[static_cast<std::size_t>(tech - 1)] + " or below.";
        // Moved left as far as a longer message needs to end on the row's last column.
        const int room = platform::kCols + 1 - static_cast<int>(message.size());
        platform::locate(kNothingRow, std::min(23, room));
        platform::print(message);
    }
}

// The race menu: the races with at least one hull, under the list's names or the builder's own.
struct RaceMenu {
    std::vector<std::string> names;
    std::vector<std::size_t> races;  // the race of each item
};

RaceMenu race_menu(const game::ShipList& ships) {
    RaceMenu menu;
    for (std::size_t p = 0; p < ships.races.size(); ++p) {
        const game::Race& race = ships.races[p];
        if (race.hulls.empty()) continue;
        menu.names.push_back(race.name.empty() ? std::string(kBuiltinRaceNames[p]) : race.name);
        menu.races.push_back(p);
    }
    return menu;
}

// The hull menu's item for a hull above the base's hull tech: still choosable, since the base
// can buy the tech.
std::string hull_item(const game::RaceHull& slot, const game::HullRecord& hull,
                      const BuildingSite* site) {
    if (!site || hull.tech <= site->base.hull_tech) return slot.name;
    return slot.name + " (tech " + std::to_string(hull.tech) + ")";
}

// A torpedo count a base can build: a whole number of 16 bits at most.
constexpr float kMostTorpedoes = 32767;
bool builds_at_base(float count) {
    return count >= 0 && count <= kMostTorpedoes && std::floor(count) == count;
}

// The item of the player's race in the race menu; none without a player or for a race the
// menu leaves out.
std::optional<int> item_of_race(const RaceMenu& menu, int player) {
    for (std::size_t i = 0; i < menu.races.size(); ++i) {
        if (static_cast<int>(menu.races[i]) == player - 1) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

// The race menu, until a race is chosen. With a player it opens on the player's race, again
// after Esc; otherwise on the item memory holds, then on the first.
const game::Race& choose_race(const game::ShipList& ships, dialogues::PassMemory& memory,
                              int player) {
    const RaceMenu races = race_menu(ships);
    const std::optional<int> own = item_of_race(races, player);
    platform::cls();

    // The status line is drawn again each time the race menu is closed without a choice.
    std::optional<int> race_number;
    do {
        kit::show_status_line(kStatusLine);
        race_number = kit::choose_from_list({.title = "Select Race ...",
                                             .items = races.names,
                                             .place = kit::CellPoint{.row = 3, .col = 12},
                                             .start = own.value_or(memory.list_item)});
        memory.list_item = race_number.value_or(0);
    } while (!race_number);
    return ships.races[races.races[static_cast<std::size_t>(*race_number - 1)]];
}

// The hull menu of the race, on the item of the builder's last list.
const game::RaceHull& choose_hull(const game::ShipList& ships, const game::Race& race,
                                  const BuildingSite* site, dialogues::PassMemory& memory) {
    std::vector<std::string> hulls;
    for (const game::RaceHull& slot : race.hulls) {
        hulls.push_back(hull_item(slot, ships.hull(slot.hull), site));
    }
    platform::cls();
    memory.list_item = kit::choose_until_chosen({.title = "Select Ship",
                                                 .items = hulls,
                                                 .place = kit::CellPoint{.row = 2, .col = 23},
                                                 .start = memory.list_item});
    return race.hulls[static_cast<std::size_t>(memory.list_item - 1)];
}

// The parts a hull is built with. Weapons the hull does not carry are never asked for and cost
// nothing.
struct ChosenParts {
    const game::Component* engine = nullptr;
    const game::Component* beam = nullptr;
    const game::TorpedoSystem* torpedo = nullptr;
};

const game::Component kNoBeam;
const game::TorpedoSystem kNoTorpedo;

// The tech menus, each at a base opening on the base's level.
ChosenParts choose_parts(const game::ShipList& ships, const game::HullRecord& hull,
                         const BuildingSite* site, dialogues::PassMemory& memory) {
    // At a base, a tech menu's level: the one it opens on (and the list memory then holds).
    const auto open_on_base_level = [&](std::int16_t game::TurnStarbase::*level) {
        if (!site) return 0;
        return memory.list_item = site->base.*level;
    };
    const std::vector<std::string> techs = tech_list();
    ChosenParts parts{.engine = nullptr, .beam = &kNoBeam, .torpedo = &kNoTorpedo};
    const int engine_level = open_on_base_level(&game::TurnStarbase::engine_tech);
    parts.engine = &ships.engines[choose_part("Select Engine Tech", "engine", ships.engines, techs,
                                              memory, engine_level)];
    if (hull.beams != 0) {
        const int level = open_on_base_level(&game::TurnStarbase::beam_tech);
        parts.beam = &ships.beams[choose_part("Select Beam Weapons Tech", "beam weapon", ships.beams,
                                              techs, memory, level)];
    }
    if (hull.tubes != 0) {
        const int level = open_on_base_level(&game::TurnStarbase::torpedo_tech);
        parts.torpedo = &ships.torpedoes[choose_part("Select Torpedos Tech", "torpedo system",
                                                     ships.torpedoes, techs, memory, level)];
    }
    return parts;
}

// One ship from race menu to report. Every list of the builder opens on the item chosen in the
// one before, the first on the one memory holds. At a base the race is the player's and each
// tech menu opens on the base's level. False when a question is given up: nothing is reported.
bool price_one_ship(const game::ShipList& ships, dialogues::PassMemory& memory,
                    const BuildingSite* site, int player, std::int64_t tech_step_cost) {
    platform::color(kit::kBackdrop);
    const game::Race& race =
        site ? ships.races[static_cast<std::size_t>(player - 1)]
             : choose_race(ships, memory, player);
    const game::RaceHull& slot = choose_hull(ships, race, site, memory);
    const game::HullRecord& hull = ships.hull(slot.hull);
    const ChosenParts parts = choose_parts(ships, hull, site, memory);
    const game::Component& engine = *parts.engine;
    const game::Component& beam = *parts.beam;
    const game::TorpedoSystem& torpedo = *parts.torpedo;
    const ShipTotals cost = ship_totals(hull, engine, beam, torpedo);

    platform::color(kit::kForm);
    TorpedoOrder order;
    if (hull.tubes != 0) {
        const std::optional<TorpedoOrder> asked =
            ask_torpedo_order(torpedo, site ? builds_at_base : nullptr);
        if (!asked) return false;
        order = *asked;
    }

    const report::ReportLines lines =
        ship_report(slot, hull, {engine.name, beam.name, torpedo.name}, cost, order);
    if (!site) {
        memory.list_item = dialogues::send_report(kReportLayout, memory.list_item, lines, kPauseRow);
        return true;
    }
    const CostAtBase at_base = cost_at_base(
        {.hull = hull, .engine = engine, .beam = beam, .torpedo = torpedo,
         .torpedoes = order.ordered ? static_cast<std::int64_t>(order.count) : 0},
        {.tech = base_tech(site->base),
         .stored = stored_parts(site->base, slot, engine, beam, torpedo),
         .planet = planet_stock(site->planet),
         .tech_step_cost = tech_step_cost});
    memory.list_item = dialogues::send_report(kReportLayout, memory.list_item, lines, kPauseRow,
                                              site_report_page(*site, at_base));
    return true;
}

constexpr std::string_view kAnyStarbase = "Any starbase";
// A player's bases (up to 500) scroll in a box whose shadow ends above the status line.
constexpr int kStarbaseRows = 18;

// The "Select Starbase" list a pass begins with when the player's turn is loaded: "Any
// starbase" first, then the player's bases. Without a turn there is no list.
class StarbaseList {
public:
    StarbaseList(const StarbaseList&) = delete;  // the list's panel reads this one's sites
    StarbaseList& operator=(const StarbaseList&) = delete;
    StarbaseList(const game::ShipList& ships, const game::PlayerTurn* turn) {
        if (!turn) return;
        // A race whose list has no hulls has nothing to build at its bases.
        const game::Race& race = ships.races[static_cast<std::size_t>(turn->player - 1)];
        if (!race.hulls.empty()) {
            for (const game::TurnStarbase& base : turn->starbases) {
                sites_.push_back({.base = base, .planet = turn->planet(base.id)});
            }
        }
        // A typed letter looks for a base by its planet's name, typed digits by its id. The list
        // opens on the base chosen last; the lists after it keep the memory of the passes.
        list_ = dialogues::TurnRecordList("Select Starbase", kAnyStarbase, kStarbaseRows);
        for (const BuildingSite& site : sites_) {
            list_.add(site_list_item(site), site.planet ? site.planet->name : std::string(),
                      site.base.id);
        }
        list_.describe_with([this](std::size_t record) { return site_panel(sites_[record]); },
                            kSitePanelRows);
    }

    // With a turn, the list on a cleared screen under the status line; false for Esc.
    bool begin_pass() {
        if (!list_.listed()) return true;
        platform::color(kit::kBackdrop);
        platform::cls();
        kit::show_status_line(kStatusLine);
        return list_.choose();
    }
    // After a base's pass the list opens on the next base, the last one's on "Any starbase".
    void step_to_next() { list_.step_to_next(); }
    // The base of this pass; none for "Any starbase" or without a turn.
    const BuildingSite* site() const {
        const std::optional<std::size_t> chosen = list_.record();
        return chosen ? &sites_[*chosen] : nullptr;
    }

private:
    std::vector<BuildingSite> sites_;
    dialogues::TurnRecordList list_;
};

}  // namespace

void ship_builder() { ship_builder(builtin_ship_list()); }

void ship_builder(const game::ShipList& ships, const game::PlayerTurn* turn) {
    ship_builder(ships, turn, game::default_host_configuration(game::HostKind::host));
}

void ship_builder(const game::ShipList& ships, const game::PlayerTurn* turn,
                  const game::HostConfiguration& host) {
    StarbaseList bases(ships, turn);
    const std::int64_t tech_step_cost = rules::tech_step_cost(host, turn ? turn->player : 0);
    dialogues::PassMemory memory;
    for (;;) {
        if (!bases.begin_pass()) return dialogues::leave_passes();
        // A pass given up goes back to the starbase list, or without a turn to the main menu.
        if (!price_one_ship(ships, memory, bases.site(), turn ? turn->player : 0, tech_step_cost)) {
            if (turn) continue;
            return dialogues::leave_passes();
        }
        if (!dialogues::ask_another_pass("Check Another Ship ?", memory)) return;
        bases.step_to_next();
    }
}

}  // namespace kelvaro::ships
