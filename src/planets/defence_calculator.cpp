#include "planets/defence_calculator.hpp"

#include <string>

#include "planets/defence_model.hpp"
#include "planets/defence_report.hpp"
#include "runtime/line_input.hpp"
#include "dialogues/calculator_pass.hpp"

namespace kelvaro::planets {

namespace {

const dialogues::PassFrame kPassFrame{
    .status_line = "Kelvaro Planet Def. v3.1 BY ZARHOLM",
    .form = {.top = 5, .left = 19, .bottom = 9, .right = 65},
    .form_title = "Planet INFO ...",
    .report = {.file_name_row = 4,
               .clear_screen = true,
               .window = {.top = 14, .left = 5, .bottom = 20, .right = 65},
               .title = "Planet Defenses"},
    .closing_question = "Check Another Planet ?"};

bool computable(const DefenceInputs& in) { return defence_figures(in).has_value(); }

// The questions. Besides its own range, each answer must keep every rounded figure within 16
// bits (the questions still to come taken at 0), or it is asked for again like any answer out
// of range; 0 then always remains an acceptable answer to the later questions.
void ask_planet(DefenceInputs& in) {
    do {
        in.outposts = runtime::ask_on_row(5, 50, 7, 20, "Defensive Outposts on Planet = ");
    } while (in.outposts < 0 || !computable(in));
    do {
        in.starbase_defence =
            runtime::ask_on_row(6, 62, 3, 20, "Starbase Defenses ( -1 for no Star Base) = ");
    } while (in.starbase_defence < kNoStarbase || !computable(in));
    if (!in.has_starbase()) return;
    do {
        in.starbase_beam_tech = runtime::ask_on_row(7, 51, 7, 20, "Beam Tech Level On Star Base = ");
    } while (in.starbase_beam_tech < 0 || in.starbase_beam_tech > 10);
    do {
        in.starbase_fighters = runtime::ask_on_row(8, 44, 8, 20, "Fighters on Star Base = ");
    } while (in.starbase_fighters < 0 || in.starbase_fighters > 60 || !computable(in));
}

}  // namespace

void defence_calculator() {
    // No lists but the destination menu, which opens on its last choice, pass after pass.
    dialogues::run_passes(kPassFrame, [](int last_choice) {
        DefenceInputs in{};
        ask_planet(in);
        // The answers were accepted only when every figure can be held.
        const DefenceFigures figures = *defence_figures(in);
        return dialogues::FilledForm{defence_report(in, figures), last_choice};
    });
}

}  // namespace kelvaro::planets
