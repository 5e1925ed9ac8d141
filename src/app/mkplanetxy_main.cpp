// kelvaro-mkplanetxy: makes the planet file of the XY Distance Calculator from a game directory.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "app/command_line.hpp"
#include "app/message_text.hpp"
#include "game/game_files.hpp"
#include "platform/removed_on_signal.hpp"
#include "travel/mkplanetxy.hpp"

int main(int argc, char** argv) {
    using namespace kelvaro;
    const app::MkplanetxyCommandLine command = app::parse_mkplanetxy_command_line(argc, argv);
    if (auto status = app::answer_command_line(command.action, command.error,
                                               app::kMkplanetxyText, stdout, stderr)) {
        return *status;
    }
    const std::string& game_dir = command.game_directory;
    const std::string output = command.output.value_or(std::string(travel::kPlanetFileName));
    const bool force = command.force;
    const std::string_view program = app::kMkplanetxyText.name;

    // Ended by a signal half-way, the tool takes its temporary file along.
    platform::remove_files_on_termination_signals();
    try {
        const std::size_t planets = travel::convert_game_directory(game_dir, output, force);
        app::say(stdout, program, "wrote " + std::to_string(planets) + " planets to " + output);
    } catch (const std::exception& e) {  // the tool's own messages and the library's alike
        app::say(stderr, program, e.what());
        // A game directory that cannot be used ends kelvaro --game with 2 as well.
        return dynamic_cast<const game::GameFileError*>(&e) != nullptr ? 2 : 1;
    }
    // The planet file is in place either way; a lost line is still a failed run.
    return app::finish_answer(stdout, stderr, program);
}
