/*
 * Converts a planet of the turn into typed answers in the order the tax and defence forms ask for
 * them, and builds its report heading.
 */
#include "planets/planet_answers.hpp"

#include "planets/defence_model.hpp"

namespace kelvaro::planets {

namespace {

constexpr float kPeoplePerClan = 100;
// Matches the nine governments and nine races; tax_figures looks a race up at its number less 1.
constexpr int kMenuItems = 9;

// A code as a menu's item: 1..9 as it is, anything else the first item.
int menu_item(int code) { return code >= 1 && code <= kMenuItems ? code : 1; }

// Multiplied as float: 30,000,000 clans make 3,000,000,000 people, too many for a signed 32-bit
// integer.
float people(std::int32_t clans) { return static_cast<float>(clans) * kPeoplePerClan; }

}  // namespace

std::string planet_heading(const game::TurnPlanet& planet, int turn) {
    return "Planet " + game::planet_label(planet.id, planet.name) + ", turn " + std::to_string(turn);
}

TaxAnswers tax_answers(const game::TurnPlanet& planet) {
    TaxAnswers answers;
    const bool natives = planet.has_natives();
    answers.typed = {static_cast<float>(natives ? planet.native_tax : planet.colonist_tax),
                     natives ? people(planet.native_clans) : 0.0f, people(planet.colonist_clans)};
    // Without natives both stay empty, and a menu then opens on the remembered item.
    if (natives) {
        answers.government = menu_item(planet.native_government);
        answers.race = menu_item(planet.native_race);
    }
    answers.colonist_rate = planet.colonist_tax;
    return answers;
}

DefenceTypedAnswers defence_answers(const game::TurnPlanet& planet, const game::TurnStarbase* base) {
    const auto posts = static_cast<float>(planet.defense_posts);
    // With -1, starbase_asked is false for the beam tech and fighter questions.
    if (base == nullptr) return {posts, kNoStarbase, 0.0f, 0.0f};
    return {posts, static_cast<float>(base->defense), static_cast<float>(base->beam_tech_as_stored),
            static_cast<float>(base->fighters)};
}

}  // namespace kelvaro::planets
