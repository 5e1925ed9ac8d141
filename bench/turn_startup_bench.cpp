// What reading the player's turn adds to start-up: the real program in a pseudo-terminal, timed
// from its start until the main menu stands whole, on a game directory with the standard ship
// list and map alone and on the same directory with the largest turn there can be (500 planets,
// 500 starbases and 999 ships, unpacked). The runs alternate, so both meet the same machine;
// each figure is the median of its runs, and the turn's is given as a ratio to the plain
// start-up. The private dirty memory of each program once its menu shows goes beside it. The
// turn's summary (--summary into /dev/null, from start to exit) is timed in the same rounds and
// given as a ratio to the start-up with the turn, and so is a ship's trip of 100 turns as the
// distance calculator and the summary work it out (in this process, the median of many). The
// turn's directory holds a PHost configuration the size of a real one with every comment, and
// reading it (in this process too) is given as a ratio to the start-up with the turn.
//
//   kelvaro_turn_bench [--runs N]      (20 by default)

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/pty_session.hpp"
#include "game/game_directory.hpp"
#include "game/host_configuration.hpp"
#include "rules/ship_trip.hpp"
#include "memory_use.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using kelvaro::e2e::Options;
using kelvaro::e2e::PtySession;

constexpr int kPlayer = 7;
constexpr int kRecords = 500;
constexpr int kShips = 999;

void put16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t sum(const std::vector<std::uint8_t>& bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), std::uint32_t{0});
}

void write(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A counted file of count records of the player's, ids 1..count, filled by fill(record, id);
// the .dat with the signature of a password of zero bytes, the .dis with its own.
std::array<std::vector<std::uint8_t>, 2> counted(std::size_t record_size, std::size_t owner_at,
                                                 std::size_t id_at,
                                                 void (*fill)(std::vector<std::uint8_t>&, std::size_t, int),
                                                 int count = kRecords) {
    std::vector<std::uint8_t> dat(2 + static_cast<std::size_t>(count) * record_size + 10, 0);
    put16(dat, 0, count);
    for (int id = 1; id <= count; ++id) {
        const std::size_t r = 2 + static_cast<std::size_t>(id - 1) * record_size;
        put16(dat, r + owner_at, kPlayer);
        put16(dat, r + id_at, id);
        fill(dat, r, id);
    }
    std::vector<std::uint8_t> dis = dat;
    for (std::size_t i = 0; i < 10; ++i) {
        dat[dat.size() - 10 + i] = static_cast<std::uint8_t>(i + 1);
        dis[dis.size() - 10 + i] = 0;
    }
    return {dat, dis};
}

void make_largest_turn(const fs::path& dir) {
    const auto planets = counted(85, 0, 2, [](std::vector<std::uint8_t>& b, std::size_t r, int id) {
        put16(b, r + 11, id % 200);      // defense posts
        put32(b, r + 29, 1000u + static_cast<std::uint32_t>(id));  // colonist clans
        put16(b, r + 65, 5);             // colonist tax
    });
    const auto bases = counted(156, 2, 0, [](std::vector<std::uint8_t>& b, std::size_t r, int) {
        for (std::size_t t = 0; t < 4; ++t) put16(b, r + 8 + 2 * t, 5);
    });
    // Small freighters (hull 15, StarDrive 1) spread over the map, each bound somewhere at warp 5.
    const auto ships = counted(107, 2, 0, [](std::vector<std::uint8_t>& b, std::size_t r, int id) {
        put16(b, r + 7, 5);                       // warp
        put16(b, r + 9, id % 50);                 // waypoint dx, dy
        put16(b, r + 11, -(id % 30));
        put16(b, r + 13, 1000 + id * 2);          // x, y
        put16(b, r + 15, 1000 + (id * 7) % 2000);
        put16(b, r + 17, 1);                      // engine
        put16(b, r + 19, 15);                     // hull
        put16(b, r + 41, 2);                      // crew
        put16(b, r + 65, id % 200);               // fuel
    }, kShips);
    std::vector<std::uint8_t> gen(157, 0);
    const std::string_view stamp = "05-23-199622:08:01";
    std::copy(stamp.begin(), stamp.end(), gen.begin());
    put16(gen, 106, kPlayer);
    put32(gen, 129, sum(ships[0]) + sum(ships[1]));
    put32(gen, 133, sum(planets[0]) + sum(planets[1]));
    put32(gen, 137, sum(bases[0]) + sum(bases[1]));
    put16(gen, 153, 61);
    put16(gen, 155, static_cast<int>(std::accumulate(stamp.begin(), stamp.end(), 0u,
                                                     [](unsigned a, char c) { return a + static_cast<unsigned char>(c); })));
    write(dir / "gen7.dat", gen);
    write(dir / "pdata7.dat", planets[0]);
    write(dir / "pdata7.dis", planets[1]);
    write(dir / "bdata7.dat", bases[0]);
    write(dir / "bdata7.dis", bases[1]);
    write(dir / "ship7.dat", ships[0]);
    write(dir / "ship7.dis", ships[1]);
}

// A pconfig.src the size of a real game's (some 60 kB): a comment before each option, a few
// hundred options of the %phost section with eleven values each, the options Kelvaro uses among
// them, and a %pcontrol section after.
std::string large_phost_configuration() {
    std::string text = "# PHost configuration of a game\n% PHOST\n";
    for (int i = 0; i < 400; ++i) {
        text += "# Option " + std::to_string(i) + ": what it does, in a line or two of the host's own words\n";
        text += "SomeOption" + std::to_string(i) + " = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n";
    }
    text += "ColonistTaxRate = 200, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100\n"
            "MaxPlanetaryIncome = 5000\nMaximumFightersOnBase = 60\nMaximumDefenseOnBase = 200\n"
            "BaseTechCost = 100\nCloakFuelBurn = 5\nAllowHyperWarps = Yes\nPlayerRace = 1,2,3,4,5,6,7,8,9,10,11\n"
            "% PCONTROL\n";
    for (int i = 0; i < 60; ++i) text += "Stage" + std::to_string(i) + " = Enabled\n";
    return text;
}

// Reading dir's configuration file, the median time of one read in ms.
double configuration_read_ms(const fs::path& dir, int runs) {
    constexpr int kReads = 200;
    std::vector<double> ms;
    std::size_t notes = 0;
    for (int i = 0; i < runs; ++i) {
        std::vector<fs::path> files_read;
        const auto begin = Clock::now();
        for (int k = 0; k < kReads; ++k) notes += kelvaro::game::find_game_configuration(dir, files_read).notes.size();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count() / kReads);
    }
    if (notes != 0) {
        std::fprintf(stderr, "the configuration was not read without a fault\n");
        std::exit(1);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

struct Start {
    double ms = 0;
    long dirty_kb = 0;
};

// One start on game, until the menu (and, with a turn, the notice naming it) stands.
Start start_once(const fs::path& game, std::string_view notice) {
    const auto begin = Clock::now();
    Options options;
    options.argv = {KELVARO_BINARY, "--game", game.string()};
    PtySession s(options);
    const bool up = s.wait_for([&] {
        const std::string text = s.screen_text();
        return text.find("Make a selection") != std::string::npos && text.find(notice) != std::string::npos;
    });
    const auto end = Clock::now();
    if (!up) {
        std::fprintf(stderr, "the main menu did not show:\n%s", s.screen_text().c_str());
        std::exit(1);
    }
    const std::optional<kelvaro::bench::MemoryUse> memory = kelvaro::bench::memory_of(s.pid());
    return {.ms = std::chrono::duration<double, std::milli>(end - begin).count(),
            .dirty_kb = memory ? memory->private_dirty_kb : 0};
}

// One --summary of game into /dev/null, from the start of the program to its exit.
double summary_once(const fs::path& game) {
    const auto begin = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(KELVARO_BINARY, KELVARO_BINARY, "--game", game.c_str(), "--summary", nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "kelvaro --summary failed (status %d)\n", status);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - begin).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A Large Deep Space Freighter, StarDrive 1, 100 ly east at warp 1: one ly a turn, and under
// HOST's whole tens of kt no fuel burnt. The median time of one trip, in ms.
double hundred_turn_trip_ms(const fs::path& game, int runs) {
    const kelvaro::game::GameDirectory directory = kelvaro::game::load_game_directory(game);
    const kelvaro::game::HostConfiguration host =
        kelvaro::game::default_host_configuration(kelvaro::game::HostKind::host);
    const kelvaro::game::TurnShip ship{.id = 1, .owner = kPlayer, .warp = 1, .x = 1000, .y = 1000,
                                       .waypoint_dx = 100, .engine = 1, .hull = 17, .fuel = 600};
    const kelvaro::rules::TripRules rules{.list = *directory.ship_list, .host = host, .turn = 61};
    constexpr int kTrips = 200;
    std::vector<double> ms;
    std::size_t turns = 0;
    for (int i = 0; i < runs; ++i) {
        const auto begin = Clock::now();
        for (int k = 0; k < kTrips; ++k) turns += kelvaro::rules::ship_trip(ship, false, rules).turns.size();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count() / kTrips);
    }
    if (turns != static_cast<std::size_t>(runs) * kTrips * 100) {
        std::fprintf(stderr, "the trip did not take 100 turns\n");
        std::exit(1);
    }
    return median(ms);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--runs" && i + 1 < argc) {
            runs = std::max(3, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--runs N]\n", argv[0]);
            return 2;
        }
    }
    kelvaro::testing::TempDir temp;
    const fs::path plain = temp / "plain";
    const fs::path with_turn = temp / "with-turn";
    for (const fs::path& dir : {plain, with_turn}) {
        fs::create_directory(dir);
        kelvaro::testing::copy_standard_game(dir);
    }
    make_largest_turn(with_turn);
    {
        const std::string configuration = large_phost_configuration();
        std::ofstream(with_turn / "pconfig.src", std::ios::binary) << configuration;
    }

    std::vector<double> plain_ms, turn_ms, summary_ms;
    long plain_kb = 0, turn_kb = 0;
    for (int i = 0; i < runs; ++i) {
        const Start a = start_once(plain, "Game: ");
        const Start b = start_once(with_turn, "Player 7, turn 61");
        plain_ms.push_back(a.ms);
        turn_ms.push_back(b.ms);
        summary_ms.push_back(summary_once(with_turn));
        plain_kb = std::max(plain_kb, a.dirty_kb);
        turn_kb = std::max(turn_kb, b.dirty_kb);
    }
    const double without = median(plain_ms);
    const double with = median(turn_ms);
    const double ratio = with / without;
    std::printf("%-44s %10s %14s\n", "start-up until the main menu stands", "median", "private dirty");
    std::printf("%-44s %7.1f ms %11ld kB\n", "standard game, no turn", without, plain_kb);
    std::printf("%-44s %7.1f ms %11ld kB\n", "with 500 planets, 500 bases and 999 ships", with, turn_kb);
    // No visible start-up time: within a tenth of the plain start, or under 10 ms more.
    const bool met = ratio <= 1.10 || with - without < 10.0;
    std::printf("%-44s %10.2f   (target <= 1.10 or < 10 ms more: %s)\n", "ratio, with turn / without", ratio,
                met ? "met" : "NOT MET");
    // Well under the start-up it stands beside: at most half of it.
    const double summary = median(summary_ms);
    const double summary_ratio = summary / with;
    const bool summary_met = summary_ratio <= 0.5;
    std::printf("%-44s %7.1f ms\n", "--summary of that turn, start to exit", summary);
    std::printf("%-44s %10.2f   (target <= 0.50: %s)\n", "ratio, summary / start-up with turn",
                summary_ratio, summary_met ? "met" : "NOT MET");
    // At once beside a start-up: a hundredth of it at most.
    const double trip = hundred_turn_trip_ms(plain, runs);
    const double trip_ratio = trip / with;
    const bool trip_met = trip_ratio <= 0.01;
    std::printf("%-44s %10.4f ms\n", "a ship's trip of 100 turns", trip);
    std::printf("%-44s %10.5f   (target <= 0.01: %s)\n", "ratio, trip / start-up with turn", trip_ratio,
                trip_met ? "met" : "NOT MET");
    // Reading the host's configuration is no visible part of the start-up: a hundredth at most.
    const double configuration = configuration_read_ms(with_turn, runs);
    const double configuration_ratio = configuration / with;
    const bool configuration_met = configuration_ratio <= 0.01;
    std::printf("%-44s %10.4f ms (%zu kB)\n", "reading its pconfig.src", configuration,
                static_cast<std::size_t>(fs::file_size(with_turn / "pconfig.src") / 1024));
    std::printf("%-44s %10.5f   (target <= 0.01: %s)\n", "ratio, configuration / start-up with turn",
                configuration_ratio, configuration_met ? "met" : "NOT MET");
    return met && summary_met && trip_met && configuration_met ? 0 : 1;
}
