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

namespace {

// What the game (when there is one) gives the main menu's entries, and what they remember
// between their runs.
struct Entries {
    explicit Entries(const GameSession* game)
        : session(game),
          turn(game && game->directory.turn ? &*game->directory.turn : nullptr),
          star_map(game && game->directory.star_map ? &*game->directory.star_map : nullptr),
          host(game ? game->directory.configuration.options
                    : game::default_host_configuration(game::HostKind::host)) {
        // The distance calculator's ships, in the game's own rules. Braced: clang 14 makes no
        // aggregate from parentheses.
        if (turn) ships.emplace(travel::TurnShips{*turn, ship_list(), session->directory.configuration.options});
    }

    // The game's ship list, or the built-in one, made only when first asked for (it would
    // take its memory from start-up on).
    const game::ShipList& ship_list() const {
        return session && session->directory.ship_list ? *session->directory.ship_list
                                                       : ships::builtin_ship_list();
    }

    // Runs the entry chosen; false for Exit.
    bool run(int choice) {
        switch (choice) {
            case kShipBuilder:
                ships::ship_builder(ship_list(), turn, host);
                return true;
            case kTaxCalculator:
                planets::tax_calculator(turn, host);
                return true;
            case kDefenceCalculator:
                planets::defence_calculator(turn, host);
                return true;
            case kTravelCalculator:
                travel::travel_calculator(star_map,
                                          session && !star_map
                                              ? shown_directory(session->directory.path, travel::kMapNoteWidth)
                                              : std::string(),
                                          ships ? &*ships : nullptr);
                return true;
            case kTurnSummary:
                summary::show_summary(summary::turn_summary(session->directory), summary_print_choice);
                return true;
            case kAbout:
                about_screen();
                return true;
            default:
                return false;
        }
    }

    const GameSession* session;
    const game::PlayerTurn* turn;
    const game::StarMap* star_map;
    // The host's rules: the game's, or HOST's defaults without a game.
    const game::HostConfiguration host;
    std::optional<travel::TurnShips> ships;
    int summary_print_choice = 1;
};

}  // namespace

void run_program(const GameSession* game) {
    // Whichever calculator writes a report, and whether or not a game's map stands in for it.
    const travel::PlanetFileKept planet_file = travel::keep_planet_file();
    Entries entries(game);
    const game::PlayerTurn* turn = entries.turn;
    const game::HostConfiguration* host = game ? &game->directory.configuration.options : nullptr;
    const std::string notice = game ? game_notice(game->directory.path, kNoticeWidth, turn, host)
                                    : std::string(kProgramNotice);
    // The menu reopens on the entry chosen last, for the whole run.
    int choice = 0;
    bool notes_shown = false;
    for (;;) {
        paint_main_screen(notice);
        // Once, after start-up; the main screen comes back whole under the menu.
        if (turn && !notes_shown) {
            notes_shown = true;
            if (show_turn_notes(turn->notes)) paint_main_screen(notice);
        }
        choice = run_main_menu(choice, turn != nullptr);
        if (!entries.run(choice)) break;
    }
    platform::color(kit::kPlainScreen);
    platform::cls();
}

}  // namespace kelvaro::app
