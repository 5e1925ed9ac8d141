#include "planets/tax_calculator.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "kit/list.hpp"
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

// A menu over the "Planet INFO?" window, opening on the item of the calculator's last list and
// remembering its own.
int choose(std::string_view title, std::span<const std::string> items, kit::CellPoint place,
           dialogues::PassMemory& memory) {
    return memory.list_item = kit::choose_until_chosen(
               {.title = title, .items = items, .place = place, .start = memory.list_item});
}

bool answers_fit(const TaxInputs& in) { return tax_answers_fit(in.rate, in.natives, in.colonists); }

// The three questions. Besides its own range, each answer must leave every tax computable
// whatever government and race follow, or it is asked for again like any answer out of range.
const std::array<dialogues::FormQuestion<TaxInputs>, kTaxQuestions> kQuestions{{
    {.question = {.prompt_at = {.row = 5, .col = 20},
                  .blank_from = {.row = 5, .col = 39},
                  .blank_width = 5,
                  .prompt = "Tax Rate Imposed = ",
                  .accepts = {.low = 0, .high = 101}},
     .answer = &TaxInputs::rate},
    {.question = {.prompt_at = {.row = 6, .col = 20},
                  .blank_from = {.row = 6, .col = 50},
                  .blank_width = 8,
                  .prompt = "Native Population on Planet = ",
                  .accepts = {.low = 0}},
     .answer = &TaxInputs::natives,
     .fits = answers_fit},
    {.question = {.prompt_at = {.row = 7, .col = 20},
                  .blank_from = {.row = 7, .col = 46},
                  .blank_width = 8,
                  .prompt = "Colonists On The Planet = ",
                  .accepts = {.low = 0}},
     .answer = &TaxInputs::colonists,
     .fits = answers_fit},
}};

}  // namespace

void tax_calculator() { tax_calculator({}); }

void tax_calculator(const std::function<TaxTypedAnswers()>& typed_for_pass) {
    const auto government_list = names_of(governments);
    const auto race_list = names_of(native_races);

    // Every list of the calculator opens on the item chosen in the one before, pass after pass.
    dialogues::run_passes(kPassFrame, [&](dialogues::PassMemory& memory) {
        const TaxTypedAnswers typed = typed_for_pass ? typed_for_pass() : TaxTypedAnswers{};
        TaxInputs in{};
        dialogues::ask_form<TaxInputs>(kQuestions, in, typed);

        if (in.natives != 0) {
            in.government =
                choose("Select Goverment ...", government_list, {.row = 3, .col = 12}, memory);
            in.race = choose("Select Native Race ...", race_list, {.row = 8, .col = 25}, memory);
        }
        // The answers were accepted only when every figure can be held.
        const TaxFigures figures = *tax_figures(in);
        return tax_report(in, figures);
    });
}

}  // namespace kelvaro::planets
