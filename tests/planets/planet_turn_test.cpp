// The tax and defence calculators with the player's turn 61: the "Select Planet" list each pass
// begins with, a planet's values standing typed, and its report.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/player_turn.hpp"
#include "game/star_map.hpp"
#include "planets/defence_calculator.hpp"
#include "planets/planet_answers.hpp"
#include "planets/tax_calculator.hpp"
#include "support/attributes.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::planets {
namespace {

using testing::picture;
using testing::row_text;
using testing::row_trimmed;
using testing::screen_dump;

// The texts values already typed stand as, "" for a question left blank.
template <std::size_t N>
std::vector<std::string> texts_of(const std::array<std::optional<dialogues::TypedAnswer>, N>& typed) {
    std::vector<std::string> texts;
    for (const auto& t : typed) texts.push_back(t ? t->text : "");
    return texts;
}

// The map and the turn are read on the first call and shared by the tests after it, so no test may
// depend on changing them. The map has to be built before the turn, which is given its address.
const game::PlayerTurn& turn_61() {
    static std::vector<std::filesystem::path> files_read;
    static const game::StarMap map = game::read_star_map(testing::standard_game_dir(), files_read);
    static const game::PlayerTurn turn =
        *game::read_player_turn(testing::turn_data_dir() / "unpacked", std::nullopt, &map);
    return turn;
}

// Holds the script and a private report path for tests that run either calculator with a turn, so
// unlike PlanetDialogue it is not tied to one of them.
class PlanetTurn : public testing::ScriptedTest {
protected:
    // The list's item of a planet: "Type the values" is item 1.
    void down_to(int planet_id) {
        // Presses Down once for each planet ahead of the wanted one and once more to step off item
        // 1: the third planet takes three. This relies on the list showing the planets in the
        // turn's own order. It counts in turn_61(), so a test that passes a changed copy must
        // leave that copy's planets as they are.
        const auto& planets = turn_61().planets;
        for (std::size_t i = 0; i < planets.size() && planets[i].id != planet_id; ++i) {
            script.extended(platform::scan::kDown);
        }
        script.extended(platform::scan::kDown).type("\r");
    }
    // Picks File, two steps below Screen, gives the path and declines another pass, so the
    // calculator returns. The steps are right only while the menu opens on Screen, as it does on
    // the first pass of each call.
    void to_file_then_no() {
        script.extended(platform::scan::kDown).extended(platform::scan::kDown).type("\r");
        script.type(report_path.string() + "\r");
        script.type("n\r");
    }
    std::string report_file() const { return testing::read_file(report_path); }

    // Must stay ahead of report_path: members are initialised in the order they are declared, and
    // the path is built from this directory.
    testing::TempDir dir;
    const std::filesystem::path report_path = dir / "report.txt";
};

TEST_F(PlanetTurn, TheListOverTheFormAndEscBackToTheMainMenu) {
    script.type("v");  // letters go by name: Virgo Pegasi, after the planets before it
    EXPECT_THROW(tax_calculator(&turn_61()), platform::scripted::ScriptExhausted);
    // Fifteen items a page, over the form; the bar on Virgo Pegasi.
    EXPECT_EQ(picture(2, 11, 22, 7),
              "╒════════════════════╕\n"
              "│   Select Planet    │\n"
              "│══════ ▲ ═ ▼ ═══════│\n"
              "│Type the values     │\n"
              "│  1 Ceti Alpha one  │\n"
              "│ 30 Cestus 3        │\n"
              "│ 52 Rigel           │\n")
        << screen_dump();
    EXPECT_EQ(picture(19, 11, 22, 1), "│206 Orkney World    │\n");
    EXPECT_NE(testing::attr_at(13, 12), testing::attr_at(12, 12));
    EXPECT_NE(row_trimmed(25).find("Kelvaro Tax Calculator"), std::string::npos);
    EXPECT_EQ(picture(20, 66, 1, 1), "┘\n");  // the form under it

    script.type("\x1b");
    defence_calculator(&turn_61());  // Esc: back to the main menu at once
    EXPECT_EQ(row_trimmed(12), "");
    EXPECT_EQ(testing::attr_at(12, 40), testing::attr::kPlainScreen);
}

// The highlighted planet's turn values beside the list, as the bar moves; on "Type the values"
// the form shows again as the list found it.
TEST_F(PlanetTurn, TheHighlightedPlanetStandsBesideTheList) {
    script.type("133");
    EXPECT_THROW(tax_calculator(&turn_61()), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(2, 35, 44, 11),
              "┌────────[Planet 133 Virgo Pegasi]─────────┐\n"
              "│Colonists: 383 clans (38300)              │\n"
              "│  tax 0 %, happiness 100                  │\n"
              "│Natives: 72133 clans, ghipsoidal          │\n"
              "│  government Fuedal                       │\n"
              "│  tax 5 %, happiness 100                  │\n"
              "│Mines 130, factories 117                  │\n"
              "│Defense posts 68                          │\n"
              "│Temperature 19                            │\n"
              "│Starbase tech: H6 E10 B5 T5               │\n"
              "└──────────────────────────────────────────┘\n")
        << screen_dump();
    EXPECT_EQ(testing::attr_at(3, 33), testing::attr::kShadow);
    EXPECT_EQ(testing::attr_at(13, 40), testing::attr::kShadow);

    platform::cls();
    script.type("133").extended(platform::scan::kHome);
    EXPECT_THROW(tax_calculator(&turn_61()), platform::scripted::ScriptExhausted);
    const std::string with_panel_gone = screen_dump();
    platform::cls();
    EXPECT_THROW(tax_calculator(&turn_61()), platform::scripted::ScriptExhausted);
    EXPECT_EQ(screen_dump(), with_panel_gone);
}

TEST_F(PlanetTurn, TypeTheValuesIsThePassWithoutATurn) {
    script.type("\r10\r5000000\r20000\rM\rH\r");
    to_file_then_no();
    tax_calculator(&turn_61());
    const std::string typed = report_file();
    script.type("10\r5000000\r20000\rM\rH\r");
    to_file_then_no();
    tax_calculator();
    EXPECT_EQ(typed, report_file());

    // And its screens: the first question of each calculator as it stands without a turn.
    for (const auto& [with_turn, without] :
         {std::pair<void (*)(), void (*)()>{[] { tax_calculator(&turn_61()); }, [] { tax_calculator(); }},
          {[] { defence_calculator(&turn_61()); }, [] { defence_calculator(); }}}) {
        script.type("\r");
        testing::fill_screen('.', 0);  // whatever either leaves unpainted shows
        EXPECT_THROW(with_turn(), platform::scripted::ScriptExhausted);
        const std::string after_the_list = testing::whole_screen();
        testing::fill_screen('.', 0);
        EXPECT_THROW(without(), platform::scripted::ScriptExhausted);
        EXPECT_EQ(after_the_list, testing::whole_screen());
    }
}

TEST_F(PlanetTurn, Planet133StandsTyped) {
    // Its report, byte for byte, is the end-to-end test's.
    // 72133 native clans of Ghipsoldal (8) under Feudal (5) at 5 %, 383 colonist clans at 0 %.
    down_to(133);
    script.type("\r\r");
    EXPECT_THROW(tax_calculator(&turn_61()), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(5, 20, 40, 3),
              "Tax Rate Imposed = 5                    \n"
              "Native Population on Planet = 7213300   \n"
              "Colonists On The Planet = 38300         \n")
        << screen_dump();
    // Typed in the form's colours, the cursor after the value as after one the user typed.
    EXPECT_EQ(testing::colour_picture(5, 19, 42, 3, {{testing::attr::kWindow, 'w'}}),
              "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
              "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
              "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n");
    EXPECT_EQ(platform::screen().cursor_row(), 7);
    EXPECT_EQ(platform::screen().cursor_col(), 51);
}

TEST_F(PlanetTurn, APlanetReportOnTheScreenKeepsEveryLineInsideItsWindow) {
    down_to(133);
    script.type("\r\r\r\r\r\r");  // answers, menus, Screen
    EXPECT_THROW(tax_calculator(&turn_61()), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(5, 4, 77, 18),
              "┌─────────────────────────────[Planet Results]──────────────────────────────┐\n"
              "│Planet 133 Virgo Pegasi, turn 61                                           │\n"
              "│ The Planet Has The Following :                                            │\n"
              "│  7,213,300 ghipsoidal Natives.                                            │\n"
              "│     38,300 Colonists.                                                     │\n"
              "│The Goverment is Fuedal                                                    │\n"
              "│Max amount of tax collected @ % 5 is  361                                  │\n"
              "│You Have     2,200 extra Colonists.                                        │\n"
              "│Max Tax Collected at %5  is  361                                           │\n"
              "│Max Tax Collected at %7  is  505                                           │\n"
              "│Max Tax Collected at %10 is  721                                           │\n"
              "│Colonists pay 0 MC at 0 %                                                  │\n"
              "│Next turn by HOST rules: 361 MC (colonists 0 MC, natives 361 MC)           │\n"
              "│Happiness next turn: colonists 100 (+0), natives 100 (+0)                  │\n"
              "│Highest rates that keep happiness from falling: colonists 9 %, natives 5 % │\n"
              "│                                                                           │\n"
              "│Press any key to continue...                                               │\n"
              "└───────────────────────────────────────────────────────────────────────────┘\n")
        << screen_dump();
}

TEST_F(PlanetTurn, AValueBeyondTheRangeIsShownAndRefused) {
    // More fighters than the calculator takes: shown typed, refused on Enter, asked again.
    game::PlayerTurn turn = turn_61();
    for (auto& base : turn.starbases) {
        if (base.id == 363) base.fighters = 75;
    }
    down_to(363);
    script.type("\r\r\r");
    script.type("\r");  // 75 refused
    EXPECT_THROW(defence_calculator(&turn), platform::scripted::ScriptExhausted);
    EXPECT_EQ(row_text(8, 20, 30), "Fighters on Star Base =       ") << screen_dump();

    down_to(363);
    script.type("\r\r\r");
    EXPECT_THROW(defence_calculator(&turn), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(5, 20, 46, 4),
              "Defensive Outposts on Planet = 113            \n"
              "Starbase Defenses ( -1 for no Star Base) = 10 \n"
              "Beam Tech Level On Star Base = 5              \n"
              "Fighters on Star Base = 75                    \n")
        << screen_dump();
}

TEST_F(PlanetTurn, ATaxValueBeyondTheRangeIsShownAndRefusedAndATypedOneIsEdited) {
    // A rate of 200 from the file is shown and refused like a typed one, never brought into
    // range; the natives are edited down to 0; the colonists stand typed when the script ends.
    game::PlayerTurn turn = turn_61();
    for (auto& planet : turn.planets) {
        if (planet.id == 133) planet.native_tax = 200;
    }
    down_to(133);
    script.type("\r10\r\b\b\b\b\b\b\b0\r");
    EXPECT_THROW(tax_calculator(&turn), platform::scripted::ScriptExhausted);
    EXPECT_EQ(picture(5, 20, 32, 3),
              "Tax Rate Imposed = 10           \n"
              "Native Population on Planet = 0 \n"
              "Colonists On The Planet = 38300 \n")
        << screen_dump();
}

TEST(PlanetAnswers, EveryPlanetOfEveryFormAsItsBytesSay) {
    // Straight from the records: people are clans x 100, natives only with a race and clans,
    // their rate then, else the colonists'; the defences of the base of the same id, or -1.
    struct Source {
        const char* name;
        std::filesystem::path dir;
        std::filesystem::path pdata, bdata;
        std::size_t planets_at = 0, bases_at = 0;
    };
    testing::TempDir rst61, rst2;
    testing::copy_result_file(rst61.path(), "player7-turn61.rst");
    testing::copy_result_file(rst2.path(), "player7-turn2.rst");
    const auto unpacked = testing::turn_data_dir() / "unpacked";
    const Source sources[] = {
        {"unpacked", unpacked, unpacked / "pdata7.dat", unpacked / "bdata7.dat"},
        {"turn 61", rst61.path(), rst61 / "player7.rst", rst61 / "player7.rst",
         testing::result_section(rst61 / "player7.rst", 2), testing::result_section(rst61 / "player7.rst", 3)},
        {"turn 2", rst2.path(), rst2 / "player7.rst", rst2 / "player7.rst",
         testing::result_section(rst2 / "player7.rst", 2), testing::result_section(rst2 / "player7.rst", 3)},
    };
    using testing::le16_at;
    using testing::le32_at;
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        const game::PlayerTurn turn = *game::read_player_turn(source.dir, std::nullopt, nullptr);
        const auto p = testing::file_bytes(source.pdata);
        const auto b = testing::file_bytes(source.bdata);
        std::size_t owned = 0;
        for (int i = 0; i < le16_at(p, source.planets_at); ++i) {
            const std::size_t r = source.planets_at + testing::record_at(testing::kPlanetRecord, i);
            if (le16_at(p, r) != 7) continue;
            ++owned;
            const int id = le16_at(p, r + 2);
            const bool natives = le16_at(p, r + 79) != 0 && le32_at(p, r + 75) > 0;
            const TaxAnswers tax = tax_answers(*turn.planet(id));
            const auto number = [](long n) { return std::to_string(n); };
            EXPECT_EQ(texts_of(tax.typed), (std::vector<std::string>{
                                               number(le16_at(p, r + (natives ? 67 : 65))),
                                               natives ? number(le32_at(p, r + 75) * 100L) : "0",
                                               number(le32_at(p, r + 29) * 100L)}))
                << "planet " << id;
            EXPECT_EQ(tax.government, natives ? std::optional<int>(le16_at(p, r + 73)) : std::nullopt);
            EXPECT_EQ(tax.race, natives ? std::optional<int>(le16_at(p, r + 79)) : std::nullopt);

            std::vector<std::string> defence{number(le16_at(p, r + 11)), "-1", "0", "0"};
            for (int j = 0; j < le16_at(b, source.bases_at); ++j) {
                const std::size_t s = source.bases_at + testing::record_at(testing::kStarbaseRecord, j);
                if (le16_at(b, s) == id) {
                    defence = {number(le16_at(p, r + 11)), number(le16_at(b, s + 4)),
                               number(le16_at(b, s + 12)), number(le16_at(b, s + 134))};
                }
            }
            EXPECT_EQ(texts_of(defence_answers(*turn.planet(id), turn.starbase(id))), defence) << "planet " << id;
        }
        EXPECT_EQ(owned, turn.planets.size());
    }
}

TEST(PlanetAnswers, CodesTheMenusDoNotHoldOpenThemOnTheirFirstItem) {
    // Government 12 is no item of the menu, but with race 0 it is not looked at: five clans alone
    // do not make natives.
    game::TurnPlanet planet{.id = 9, .native_government = 12, .native_clans = 5, .native_race = 0};
    EXPECT_EQ(tax_answers(planet).government, std::nullopt);  // no race: no natives
    // Now there are natives, and both codes lie outside their menus, so each falls back to item 1.
    planet.native_race = 14;
    EXPECT_EQ(tax_answers(planet).government, 1);
    EXPECT_EQ(tax_answers(planet).race, 1);
    // The two codes are judged apart: government 0 falls back to 1 while race 9, which its menu
    // holds, is kept.
    planet.native_government = 0;
    planet.native_race = 9;
    EXPECT_EQ(tax_answers(planet).government, 1);
    EXPECT_EQ(tax_answers(planet).race, 9);
    EXPECT_EQ(planet_heading(planet, 3), "Planet 9, turn 3");  // no map, no name
}

// The item the bar stands on in the "Select Planet" list, counted from its first page.
int bar_item() {
    for (int row = 5; row <= 19; ++row) {
        if (testing::attr_at(row, 12) == testing::attr::kMenuBar) return row - 4;
    }
    return 0;
}

// Esc on an empty answer leaves the pass with nothing reported: a planet's value takes one Esc
// to rub out and one to leave, and the list opens on the planet again. Without a turn the
// calculator goes back to the main menu.
TEST_F(PlanetTurn, EscOnAnEmptyAnswerLeavesThePass) {
    down_to(133);
    script.type("\x1b\x1b");  // the tax rate 5 rubbed out, then left
    EXPECT_THROW(tax_calculator(&turn_61()), platform::scripted::ScriptExhausted);
    EXPECT_EQ(row_text(3, 12, 20), "   Select Planet    ") << screen_dump();
    EXPECT_EQ(bar_item(), 9) << screen_dump();  // 133, the eighth planet
    EXPECT_FALSE(std::filesystem::exists(report_path));

    using Calculator = void (*)(const game::PlayerTurn*);
    for (Calculator calculator : {Calculator{&tax_calculator}, Calculator{&defence_calculator}}) {
        platform::cls();
        script.type("\x1b");
        calculator(nullptr);  // returns: back at the main menu
        EXPECT_EQ(script.pending(), 0u);
        EXPECT_EQ(testing::attr_at(10, 40), testing::attr::kPlainScreen);
    }
}

}  // namespace
}  // namespace kelvaro::planets
