// A player's game directory: the standard ship list and map, and player 7's turn 61 unpacked
// and as a result file, with bytes changed, files cut short or left out, either refused in a
// message naming the file, or loaded and then played through the whole program (every
// calculator on the game's own lists and the player's planets) from keys. The game's files must
// come out of the run as they went in, whatever reports were asked for.
//
// Input: the scene (bit 1: lp refuses the job, bit 2: no mouse, bit 3: with the turn), the
// number of changes, each change as five bytes (the file, then offset and value as 16-bit
// little-endian numbers; with bit 3 of the file byte the file is cut to the offset instead,
// with bit 4 it is left out; bits 0-2 and 5 choose the file), then the user's input as for the
// dialogue target. The game is the program's own working directory, so that a report named
// like a game file aims at it.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/game_session.hpp"
#include "app/program.hpp"
#include "game/game_files.hpp"
#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "rules/ship_trip.hpp"
#include "ships/builtin_ship_list.hpp"
#include "support.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;
namespace fs = std::filesystem;

// The ship files come last, so that the seeds made before they were read keep their files.
constexpr std::array<std::string_view, 16> kFiles = {
    "hullspec.dat", "engspec.dat", "beamspec.dat", "torpspec.dat", "truehull.dat", "race.nm",
    "xyplan.dat",   "planet.nm",   "gen7.dat",     "pdata7.dat",   "pdata7.dis",   "bdata7.dat",
    "bdata7.dis",   "player7.rst", "ship7.dat",    "ship7.dis"};
constexpr std::size_t kResultFile = 13;
// The turn's files, from this one on.
constexpr std::size_t kFirstTurnFile = 8;

struct Game {
    fs::path dir;
    std::array<std::string, kFiles.size()> standard;
};

Game& played_game() {
    static Game g;
    return g;
}

std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Every ship's trip, as the distance calculator and the summary work it out, whatever its
// record holds: fuel never below nothing, and an end within the turns a trip may take.
void check_trips(const game::PlayerTurn& turn, const game::ShipList& list,
                 const game::HostConfiguration& host) {
    for (const game::TurnShip& ship : turn.ships) {
        const rules::ShipTrip trip = rules::ship_trip(ship, turn, list, host);
        check(trip.turns.size() <= static_cast<std::size_t>(rules::kMostTripTurns), "a trip past its turns");
        check(trip.fuel_left >= 0 && trip.fuel_burnt >= 0, "a trip burning more fuel than there is");
        for (const rules::TripTurn& t : trip.turns) check(t.fuel >= 0 && t.fuel_left >= 0, "a turn's fuel below 0");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        const fs::path from = i < kFirstTurnFile ? fs::path(KELVARO_STANDARD_GAME) / kFiles[i]
                              : i != kResultFile
                                  ? fs::path(KELVARO_TURN_DATA) / "unpacked" / kFiles[i]
                                  : fs::path(KELVARO_TURN_DATA) / "player7-turn61.rst";
        played_game().standard[i] = fuzz::file_bytes(from);
        if (played_game().standard[i].empty()) fuzz::fail("the standard game's files are not there");
    }
    fuzz::install_stand_in_lp();
    played_game().dir = fuzz::private_dir();
    if (::chdir(played_game().dir.c_str()) != 0) fuzz::fail("cannot enter the game directory");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t scene = data[0];
    const std::size_t changes = data[1] % 32;
    std::size_t at = 2;

    std::array<std::string, kFiles.size()> files = played_game().standard;
    std::array<bool, kFiles.size()> present{};
    for (std::size_t i = 0; i < kFiles.size(); ++i) present[i] = i < kFirstTurnFile || (scene & 8);
    for (std::size_t k = 0; k < changes && at + 5 <= size; ++k, at += 5) {
        const std::uint8_t which = data[at];
        const std::size_t index = ((which & 7u) | ((which >> 2) & 8u)) % kFiles.size();
        std::string& file = files[index];
        const std::size_t offset = le16(data + at + 1);
        if (which & 16) {
            present[index] = false;
        } else if (which & 8) {
            file.resize(std::min(file.size(), offset % (file.size() + 1)));
        } else if (file.size() >= 2) {
            const std::size_t place = offset % (file.size() - 1);
            file[place] = static_cast<char>(data[at + 3]);
            file[place + 1] = static_cast<char>(data[at + 4]);
        }
    }

    fuzz::clear_dir(played_game().dir);
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        if (present[i]) std::ofstream(std::string(kFiles[i]), std::ios::binary) << files[i];
    }
    if (scene & 2) std::ofstream("lp-refuses") << "";

    std::optional<app::GameSession> session;
    try {
        session = app::open_game(".");
    } catch (const game::GameFileError& e) {
        check(std::strlen(e.what()) > 0, "a game refused without a message");
        return 0;
    }
    const game::GameDirectory& loaded = session->directory;
    if (const auto& turn = loaded.turn) {
        fuzz::check_turn(*turn);
        check_trips(*turn, loaded.ship_list ? *loaded.ship_list : ships::builtin_ship_list(),
                    loaded.configuration.options);
    }
    if (loaded.ship_list) {
        const game::ShipList& list = *loaded.ship_list;
        bool any_hull = false;
        for (const game::Race& race : list.races) {
            for (const game::RaceHull& slot : race.hulls) {
                check(slot.hull >= 1 && static_cast<std::size_t>(slot.hull) <= list.hulls.size(),
                      "a race builds a hull the list does not hold");
                any_hull = true;
            }
        }
        check(any_hull, "a ship list taken in which no race builds a hull");
    }
    if (loaded.star_map) check(loaded.star_map->size() == 500, "a map of other than 500 planets");

    platform::scripted::ScriptedBackend script;
    script.set_mouse(!(scene & 4));
    fuzz::play_bytes(script, {data + at, size - at});
    platform::install(&script);
    fuzz::play_program([&] { app::run_program(&*session); });
    platform::install(nullptr);

    std::array<std::string_view, kFiles.size() + 1> not_reports{};
    std::copy(kFiles.begin(), kFiles.end(), not_reports.begin());
    not_reports.back() = "lp-refuses";
    fuzz::check_reports(".", not_reports);
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        if (present[i]) {
            check(fuzz::file_bytes(std::string(kFiles[i])) == files[i],
                  "a game file was written over");
        }
    }
    return 0;
}
