#include "planets/tax_calculator.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "kit/list.hpp"
#include "planets/planet_answers.hpp"
#include "planets/next_turn_report.hpp"
#include "planets/planet_choice.hpp"
#include "planets/tax_model.hpp"
#include "planets/tax_report.hpp"
#include "dialogues/calculator_pass.hpp"
#include "dialogues/question.hpp"

namespace kelvaro::planets {

namespace {

const dialogues::PassFrame kPassFrame{
    .status_line = "Kelvaro Tax Calculator v3.1 BY ZARHOLM",
    .form = {.top = 5, .left = 19, .bottom = 19, .right = 65},
    .form_title = "Planet INFO?",
    .report = {.file_name_row = 3,
               .clear_screen = true,
               .window = {.top = 7, .left = 5, .bottom = 19, .right = 65},
               .title = "Planet Results"},
    .closing_question = "Check Another Planet ?"};

// A menu's items: the names of a table's entries, in menu order.
template <typename Entry, std::size_t N>
std::array<std::string, N> names_of(const std::array<Entry, N>& table) {
    std::array<std::string, N> names;
    for (std::size_t i = 0; i < N; ++i) names[i] = table[i].name;
    return names;
}

// A menu over the "Planet INFO?" window, opening on the item of the calculator's last list (or
// the planet's own, again after Esc) and remembering its own.
int choose(std::string_view title, std::span<const std::string> items, kit::CellPoint place,
           dialogues::PassMemory& memory, std::optional<int> own = {}) {
    return memory.list_item = kit::choose_until_chosen(
               {.title = title, .items = items, .place = place, .start = own.value_or(memory.list_item)},
               own.value_or(0));
}

bool answers_fit(const TaxInputs& in) { return tax_answers_fit(in.rate, in.natives, in.colonists); }

// The three questions. Besides its own range, each answer must leave every tax computable
// whatever government and race follow, or it is asked for again like any answer out of range.
const std::array<dialogues::FormQuestion<TaxInputs>, kTaxQuestions> kQuestions{{
    {.question = {.prompt_at = {.row = 5, .col = 20},
                  .blank_from = {.row = 5, .col = 39},
                  .blank_width = 5,
                  .prompt = "Tax Rate Imposed = ",
                  .accepts = {.low = 0, .high = 101},
                  .last_col = kPassFrame.form.right},
     .answer = &TaxInputs::rate},
    {.question = {.prompt_at = {.row = 6, .col = 20},
                  .blank_from = {.row = 6, .col = 50},
                  .blank_width = 8,
                  .prompt = "Native Population on Planet = ",
                  .accepts = {.low = 0},
                  .last_col = kPassFrame.form.right},
     .answer = &TaxInputs::natives,
     .fits = answers_fit},
    {.question = {.prompt_at = {.row = 7, .col = 20},
                  .blank_from = {.row = 7, .col = 46},
                  .blank_width = 8,
                  .prompt = "Colonists On The Planet = ",
                  .accepts = {.low = 0},
                  .last_col = kPassFrame.form.right},
     .answer = &TaxInputs::colonists,
     .fits = answers_fit},
}};

// A planet's report stands one row higher, under its heading, and one row lower, for the
// colonists' own tax after the usual lines and the pause below them.
constexpr kit::Rect kPlanetReportWindow{.top = 6, .left = 5, .bottom = 21, .right = 65};

// The government and race menus' items, made once for the whole dialogue.
struct TaxMenus {
    std::array<std::string, governments.size()> government_items = names_of(governments);
    std::array<std::string, native_races.size()> race_items = names_of(native_races);
};

// One pass's questions and menus and its report lines; answers (none for "Type the values")
// gives the values already typed and the items the menus open on. Nothing when a question is
// given up.
std::optional<report::ReportLines> ask_and_report(const TaxMenus& menus,
                                                  dialogues::PassMemory& memory, TaxInputs& in,
                                                  const TaxAnswers& answers) {
    if (!dialogues::ask_form<TaxInputs>(kQuestions, in, answers.typed)) return std::nullopt;
    if (in.natives != 0) {
        in.government = choose("Select Goverment ...", menus.government_items,
                               {.row = 3, .col = 12}, memory, answers.government);
        in.race = choose("Select Native Race ...", menus.race_items, {.row = 8, .col = 25},
                         memory, answers.race);
    }
    // The answers were accepted only when every figure can be held.
    const TaxFigures figures = *tax_figures(in);
    return tax_report(in, figures);
}

// The report of a planet: after the lines of the values typed, for a planet with natives,
// what its colonists pay at their own rate without them.
report::ReportLines with_colonists_alone(report::ReportLines lines, const TaxInputs& in,
                                         const game::TurnPlanet& planet, const TaxAnswers& answers) {
    if (in.natives != 0 && planet.has_natives() && answers.colonist_rate) {
        const TaxInputs colonists_alone{.rate = *answers.colonist_rate, .colonists = in.colonists};
        if (const auto own = tax_figures(colonists_alone)) {
            lines.push_back({lines.back().row + 1, 5,
                             "Colonists pay " + std::to_string(own->tax) + " MC at " +
                                 std::to_string(planet.colonist_tax) + " %"});
        }
    }
    return lines;
}

}  // namespace

void tax_calculator(const game::PlayerTurn* turn) {
    tax_calculator(turn, game::default_host_configuration(game::HostKind::host));
}

void tax_calculator(const game::PlayerTurn* turn, const game::HostConfiguration& host) {
    const TaxMenus menus;
    PlanetList planets(turn);
    // Every list of the calculator opens on the item chosen in the one before, pass after pass.
    dialogues::PassMemory memory;
    for (;;) {
        if (!planets.begin_pass(kPassFrame)) return dialogues::leave_passes();
        const game::TurnPlanet* planet = planets.planet();
        const TaxAnswers answers = planet ? tax_answers(*planet) : TaxAnswers{};
        TaxInputs in{};
        std::optional<report::ReportLines> asked = ask_and_report(menus, memory, in, answers);
        if (!asked) {
            if (planets.listed()) continue;
            return dialogues::leave_passes();
        }
        report::ReportLines lines = std::move(*asked);
        kit::Rect window = kPlanetReportWindow;
        if (planet) {
            // After the report of the values typed, what the host will make of them.
            PlanetTaxReport report =
                with_next_turn(with_colonists_alone(std::move(lines), in, *planet, answers), window,
                               {in, *planet, answers.colonist_rate, host, turn->player});
            lines = std::move(report.lines);
            window = report.window;
        }
        planets.send_report(kPassFrame, std::move(lines), window, memory);
        if (!dialogues::another_pass(kPassFrame, memory)) return;
        planets.step_to_next();
    }
}

}  // namespace kelvaro::planets
