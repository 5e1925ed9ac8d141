#pragma once
// A player's turn as the host left it in the game directory: the player's own planets,
// starbases and ships and the turn number, from the unpacked files (genN.dat, pdataN.dat,
// bdataN.dat, shipN.dat) or from the result file playerN.rst. Plain records out, after the
// checks that tell a sound set from a damaged or stale one. The encoded password and the signature blocks made from it are
// compared where a check needs them and never kept in anything this returns.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/ship_list.hpp"
#include "game/host_configuration.hpp"
#include "game/star_map.hpp"
#include "game/turn_ship.hpp"

namespace kelvaro::game {

// People are counted in clans in the turn.
inline constexpr std::int64_t kPeoplePerClan = 100;

inline constexpr int kFirstPlayer = 1;
inline constexpr int kLastPlayer = 11;
inline constexpr int kHighestPlanetId = 500;

// Minerals in the order the files hold them.
enum Mineral : std::size_t { kNeutronium, kTritanium, kDuranium, kMolybdenum };

struct TurnPlanet {
    std::int16_t id = 0;
    // From the map's planet.nm, its bytes as the map holds them; empty without a map.
    std::string name = {};
    std::string friendly_code = {};  // its bytes as the file holds them, like a name
    std::int16_t mines = 0;
    std::int16_t factories = 0;
    std::int16_t defense_posts = 0;
    std::array<std::int32_t, 4> mined{};   // kilotons on the surface
    std::array<std::int32_t, 4> ground{};  // kilotons still in the ground
    std::array<std::int16_t, 4> density{};
    std::int32_t colonist_clans = 0;  // a clan is kPeoplePerClan people
    std::int32_t supplies = 0;
    std::int32_t money = 0;  // megacredits
    std::int16_t colonist_tax = 0;
    std::int16_t native_tax = 0;
    std::int16_t colonist_happiness = 0;
    std::int16_t native_happiness = 0;
    std::int16_t native_government = 0;  // 1 Anarchy .. 9 Unity; 0 none
    std::int32_t native_clans = 0;
    std::int16_t native_race = 0;  // 1 Humanoid .. 9 Siliconoid; 0 none
    std::int16_t temperature = 0;
    // A starbase ordered this turn: the host builds it after the turn, so it is no base yet.
    bool base_ordered = false;

    // Natives that died out can leave their government and tax rate behind.
    bool has_natives() const { return native_race != 0 && native_clans > 0; }
};

inline constexpr std::size_t kEngineSlots = 9;
inline constexpr std::size_t kHullSlots = 20;
inline constexpr std::size_t kWeaponSlots = 10;

struct TurnStarbase {
    std::int16_t id = 0;  // its planet's
    std::int16_t defense = 0;
    std::int16_t damage = 0;
    // Each 1..10: a level outside that is taken as 1 (and named in the turn's notes), by the
    // builder and the defence calculator alike.
    std::int16_t engine_tech = 1;
    std::int16_t hull_tech = 1;
    std::int16_t beam_tech = 1;
    std::int16_t torpedo_tech = 1;
    std::int16_t fighters = 0;
    // Parts built and waiting at the base, by slot (engines by engine, hulls by the player's
    // hull slot, weapons by beam or torpedo system). All zero when the file holds a negative
    // count (named in the notes).
    std::array<std::int16_t, kEngineSlots> engines{};
    std::array<std::int16_t, kHullSlots> hulls{};
    std::array<std::int16_t, kWeaponSlots> beams{};
    std::array<std::int16_t, kWeaponSlots> launchers{};
    std::array<std::int16_t, kWeaponSlots> torpedoes{};
};

enum class TurnSource { unpacked, result_file };

struct PlayerTurn {
    int player = 0;
    int turn = 0;
    // When the host ran the turn, YYYYMMDDHHMMSS from its time stamp; empty when that is damaged.
    std::string host_run;
    TurnSource source = TurnSource::unpacked;
    std::vector<TurnPlanet> planets;       // id order
    std::vector<TurnStarbase> starbases;   // id order
    std::vector<TurnShip> ships;           // id order
    // What the user should know about the data, one short line each, for the start-up note.
    std::vector<std::string> notes;
    std::vector<std::filesystem::path> files_read;

    const TurnPlanet* planet(int id) const;
    const TurnStarbase* starbase(int id) const;
    const TurnShip* ship(int id) const;
};

// Leaves out of turn, each with a note, the ships whose hull, engine or weapons list does not
// hold: their mass and fuel cannot be worked out.
void leave_out_ships_unknown_to(const ShipList& list, PlayerTurn& turn);

// How the program names a planet: its id, right-aligned in id_width columns for a list, then
// its name when the map gives one ("133 Virgo Pegasi", "  9 Fussbar" in a list, "9 Fussbar").
std::string planet_label(int id, std::string_view name, std::size_t id_width = 0);
inline constexpr std::size_t kListIdWidth = 3;

// --player names a player whose turn the directory does not hold: the command line is wrong.
struct NoTurnOfPlayer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every name of a turn file of any player, in lower case (gen7.dat, player11.rst...): a file of
// that name, in any letter case, would be taken for a turn.
std::vector<std::string> turn_file_names();

// Every name of a file a host run or a game client leaves for a player in the game directory,
// in lower case: turn_file_names() and those not read here (contacts, combat, messages,
// scores, the outgoing turn playerN.trn, the control files). A report under one of them would
// destroy the player's data or be taken for it.
std::vector<std::string> turn_data_names();

// The turn of player (or of the one player dir holds turns of: a genN.dat or pdataN.dat, or a
// playerN.rst, in any letter case), nothing when it holds none and
// no player is asked for. When both forms are there the higher turn wins, the unpacked files at
// the same turn (choose_turn_form): a stale form is passed over, damaged or not, and named in
// the notes. Throws GameFileError naming the file and the fault for the form read when it cannot
// be used, or when dir holds turns of several players and none is asked for; NoTurnOfPlayer when
// the player asked for has none. map, when given, names the planets; host, when given, holds a
// starbase's defense and fighters to its limits (HOST's 200 and 60 without).
std::optional<PlayerTurn> read_player_turn(const std::filesystem::path& dir,
                                           std::optional<int> player, const StarMap* map,
                                           const HostConfiguration* host = nullptr);

}  // namespace kelvaro::game
