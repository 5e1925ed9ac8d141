// A result file as the host might have sent it, or as a transfer left it: any bytes under the
// name player7.rst are either refused in a message naming the file, or read into the player's
// planets and starbases, sound whatever the bytes said.

#include <cstdint>
#include <cstring>
#include <fstream>

#include "game/game_files.hpp"
#include "game/player_turn.hpp"
#include "support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvaro;
    const std::filesystem::path& dir = fuzz::scratch_dir();
    fuzz::clear_scratch_dir();
    std::ofstream(dir / "player7.rst", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const auto turn = game::read_player_turn(dir, std::nullopt, nullptr);
        fuzz::check(turn.has_value(), "a result file there, and no turn read");
        fuzz::check(turn->player == 7, "a result file read for another player");
        fuzz::check_turn(*turn);
    } catch (const game::GameFileError& e) {
        const std::string message = e.what();
        fuzz::check(message.find("player7.rst") != std::string::npos,
                    "a result file refused without naming it");
    }
    return 0;
}
