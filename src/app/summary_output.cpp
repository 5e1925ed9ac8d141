#include "app/summary_output.hpp"

#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/message_text.hpp"
#include "platform/foreign_text.hpp"
#include "summary/turn_summary.hpp"

namespace kelvaro::app {

int print_turn_summary(const GameSession& game, std::FILE* out, std::FILE* err) {
    const std::string_view program = kKelvaroText.name;
    if (!game.directory.turn) {
        say(err, program, game.directory.path.string() + " holds no player's turn to summarise");
        return 2;
    }
    const game::PlayerTurn& turn = *game.directory.turn;
    // The notes are screen text, as the start-up box shows them (a directory's name in code page
    // 437), and go out in the locale's set as the summary does.
    const platform::LocaleText locale_text = platform::LocaleText::of_current_locale();
    for (const std::string& note : turn.notes) {
        const std::string line = "note: " + locale_text(note) + "\n";
        std::fwrite(line.data(), 1, line.size(), err);
    }
    std::fflush(err);

    const std::vector<std::string> lines = summary::turn_summary(game.directory);
    for (const std::string& line : lines) {
        const std::string text = locale_text(line) + "\n";
        if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) break;
    }
    return finish_answer(out, err, program);
}

}  // namespace kelvaro::app
