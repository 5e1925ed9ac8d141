#include "game/ship_list_files.hpp"

#include <cstdint>
#include <string>

#include "game/game_files.hpp"

namespace kelvaro::game {

namespace fs = std::filesystem;

namespace {

// The last field decoded, the MC cost at offset 58, ends exactly at byte 60, so one whole record
// covers the reads made for a hull.
constexpr std::size_t kHullRecordSize = 60;
constexpr std::size_t kFewestHulls = 10;
// Hull numbers are 16-bit; records past the last number a race can name are never read.
constexpr std::size_t kMostHulls = 32767;
// Decoding uses just the first 30 bytes of an engine record, but the stride must stay 66 or the
// engines after the first would be read from the wrong place.
constexpr std::size_t kEngineRecordSize = 66;
constexpr std::size_t kEngineCount = 9;
constexpr std::size_t kBeamRecordSize = 36;
constexpr std::size_t kTorpedoRecordSize = 38;
constexpr std::size_t kWeaponCount = 10;
// 11 races of 20 slots, two bytes each: 440 bytes.
constexpr std::size_t kTrueHullSize = kPlayerCount * kRaceSlots * 2;
constexpr std::size_t kLongNameSize = 30;
// The 11 names of 30 bytes fill only the first 330 bytes, yet a file shorter than 682 is refused.
constexpr std::size_t kRaceNameFileSize = 682;
constexpr int kHighestTech = 10;

// One file of the list: its path and bytes, and the faults found in it, each naming it.
struct ListFile {
    fs::path path;
    std::vector<std::uint8_t> bytes;

    // Does no bounds check: the caller must first have called need_bytes or counted whole records.
    const std::uint8_t* at(std::size_t offset) const { return bytes.data() + offset; }
    std::int16_t number(std::size_t offset) const { return read_le16(at(offset)); }

    [[noreturn]] void fault(const std::string& what) const {
        throw GameFileError(quoted(path) + ": " + what);
    }

    // A lower bound only: extra bytes are no fault.
    void need_bytes(std::size_t size, const std::string& what) const {
        if (bytes.size() < size) {
            fault("holds " + std::to_string(bytes.size()) + " bytes, not the " +
                  std::to_string(size) + " of " + what);
        }
    }

    // A cost or a count: the game has none below zero, and a value meant as 40000 reads as one.
    std::int16_t not_negative(std::size_t offset, const std::string& what) const {
        // 40000 does not fit in a signed 16-bit number and comes out as 40000 - 65536 = -25536, so
        // the sign test catches it.
        const std::int16_t value = number(offset);
        if (value < 0) fault(what + " is negative (" + std::to_string(value) + ")");
        return value;
    }
};

// The path is recorded once the read has succeeded and before decoding, so a file that turns out
// faulty is still listed.
ListFile read_list_file(const fs::path& path, std::size_t limit,
                        std::vector<fs::path>& files_read) {
    ListFile file{path, read_game_file(path, limit)};
    files_read.push_back(path);
    return file;
}

std::string named(std::string text, const std::string& stand_in) {
    return text.empty() ? stand_in : text;
}

// The number of hulls follows from the file's size: 630 bytes give 10 records, with the last 30
// bytes ignored. Hull n lands at index n - 1, the numbering that the race slots refer to, so no
// record may be skipped here.
std::vector<HullRecord> decode_hulls(const ListFile& file) {
    const std::size_t count = file.bytes.size() / kHullRecordSize;  // a partial record is no hull
    if (count < kFewestHulls) {
        file.fault("holds " + std::to_string(count) + (count == 1 ? " hull record" : " hull records") +
                   "; a ship list has at least " + std::to_string(kFewestHulls));
    }
    std::vector<HullRecord> hulls(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i * kHullRecordSize;
        const std::string hull = "hull " + std::to_string(i + 1);
        // Adds the record's start to the offset and the hull's number to the message, as in "hull
        // 7's MC cost is negative (-5)".
        const auto cost = [&](std::size_t offset, const char* what) {
            return file.not_negative(at + offset, hull + "'s " + what);
        };
        HullRecord& h = hulls[i];
        h.name = named(field_text(file.at(at), 30), "Hull " + std::to_string(i + 1));
        h.tritanium = cost(34, "Tritanium cost");
        h.duranium = cost(36, "Duranium cost");
        h.molybdenum = cost(38, "Molybdenum cost");
        // Fuel, crew, mass, tech and cargo are taken as stored; the sign test applies to costs and
        // part counts.
        h.fuel = file.number(at + 40);
        h.crew = file.number(at + 42);
        h.engines = cost(44, "engine count");
        h.mass = file.number(at + 46);
        h.tech = file.number(at + 48);
        h.cargo = file.number(at + 50);
        h.bays = cost(52, "fighter bay count");
        h.tubes = cost(54, "torpedo tube count");
        h.beams = cost(56, "beam count");
        h.mc = cost(58, "MC cost");
    }
    return hulls;
}

// The name, the four costs from offset 20 and the tech level of each record.
template <typename Record>
std::vector<Record> decode_components(const ListFile& file, std::size_t record_size,
                                      std::size_t count, std::size_t tech_offset,
                                      std::size_t cost_offset, const std::string& kind) {
    // This one check covers the reads below as long as the offsets passed in lie within a record.
    // Nine engines of 66 bytes need 594.
    file.need_bytes(record_size * count, std::to_string(count) + " " + kind + " records");
    std::vector<Record> records(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i * record_size;
        const std::string which = kind + " " + std::to_string(i + 1);
        const auto cost = [&](std::size_t offset, const char* what) {
            return file.not_negative(at + offset, which + "'s " + what);
        };
        Record& r = records[i];
        r.name = named(field_text(file.at(at), 20), which);
        // Records are not skipped, even unnamed ones, so the slot always equals the record's place
        // in the table.
        r.slot = static_cast<int>(i) + 1;
        r.tech = file.number(at + tech_offset);
        r.mc = cost(cost_offset, "MC cost");
        r.tritanium = cost(cost_offset + 2, "Tritanium cost");
        r.duranium = cost(cost_offset + 4, "Duranium cost");
        r.molybdenum = cost(cost_offset + 6, "Molybdenum cost");
    }
    return records;
}

// The engines' fuel figures, nine 32-bit numbers from offset 30.
void decode_fuel_use(const ListFile& file, std::vector<Component>& engines) {
    for (std::size_t i = 0; i < engines.size(); ++i) {
        for (std::size_t w = 0; w < engines[i].fuel_use.size(); ++w) {
            const std::int32_t fuel = read_le32(file.at(i * kEngineRecordSize + 30 + 4 * w));
            if (fuel < 0) {
                file.fault("engine " + std::to_string(i + 1) + "'s fuel use at warp " +
                           std::to_string(w + 1) + " is negative (" + std::to_string(fuel) + ")");
            }
            engines[i].fuel_use[w] = fuel;
        }
    }
}

// A beam's or a launcher's mass: a ship's mass, and so its fuel, counts it.
template <typename Record>
void decode_masses(const ListFile& file, std::size_t record_size, std::size_t offset,
                   const std::string& kind, std::vector<Record>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].mass = file.not_negative(i * record_size + offset,
                                            kind + " " + std::to_string(i + 1) + "'s mass");
    }
}

// Needs list.hulls filled already, since each slot copies its hull's name from there.
void decode_race_hulls(const ListFile& file, std::size_t hull_count, ShipList& list) {
    file.need_bytes(kTrueHullSize, "11 races' hull slots");
    for (int p = 0; p < kPlayerCount; ++p) {
        Race& race = list.races[static_cast<std::size_t>(p)];
        for (int s = 0; s < kRaceSlots; ++s) {
            // Slots lie race after race: race 2, slot 3 has p = 1 and s = 2, so it is entry 22, at
            // byte 44.
            const std::int16_t hull = file.number(static_cast<std::size_t>(p * kRaceSlots + s) * 2);
            // Zero marks an unused slot. It is dropped, but later hulls keep their own slot
            // number: with slots 1 and 4 filled the list has two entries, numbered 1 and 4.
            if (hull == 0) continue;
            // The sign is tested before the cast, which would turn a negative number into a huge
            // one. Past this check list.hull cannot throw.
            if (hull < 0 || static_cast<std::size_t>(hull) > hull_count) {
                file.fault("race " + std::to_string(p + 1) + ", slot " + std::to_string(s + 1) +
                           " names hull " + std::to_string(hull) + ", but there are " +
                           std::to_string(hull_count) + " hulls");
            }
            race.hulls.push_back(RaceHull{s + 1, hull, list.hull(hull).name});
        }
    }
}

// A race menu with no race in it, or tech menus where no level gives anything, could never
// be left.
void check_usable(const ListFile& slots, const std::vector<ListFile>& parts, const ShipList& list) {
    // One race with one hull is enough; other races may have empty lists.
    bool any_hull = false;
    for (const Race& race : list.races) any_hull = any_hull || !race.hulls.empty();
    if (!any_hull) slots.fault("no race builds any hull");
    // A single part at level 10 or below makes a table usable; parts above that are left in it and
    // do not count here.
    const auto within_tech_menu = [](const auto& table) {
        for (const auto& part : table) {
            if (part.tech <= kHighestTech) return true;
        }
        return false;
    };
    // The indexes into parts follow the order in which read_ship_list reads them: engines, beams,
    // torpedoes.
    if (!within_tech_menu(list.engines)) parts[0].fault("no engine has a tech level of 10 or below");
    if (!within_tech_menu(list.beams)) parts[1].fault("no beam has a tech level of 10 or below");
    if (!within_tech_menu(list.torpedoes)) {
        parts[2].fault("no torpedo system has a tech level of 10 or below");
    }
}

void decode_race_names(const ListFile& file, ShipList& list) {
    file.need_bytes(kRaceNameFileSize, "11 races' names");
    for (std::size_t p = 0; p < kPlayerCount; ++p) {
        // Player 3's name starts at byte 60; if it is blank, the race is called "Player 3".
        list.races[p].name = named(field_text(file.at(p * kLongNameSize), kLongNameSize),
                                   "Player " + std::to_string(p + 1));
    }
}

}  // namespace

std::optional<ShipList> read_ship_list(const fs::path& dir, std::vector<fs::path>& files_read) {
    // The list's files, then the race names.
    std::vector<std::string_view> names(kShipListFiles.begin(), kShipListFiles.end());
    names.push_back(kRaceNameFile);
    const std::vector<std::optional<fs::path>> paths = find_ignoring_case(dir, names);
    bool any = false;
    for (std::size_t i = 0; i < kShipListFiles.size(); ++i) any = any || paths[i].has_value();
    if (!any) return std::nullopt;
    for (std::size_t i = 0; i < kShipListFiles.size(); ++i) {
        if (!paths[i]) {
            throw GameFileError(quoted(dir) + " holds part of a ship list: " +
                                std::string(kShipListFiles[i]) + " is missing");
        }
    }

    ShipList list;
    list.hulls = decode_hulls(read_list_file(*paths[0], kMostHulls * kHullRecordSize, files_read));
    const std::vector<ListFile> parts = {
        read_list_file(*paths[1], kEngineCount * kEngineRecordSize, files_read),
        read_list_file(*paths[2], kWeaponCount * kBeamRecordSize, files_read),
        read_list_file(*paths[3], kWeaponCount * kTorpedoRecordSize, files_read),
    };
    list.engines = decode_components<Component>(parts[0], kEngineRecordSize, kEngineCount, 28, 20,
                                                "engine");
    list.beams =
        decode_components<Component>(parts[1], kBeamRecordSize, kWeaponCount, 30, 20, "beam");
    decode_fuel_use(parts[0], list.engines);
    // A torpedo system's record gives the torpedo's price before the launcher's four costs.
    list.torpedoes = decode_components<TorpedoSystem>(parts[2], kTorpedoRecordSize, kWeaponCount,
                                                      32, 22, "torpedo system");
    for (std::size_t i = 0; i < kWeaponCount; ++i) {
        list.torpedoes[i].torpedo_mc = parts[2].not_negative(
            i * kTorpedoRecordSize + 20,
            "torpedo system " + std::to_string(i + 1) + "'s torpedo MC cost");
    }

    decode_masses(parts[1], kBeamRecordSize, 28, "beam", list.beams);
    decode_masses(parts[2], kTorpedoRecordSize, 30, "torpedo system", list.torpedoes);

    const ListFile slots = read_list_file(*paths[4], kTrueHullSize, files_read);
    decode_race_hulls(slots, list.hulls.size(), list);
    check_usable(slots, parts, list);
    if (const auto& race_names = paths.back()) {
        decode_race_names(read_list_file(*race_names, kRaceNameFileSize, files_read), list);
    }
    return list;
}

}  // namespace kelvaro::game
