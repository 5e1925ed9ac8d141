#include "planets/defence_calculator.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "planets/defence_limits_report.hpp"
#include "planets/defence_model.hpp"
#include "planets/planet_answers.hpp"
#include "planets/planet_choice.hpp"
#include "planets/defence_report.hpp"
#include "dialogues/calculator_pass.hpp"
#include "dialogues/question.hpp"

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
bool starbase_asked(const DefenceInputs& in) { return in.has_starbase(); }

// The questions. Besides its own range, each answer must keep every rounded figure within 16
// bits (the questions still to come as they start), or it is asked for again like any answer
// out of range; 0 then always remains an acceptable answer to the later questions.
const std::array<dialogues::FormQuestion<DefenceInputs>, kDefenceQuestions> kQuestions{{
    {.question = {.prompt_at = {.row = 5, .col = 20},
                  .blank_from = {.row = 5, .col = 50},
                  .blank_width = 7,
                  .prompt = "Defensive Outposts on Planet = ",
                  .accepts = {.low = 0},
                  .last_col = kPassFrame.form.right},
     .answer = &DefenceInputs::outposts,
     .fits = computable},
    {.question = {.prompt_at = {.row = 6, .col = 20},
                  .blank_from = {.row = 6, .col = 62},
                  .blank_width = 3,
                  .prompt = "Starbase Defenses ( -1 for no Star Base) = ",
                  .accepts = {.low = kNoStarbase},
                  .last_col = kPassFrame.form.right},
     .answer = &DefenceInputs::starbase_defence,
     .fits = computable},
    {.question = {.prompt_at = {.row = 7, .col = 20},
                  .blank_from = {.row = 7, .col = 51},
                  .blank_width = 7,
                  .prompt = "Beam Tech Level On Star Base = ",
                  .accepts = {.low = 0, .high = 10},
                  .last_col = kPassFrame.form.right},
     .answer = &DefenceInputs::starbase_beam_tech,
     .asked = starbase_asked},
    {.question = {.prompt_at = {.row = 8, .col = 20},
                  .blank_from = {.row = 8, .col = 44},
                  .blank_width = 8,
                  .prompt = "Fighters on Star Base = ",
                  .accepts = {.low = 0, .high = 60},
                  .last_col = kPassFrame.form.right},
     .answer = &DefenceInputs::starbase_fighters,
     .fits = computable,
     .asked = starbase_asked},
}};

// A planet's report stands one row higher, under its heading.
constexpr kit::Rect kPlanetReportWindow{.top = 13, .left = 5, .bottom = 20, .right = 65};

// The form of a planet of the turn: wider by the cells a starbase defence of four digits needs
// beyond the three the form has room for (PHost allows up to 2000).
dialogues::PassFrame frame_for(const rules::StarbaseLimits& limits) {
    dialogues::PassFrame frame = kPassFrame;
    const int digits = static_cast<int>(std::to_string(std::max(limits.defense, 0)).size());
    frame.form.right += std::max(digits - kQuestions[1].question.blank_width, 0);
    return frame;
}

// The questions of a planet of the turn: its starbase's defences and fighters up to the host's
// limits instead of the calculator's own, each answer as far as the form reaches.
std::array<dialogues::FormQuestion<DefenceInputs>, kDefenceQuestions> held_to(const rules::StarbaseLimits& limits) {
    auto questions = kQuestions;
    questions[1].question.accepts.high = static_cast<float>(limits.defense);
    questions[3].question.accepts.high = static_cast<float>(limits.fighters);
    const int right = frame_for(limits).form.right;
    questions[1].question.blank_width += right - kPassFrame.form.right;
    for (auto& question : questions) question.question.last_col = right;
    return questions;
}

// Nothing when a question is given up.
std::optional<report::ReportLines> ask_and_report(std::span<const dialogues::FormQuestion<DefenceInputs>> questions,
                                                  const DefenceTypedAnswers& typed) {
    DefenceInputs in{};
    if (!dialogues::ask_form<DefenceInputs>(questions, in, typed)) return std::nullopt;
    // The answers were accepted only when every figure can be held.
    const DefenceFigures figures = *defence_figures(in);
    return defence_report(in, figures);
}

}  // namespace

void defence_calculator(const game::PlayerTurn* turn) {
    defence_calculator(turn, game::default_host_configuration(game::HostKind::host));
}

void defence_calculator(const game::PlayerTurn* turn, const game::HostConfiguration& host) {
    PlanetList planets(turn);
    const rules::StarbaseLimits limits = rules::starbase_limits(host, turn ? turn->player : 0);
    const dialogues::PassFrame planet_frame = frame_for(limits);
    // No lists but the destination menu, which opens on its last choice, pass after pass.
    dialogues::PassMemory memory;
    for (;;) {
        if (!planets.begin_pass(kPassFrame)) return dialogues::leave_passes();
        const game::TurnPlanet* planet = planets.planet();
        if (planet && planet_frame.form.right != kPassFrame.form.right) dialogues::paint_frame(planet_frame);
        const DefenceTypedAnswers typed =
            planet ? defence_answers(*planet, turn->starbase(planet->id), limits) : DefenceTypedAnswers{};
        std::optional<report::ReportLines> lines =
            planet ? ask_and_report(held_to(limits), typed) : ask_and_report(kQuestions, typed);
        if (!lines) {
            if (planets.listed()) continue;
            return dialogues::leave_passes();
        }
        kit::Rect window = kPlanetReportWindow;
        if (planet) {
            // After the report of the values typed, the host's limits for the planet and its base.
            PlanetDefenceReport report = with_defence_limits(std::move(*lines), window, *planet, limits);
            *lines = std::move(report.lines);
            window = report.window;
        }
        planets.send_report(kPassFrame, std::move(*lines), window, memory);
        if (!dialogues::another_pass(kPassFrame, memory)) return;
        planets.step_to_next();
    }
}

}  // namespace kelvaro::planets
