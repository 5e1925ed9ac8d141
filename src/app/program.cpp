#include "app/program.hpp"

#include <optional>
#include <string>

#include "planets/defence_calculator.hpp"
#include "planets/tax_calculator.hpp"
#include "kit/palette.hpp"
#include "platform/machine.hpp"
#include "app/about.hpp"
#include "app/game_session.hpp"
#include "app/main_menu.hpp"
#include "app/turn_notes.hpp"
#include "ships/builtin_ship_list.hpp"
#include "summary/summary_screen.hpp"
#include "summary/turn_summary.hpp"
#include "ships/ship_builder.hpp"
#include "travel/planet_file.hpp"
#include "travel/travel_calculator.hpp"

namespace kelvaro::app {

void run_program(const GameSession* game) {
    // Whichever calculator writes a report, and whether or not a game's map stands in for it.
    const travel::PlanetFileKept planet_file = travel::keep_planet_file();
    const game::PlayerTurn* turn = game && game->directory.turn ? &*game->directory.turn : nullptr;
    const game::StarMap* star_map =
        game && game->directory.star_map ? &*game->directory.star_map : nullptr;
    const game::ShipList& ship_list = game && game->directory.ship_list ? *game->directory.ship_list
                                                                        : ships::builtin_ship_list();
    // The distance calculator's ships, in the game's own rules.
    std::optional<travel::TurnShips> ships;
    // Braced: clang 14 makes no aggregate from parentheses.
    if (turn) {
        ships.emplace(travel::TurnShips{*turn, ship_list, game->directory.configuration.options});
    }
    const game::HostConfiguration* host = game ? &game->directory.configuration.options : nullptr;
    const std::string notice = game ? game_notice(game->directory.path, kNoticeWidth, turn, host)
                                    : std::string(kProgramNotice);
    // The menu reopens on the entry chosen last, for the whole run.
    int choice = 0;
    int summary_print_choice = 1;
    bool notes_shown = false;
    for (;;) {
        paint_main_screen(notice);
        // Once, after start-up; the main screen comes back whole under the menu.
        if (turn && !notes_shown) {
            notes_shown = true;
            if (show_turn_notes(turn->notes)) paint_main_screen(notice);
        }
        choice = run_main_menu(choice, turn != nullptr);
        switch (choice) {
            case kShipBuilder:
                ships::ship_builder(ship_list, turn);
                break;
            case kTaxCalculator:
                if (host) {
                    planets::tax_calculator(turn, *host);
                } else {
                    planets::tax_calculator(turn);
                }
                break;
            case kDefenceCalculator:
                planets::defence_calculator(turn);
                break;
            case kTravelCalculator:
                travel::travel_calculator(star_map,
                                          game && !star_map
                                              ? shown_directory(game->directory.path, travel::kMapNoteWidth)
                                              : std::string(),
                                          ships ? &*ships : nullptr);
                break;
            case kTurnSummary:
                summary::show_summary(summary::turn_summary(game->directory), summary_print_choice);
                break;
            case kAbout:
                about_screen();
                break;
            default:
                platform::color(kit::kPlainScreen);
                platform::cls();
                return;
        }
    }
}

}  // namespace kelvaro::app
