#include "game/turn_records.hpp"

#include <algorithm>

#include "game/game_files.hpp"
#include "game/turn_limits.hpp"

namespace kelvaro::game::turn_detail {

namespace {

std::string number(long value) { return std::to_string(value); }

template <std::size_t N>
std::array<std::int16_t, N> le16_array(const std::uint8_t* bytes) {
    std::array<std::int16_t, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = read_le16(bytes + 2 * i);
    return values;
}

template <std::size_t N>
std::array<std::int32_t, N> le32_array(const std::uint8_t* bytes) {
    std::array<std::int32_t, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = read_le32(bytes + 4 * i);
    return values;
}

TurnPlanet decode_planet(const std::uint8_t* r, const StarMap* map) {
    TurnPlanet p;
    p.id = read_le16(r + 2);
    p.friendly_code = field_text(r + 4, 3);
    p.mines = read_le16(r + 7);
    p.factories = read_le16(r + 9);
    p.defense_posts = read_le16(r + 11);
    p.mined = le32_array<4>(r + 13);
    p.colonist_clans = read_le32(r + 29);
    p.supplies = read_le32(r + 33);
    p.money = read_le32(r + 37);
    p.ground = le32_array<4>(r + 41);
    p.density = le16_array<4>(r + 57);
    p.colonist_tax = read_le16(r + 65);
    p.native_tax = read_le16(r + 67);
    p.colonist_happiness = read_le16(r + 69);
    p.native_happiness = read_le16(r + 71);
    p.native_government = read_le16(r + 73);
    p.native_clans = read_le32(r + 75);
    p.native_race = read_le16(r + 79);
    p.temperature = static_cast<std::int16_t>(100 - read_le16(r + 81));
    p.base_ordered = read_le16(r + 83) == 1;
    if (map != nullptr && static_cast<std::size_t>(p.id) <= map->size()) {
        // As the map gives it, as for the distance calculator's planets.
        p.name = name_text((*map)[static_cast<std::size_t>(p.id - 1)]);
    }
    return p;
}

// A base with a tech level outside 1..10 or a negative part count is named and set right, so
// that whatever builds at it never meets a level or a store the game cannot have.
TurnStarbase decode_starbase(const std::uint8_t* r, const std::string& file_name,
                             std::vector<std::string>& notes) {
    TurnStarbase b;
    b.id = read_le16(r);
    b.defense = read_le16(r + 4);
    b.damage = read_le16(r + 6);
    std::array<std::int16_t, 4> tech = le16_array<4>(r + 8);
    const std::string which = file_name + ": starbase " + number(b.id);
    for (std::size_t i = 0; i < tech.size(); ++i) {
        if (!check_value("starbase " + number(b.id), turn_limits::kTechLevels[i], tech[i], notes)) {
            tech[i] = 1;
        }
    }
    b.engine_tech = tech[0];
    b.hull_tech = tech[1];
    b.beam_tech = tech[2];
    b.torpedo_tech = tech[3];
    b.engines = le16_array<kEngineSlots>(r + 16);
    b.hulls = le16_array<kHullSlots>(r + 34);
    b.beams = le16_array<kWeaponSlots>(r + 74);
    b.launchers = le16_array<kWeaponSlots>(r + 94);
    b.torpedoes = le16_array<kWeaponSlots>(r + 114);
    const auto negative = [](const auto& counts) {
        return std::any_of(counts.begin(), counts.end(), [](int n) { return n < 0; });
    };
    if (negative(b.engines) || negative(b.hulls) || negative(b.beams) || negative(b.launchers) ||
        negative(b.torpedoes)) {
        notes.push_back(which + " has negative parts in store, taken as none");
        b.engines = {};
        b.hulls = {};
        b.beams = {};
        b.launchers = {};
        b.torpedoes = {};
    }
    b.fighters = read_le16(r + 134);
    return b;
}

// Every value a calculator, the builder or a report line takes from a planet.
void note_planet_values(const TurnPlanet& p, std::vector<std::string>& notes) {
    using namespace turn_limits;
    const std::string which = "planet " + number(p.id);
    if (p.has_natives()) {
        check_value(which, kNativeTax, p.native_tax, notes);
        check_value(which, kColonistOwnTax, p.colonist_tax, notes);
        check_value(which, kNativeClans, p.native_clans, notes);
        check_value(which, kNativeGovernment, p.native_government, notes);
        check_value(which, kNativeRace, p.native_race, notes);
        check_value(which, kNativeHappiness, p.native_happiness, notes);
    } else {
        check_value(which, kColonistTax, p.colonist_tax, notes);
        if (p.native_race != 0) check_value(which, kNegativeNatives, p.native_clans, notes);
    }
    check_value(which, kColonistClans, p.colonist_clans, notes);
    check_value(which, kDefensePosts, p.defense_posts, notes);
    check_value(which, kMoney, p.money, notes);
    check_value(which, kSupplies, p.supplies, notes);
    check_value(which, kTritaniumHeld, p.mined[game::kTritanium], notes);
    check_value(which, kDuraniumHeld, p.mined[game::kDuranium], notes);
    check_value(which, kMolybdenumHeld, p.mined[game::kMolybdenum], notes);
    check_value(which, kMines, p.mines, notes);
    check_value(which, kFactories, p.factories, notes);
    check_value(which, kTemperature, p.temperature, notes);
    check_value(which, kColonistHappiness, p.colonist_happiness, notes);
}

// Held to the most the player's host lets a starbase have.
void note_starbase_values(const TurnStarbase& b, const HostConfiguration& host, int player,
                          std::vector<std::string>& notes) {
    const std::string which = "starbase " + number(b.id);
    ValueCheck defense = turn_limits::kStarbaseDefense;
    ValueCheck fighters = turn_limits::kStarbaseFighters;
    defense.range.high = host.maximum_defense_on_base.of(player);
    fighters.range.high = host.maximum_fighters_on_base.of(player);
    check_value(which, defense, b.defense, notes);
    check_value(which, fighters, b.fighters, notes);
}

bool is_digit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// MM-DD-YYYYHH:MM:SS
bool well_formed_time_stamp(std::span<const std::uint8_t> stamp) {
    // A '0' in the form stands for any digit; other characters must match exactly. The shape alone
    // is tested, not whether the month or hour exists. The stamp must have at least these 18
    // bytes.
    constexpr std::string_view kForm = "00-00-000000:00:00";
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        if (kForm[i] == '0' ? !is_digit(stamp[i]) : stamp[i] != kForm[i]) return false;
    }
    return true;
}

}  // namespace

bool belongs(int id, int owner, int player, int highest_id, bool lost_quietly,
             const std::string& what, std::vector<std::string>& notes) {
    if (owner == 0 && lost_quietly) return false;
    if (id < 1 || id > highest_id) {
        notes.push_back(what + " " + number(id) + " has no valid number, left out");
        return false;
    }
    if (owner != player) {
        notes.push_back(what + " " + number(id) + " is player " + number(owner) +
                        "'s, left out");
        return false;
    }
    return true;
}

void check_count(int count, int most, std::string_view kind, const std::filesystem::path& file) {
    if (count < 0 || count > most) {
        throw GameFileError(quoted(file) + ": a count of " + number(count) + " " + std::string(kind) +
                            " is not 0 to " + number(most));
    }
}

// Unsigned, so a sum past 32 bits wraps around.
std::uint32_t byte_sum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    return sum;
}

// The stamp at the start and the player at 106 are in the same place in both forms; the caller
// gives the other offsets. They are not checked here, so bytes must reach past each of them.
GenFields decode_gen(std::span<const std::uint8_t> bytes, std::size_t checksums_at,
                     std::size_t turn_at, std::size_t stamp_check_at) {
    GenFields gen;
    gen.player = read_le16(bytes.data() + 106);
    gen.turn = read_le16(bytes.data() + turn_at);
    const auto stamp = bytes.first(kTimeStampSize);
    gen.time_stamp_well_formed = well_formed_time_stamp(stamp);
    // Both sides are compared as unsigned 16-bit values. Nothing is lost by that: 18 bytes add up
    // to at most 18 * 255 = 4590.
    gen.time_stamp_check_matches =
        static_cast<std::uint16_t>(read_le16(bytes.data() + stamp_check_at)) ==
        static_cast<std::uint16_t>(byte_sum(stamp));
    if (gen.time_stamp_well_formed && gen.time_stamp_check_matches) {
        // MM-DD-YYYYHH:MM:SS
        const std::string text(stamp.begin(), stamp.end());
        // Year from 6, month from 0, day from 3, then hour, minute and second from 10, 13 and 16.
        // With the largest unit first and fixed widths, comparing the strings compares the times.
        gen.host_run = text.substr(6, 4) + text.substr(0, 2) + text.substr(3, 2) + text.substr(10, 2) +
                       text.substr(13, 2) + text.substr(16, 2);
    }
    for (std::size_t i = 0; i < gen.checksums.size(); ++i) {
        gen.checksums[i] = static_cast<std::uint32_t>(read_le32(bytes.data() + checksums_at + 4 * i));
    }
    return gen;
}

// Leaves turn untouched when it throws. A damaged stamp is only noted, and host_run is then empty.
void check_gen(const GenFields& gen, int player, const std::filesystem::path& file, PlayerTurn& turn) {
    if (gen.player != player) {
        throw GameFileError(quoted(file) + ": holds the turn of player " + number(gen.player) +
                            ", not of player " + number(player));
    }
    if (gen.turn <= 0) throw GameFileError(quoted(file) + ": turn " + number(gen.turn) + " is no turn");
    if (!gen.time_stamp_well_formed || !gen.time_stamp_check_matches) {
        turn.notes.push_back(note_name(file) + ": the host's time stamp is damaged");
    }
    // The take functions compare each record's owner with this, so it must be set before they run.
    turn.player = player;
    turn.turn = gen.turn;
    turn.host_run = gen.host_run;
}

void take_planets(std::span<const std::uint8_t> records, int count, const std::string& file_name,
                  const StarMap* map, PlayerTurn& turn) {
    const std::string what = file_name + ": planet";
    // Room for all at once: a vector grown record by record leaves its smaller copies behind.
    turn.planets.reserve(turn.planets.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* r = records.data() + static_cast<std::size_t>(i) * kPlanetRecordSize;
        if (!belongs(read_le16(r + 2), read_le16(r), turn.player, kHighestPlanetId, true, what,
                     turn.notes)) {
            continue;
        }
        keep_last(turn.planets, decode_planet(r, map), what, turn.notes);
    }
}

void take_starbases(std::span<const std::uint8_t> records, int count,
                    const std::string& file_name, PlayerTurn& turn) {
    const std::string what = file_name + ": starbase";
    turn.starbases.reserve(turn.starbases.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* r = records.data() + static_cast<std::size_t>(i) * kStarbaseRecordSize;
        if (!belongs(read_le16(r), read_le16(r + 2), turn.player, kHighestPlanetId, false, what,
                     turn.notes)) {
            continue;
        }
        keep_last(turn.starbases, decode_starbase(r, file_name, turn.notes), what, turn.notes);
    }
}

void finish_turn(PlayerTurn& turn, const HostConfiguration& host) {
    const auto by_id = [](const auto& a, const auto& b) { return a.id < b.id; };
    std::sort(turn.planets.begin(), turn.planets.end(), by_id);
    std::sort(turn.starbases.begin(), turn.starbases.end(), by_id);
    std::sort(turn.ships.begin(), turn.ships.end(), by_id);
    for (const TurnPlanet& p : turn.planets) note_planet_values(p, turn.notes);
    for (const TurnStarbase& b : turn.starbases) {
        if (turn.planet(b.id) == nullptr) {
            turn.notes.push_back("starbase " + number(b.id) + " has no planet of player " +
                                 number(turn.player));
        }
        note_starbase_values(b, host, turn.player, turn.notes);
    }
    for (TurnShip& s : turn.ships) {
        if (!check_value("ship " + number(s.id), turn_limits::kShipWarp, s.warp, turn.notes)) s.warp = 0;
    }
}

std::string note_name(const std::filesystem::path& path) { return path.filename().string(); }

}  // namespace kelvaro::game::turn_detail
