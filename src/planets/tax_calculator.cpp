#include "planets/tax_calculator.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "kit/list.hpp"
#include "planets/tax_model.hpp"
#include "planets/tax_report.hpp"
#include "runtime/line_input.hpp"
#include "dialogues/calculator_pass.hpp"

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

// A menu over the "Planet INFO?" window, opening on the item of the calculator's last list.
int choose(std::string_view title, std::span<const std::string> items, std::string_view position,
           int last_choice) {
    return kit::choose_until_chosen(
        {.title = title, .items = items, .position = position, .start = last_choice});
}

// The three questions. Besides its own range, each answer must leave every tax computable
// whatever government and race follow, or it is asked for again like any answer out of range.
void ask_planet(TaxInputs& in) {
    do {
        in.rate = runtime::ask_on_row(5, 39, 5, 20, "Tax Rate Imposed = ");
    } while (in.rate < 0 || in.rate > 101);
    do {
        in.natives = runtime::ask_on_row(6, 50, 8, 20, "Native Population on Planet = ");
    } while (in.natives < 0 || !tax_answers_fit(in.rate, in.natives, 0));
    do {
        in.colonists = runtime::ask_on_row(7, 46, 8, 20, "Colonists On The Planet = ");
    } while (in.colonists < 0 || !tax_answers_fit(in.rate, in.natives, in.colonists));
}

}  // namespace

void tax_calculator() {
    const auto government_list = names_of(governments);
    const auto race_list = names_of(native_races);

    // Every list of the calculator opens on the item chosen in the one before, pass after pass.
    dialogues::run_passes(kPassFrame, [&](int last_choice) {
        TaxInputs in{};
        ask_planet(in);

        int choice = last_choice;
        if (in.natives != 0) {
            in.government = choose("Select Goverment ...", government_list, "2:12", choice);
            in.race = choose("Select Native Race ...", race_list, "7:25", in.government);
            choice = in.race;
        }
        // The answers were accepted only when every figure can be held.
        const TaxFigures figures = *tax_figures(in);
        return dialogues::FilledForm{tax_report(in, figures), choice};
    });
}

}  // namespace kelvaro::planets
