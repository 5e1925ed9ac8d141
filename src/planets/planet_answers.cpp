#include "planets/planet_answers.hpp"

#include "game/turn_limits.hpp"
#include "planets/defence_model.hpp"

namespace kelvaro::planets {

namespace {

// Matches the nine governments and nine races; tax_figures looks a race up at its number less 1.
constexpr int kMenuItems = 9;

// A code as a menu's item: 1..9 as it is, anything else the first item.
int menu_item(int code) { return code >= 1 && code <= kMenuItems ? code : 1; }

// A value from the turn as it stands typed, with the range the turn's note holds it to: one
// off it stands typed and Enter refuses it. scale makes the file's unit the question's.
dialogues::TypedAnswer from_turn(std::int64_t value, const game::ValueCheck& check,
                                 std::int64_t scale = 1) {
    dialogues::NumberRange within{.low = static_cast<float>(check.range.low * scale)};
    if (check.range.high) within.high = static_cast<float>(*check.range.high * scale);
    return dialogues::typed_answer(value * scale, within);
}

}  // namespace

std::string planet_heading(const game::TurnPlanet& planet, int turn) {
    return "Planet " + game::planet_label(planet.id, planet.name) + ", turn " + std::to_string(turn);
}

TaxAnswers tax_answers(const game::TurnPlanet& planet) {
    using namespace game::turn_limits;
    TaxAnswers answers;
    const bool natives = planet.has_natives();
    answers.typed = {natives ? from_turn(planet.native_tax, kNativeTax)
                             : from_turn(planet.colonist_tax, kColonistTax),
                     natives ? from_turn(planet.native_clans, kNativeClans, game::kPeoplePerClan)
                             : dialogues::typed_answer(0.0f),
                     from_turn(planet.colonist_clans, kColonistClans, game::kPeoplePerClan)};
    if (natives) {
        answers.government = menu_item(planet.native_government);
        answers.race = menu_item(planet.native_race);
    }
    if (kColonistOwnTax.range.holds(planet.colonist_tax)) answers.colonist_rate = planet.colonist_tax;
    return answers;
}

DefenceTypedAnswers defence_answers(const game::TurnPlanet& planet, const game::TurnStarbase* base,
                                    std::optional<rules::StarbaseLimits> limits) {
    using namespace game::turn_limits;
    game::ValueCheck defense = kStarbaseDefense;
    game::ValueCheck fighters = kStarbaseFighters;
    if (limits) {
        defense.range.high = limits->defense;
        fighters.range.high = limits->fighters;
    }
    const dialogues::TypedAnswer posts = from_turn(planet.defense_posts, kDefensePosts);
    if (base == nullptr) {
        return {posts, dialogues::typed_answer(kNoStarbase), dialogues::typed_answer(0.0f),
                dialogues::typed_answer(0.0f)};
    }
    // The beam tech as the builder takes it: a level off 1 to 10 is 1, as the note says.
    return {posts, from_turn(base->defense, defense),
            dialogues::typed_answer(std::int64_t{base->beam_tech}),
            from_turn(base->fighters, fighters)};
}

}  // namespace kelvaro::planets
