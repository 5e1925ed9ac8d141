#include "game/player_turn.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/game_directory.hpp"
#include "game/game_files.hpp"
#include "game/ship_list_files.hpp"
#include "support/ordinary_user.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::game {
namespace {

namespace fs = std::filesystem;
using testing::kPlanetRecord;
using testing::kShipRecord;
using testing::kStarbaseRecord;
using testing::le16_at;
using testing::le32_at;
using testing::patch_le16;
using testing::patch_le32;
using testing::record_at;

// What the calculators and the builder take from a planet and a base, as a row to compare.
using PlanetRow = std::vector<long>;
using StarbaseRow = std::vector<long>;

// The order of these values is shared with planet_rows, which lists the same seventeen fields by
// byte offset. Rows compare by position, so a field added or moved here has to be added or moved
// there too.
PlanetRow row_of(const TurnPlanet& p) {
    return {p.id,           p.defense_posts, p.colonist_clans, p.native_clans, p.native_race,
            p.native_government, p.colonist_tax, p.native_tax, p.money, p.supplies,
            p.mined[kNeutronium], p.mined[kTritanium], p.mined[kDuranium], p.mined[kMolybdenum],
            p.mines, p.factories, p.base_ordered};
}

// Seven single values come first and the part stores after them, in the order the stores lie in a
// record: engines from offset 16, hulls from 34, then beams, launchers and torpedoes up to 134.
// starbase_rows relies on that order to read all of them in one loop.
StarbaseRow row_of(const TurnStarbase& b) {
    StarbaseRow row = {b.id, b.defense, b.engine_tech, b.hull_tech, b.beam_tech, b.torpedo_tech,
                       b.fighters};
    for (auto n : b.engines) row.push_back(n);
    for (auto n : b.hulls) row.push_back(n);
    for (auto n : b.beams) row.push_back(n);
    for (auto n : b.launchers) row.push_back(n);
    for (auto n : b.torpedoes) row.push_back(n);
    return row;
}

// The same rows straight from the records' bytes at the offsets the file format gives, the
// player's own planets (owner 7) only.
std::vector<PlanetRow> planet_rows(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::vector<PlanetRow> rows;
    // The word at the start is the record count. The caller passes 0 for pdata7.dat and the
    // section's offset for a result file, so one function serves both forms.
    for (int i = 0; i < le16_at(bytes, at); ++i) {
        const std::size_t r = at + record_at(kPlanetRecord, i);
        // The reader leaves out planets of other owners, so the expected rows must leave them out
        // as well. The owner is the word at offset 0 of a record, the planet's number the one at
        // offset 2.
        if (le16_at(bytes, r) != 7) continue;
        // w reads a 16-bit field and l a 32-bit one, both by offset within the record and both
        // widened to long to match row_of. The wrong one would take in bytes of the neighbouring
        // field or lose the upper half of a large value, such as the 72133 native clans of planet
        // 133.
        const auto w = [&](std::size_t o) -> long { return le16_at(bytes, r + o); };
        const auto l = [&](std::size_t o) -> long { return le32_at(bytes, r + o); };
        rows.push_back({w(2), w(11), l(29), l(75), w(79), w(73), w(65), w(67), l(37), l(33), l(13),
                        l(17), l(21), l(25), w(7), w(9), w(83)});
    }
    return rows;
}

// Unlike planet_rows this applies no owner filter: each base the count covers becomes a row, so
// the samples compared must hold bases of player 7 only.
std::vector<StarbaseRow> starbase_rows(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::vector<StarbaseRow> rows;
    for (int i = 0; i < le16_at(bytes, at); ++i) {
        const std::size_t r = at + record_at(kStarbaseRecord, i);
        StarbaseRow row;
        // Number, defense, the four tech levels and the fighters. The fighters sit at 134, behind
        // the part stores, yet go seventh in the row because row_of puts them there.
        for (const std::size_t o : std::initializer_list<std::size_t>{0, 4, 8, 10, 12, 14, 134}) {
            row.push_back(le16_at(bytes, r + o));
        }
        // The 59 words from 16 up to 134 are the part stores laid end to end, nine engines and
        // twenty hulls first. A store of the wrong size in TurnStarbase would shift or shorten its
        // row and fail the comparison.
        for (std::size_t o = 16; o < 134; o += 2) row.push_back(le16_at(bytes, r + o));
        rows.push_back(row);
    }
    return rows;
}

// What the movement and the ship lists take from a ship.
using ShipRow = std::vector<long>;

ShipRow row_of(const TurnShip& s) {
    return {s.id,        s.owner,     s.x,         s.y,          s.waypoint_dx, s.waypoint_dy,
            s.warp,      s.engine,    s.hull,      s.fuel,       s.tritanium,   s.duranium,
            s.molybdenum, s.supplies, s.colonist_clans, s.ammo,  s.beam_type,   s.beams,
            s.torpedo_type, s.launchers, s.mission, s.tow_target, s.damage};
}

std::vector<ShipRow> ship_rows(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::vector<ShipRow> rows;
    for (int i = 0; i < le16_at(bytes, at); ++i) {
        const std::size_t r = at + record_at(kShipRecord, i);
        ShipRow row;
        for (const std::size_t o : std::initializer_list<std::size_t>{
                 0, 2, 13, 15, 9, 11, 7, 17, 19, 65, 67, 69, 71, 73, 43, 29, 21, 23, 27, 31, 33, 37, 39}) {
            row.push_back(le16_at(bytes, r + o));
        }
        rows.push_back(row);
    }
    return rows;
}

// Picks the planet or the starbase row_of by the record type and keeps the records' order, so a
// comparison also fails when the right records come back in another order.
template <typename Record>
std::vector<std::vector<long>> rows_of(const std::vector<Record>& records) {
    std::vector<std::vector<long>> rows;
    for (const Record& r : records) rows.push_back(row_of(r));
    return rows;
}

class PlayerTurnTest : public ::testing::Test {
protected:
    void SetUp() override { testing::copy_unpacked_turn(game.path()); }

    // With no player given, the reader has to find out whose turn lies there. An empty result
    // becomes an exception, so a test that expects a turn stops with a clear error instead of
    // reading through an empty optional.
    PlayerTurn read(std::optional<int> player = std::nullopt) const {
        auto turn = read_player_turn(game.path(), player, nullptr);
        if (!turn) throw std::runtime_error("no turn read");
        return *turn;
    }
    // Gives the whole text of the refusal, or an empty string when the read goes through, so
    // comparing it with an expected message also fails for a turn that was accepted. Only
    // GameFileError is caught; another exception type leaves the function and fails the test.
    std::string refusal() const {
        try {
            read_player_turn(game.path(), std::nullopt, nullptr);
        } catch (const GameFileError& e) {
            return e.what();
        }
        return "";
    }
    fs::path at(std::string_view name) const { return game / name; }
    // Refusals name a file by its full path in single quotes, whereas the notes further down carry
    // the bare file name.
    std::string in_game(std::string_view name) const { return "'" + at(name).string() + "'"; }
    // Takes away the unpacked set so that a result file is the only form left; with the set still
    // there the reader would prefer it for the same turn. A name already gone is no error, since
    // fs::remove then just returns false.
    void remove_unpacked() const {
        for (const char* name : {"gen7.dat", "pdata7.dat", "pdata7.dis", "bdata7.dat", "bdata7.dis"}) {
            fs::remove(at(name));
        }
    }

    testing::TempDir game;
};

TEST_F(PlayerTurnTest, EveryFormGivesTheRecordsOfItsBytes) {
    const PlayerTurn unpacked = read();
    const auto pdata = testing::file_bytes(at("pdata7.dat"));
    const auto bdata = testing::file_bytes(at("bdata7.dat"));
    EXPECT_EQ(unpacked.player, 7);
    EXPECT_EQ(unpacked.turn, 61);
    EXPECT_EQ(unpacked.source, TurnSource::unpacked);
    EXPECT_EQ(rows_of(unpacked.planets), planet_rows(pdata, 0));
    EXPECT_EQ(rows_of(unpacked.starbases), starbase_rows(bdata, 0));
    EXPECT_EQ(rows_of(unpacked.ships), ship_rows(testing::file_bytes(at("ship7.dat")), 0));
    EXPECT_TRUE(unpacked.notes.empty()) << unpacked.notes.front();

    for (const char* sample : {"player7-turn61.rst", "player7-turn2.rst"}) {
        testing::TempDir dir;
        testing::copy_result_file(dir.path(), sample);
        const PlayerTurn result = *read_player_turn(dir.path(), std::nullopt, nullptr);
        const auto bytes = testing::file_bytes(dir / "player7.rst");
        EXPECT_EQ(result.source, TurnSource::result_file);
        EXPECT_EQ(rows_of(result.planets),
                  planet_rows(bytes, testing::result_section(dir / "player7.rst", 2))) << sample;
        EXPECT_EQ(rows_of(result.starbases),
                  starbase_rows(bytes, testing::result_section(dir / "player7.rst", 3))) << sample;
        EXPECT_EQ(rows_of(result.ships),
                  ship_rows(bytes, testing::result_section(dir / "player7.rst", 0))) << sample;
        EXPECT_TRUE(result.notes.empty()) << sample << ": " << result.notes.front();
    }
    testing::TempDir dir;
    testing::copy_result_file(dir.path(), "player7-turn61.rst");
    const PlayerTurn result = *read_player_turn(dir.path(), std::nullopt, nullptr);
    EXPECT_EQ(rows_of(result.planets), rows_of(unpacked.planets));
    EXPECT_EQ(rows_of(result.ships), rows_of(unpacked.ships));
    EXPECT_EQ(unpacked.ships.size(), 37U);
    EXPECT_EQ(unpacked.ship(104)->name, "C.C.S.S. Atlantis");
    EXPECT_EQ(unpacked.ship(104)->friendly_code, result.ship(104)->friendly_code);
    EXPECT_EQ(unpacked.ship(103), nullptr);
    EXPECT_EQ(result.turn, 61);
}

TEST_F(PlayerTurnTest, PlanetAndBaseAsTheHostReportsThem) {
    testing::copy_standard_game(game.path());
    const GameDirectory directory = load_game_directory(game.path());
    ASSERT_TRUE(directory.turn);
    const PlayerTurn& turn = *directory.turn;
    // The file counts 36 planets, as the message of the "records cut off" row in the next test
    // shows; without planet 271 there are 35.
    EXPECT_EQ(turn.planets.size(), 35u);  // planet 271 was lost this turn
    EXPECT_EQ(turn.planet(271), nullptr);
    const TurnPlanet& virgo = *turn.planet(133);
    EXPECT_EQ(virgo.name, "Virgo Pegasi");
    EXPECT_EQ((std::array{virgo.colonist_clans, virgo.native_clans}), (std::array{383, 72133}));
    EXPECT_EQ((std::array<int, 5>{virgo.native_race, virgo.native_government, virgo.native_tax,
                                  virgo.colonist_tax, virgo.defense_posts}),
              (std::array<int, 5>{8, 5, 5, 0, 68}));
    EXPECT_TRUE(virgo.has_natives());
    const TurnStarbase& base = *turn.starbase(133);
    EXPECT_EQ((std::array<int, 6>{base.engine_tech, base.hull_tech, base.beam_tech,
                                  base.torpedo_tech, base.defense, base.fighters}),
              (std::array<int, 6>{10, 6, 5, 5, 20, 0}));
    // Stores are indexed from 0: this is the fifth hull slot, at offset 34 + 2 * 4 = 42 of the
    // record. The next line looks at the last of the nine engine slots, at 16 + 2 * 8 = 32.
    EXPECT_EQ(base.hulls[4], 1);
    EXPECT_EQ(turn.starbase(336)->engines, (std::array<std::int16_t, 9>{0, 0, 0, 0, 0, 0, 0, 0, 2}));
    // The turn's files are among those the game directory counts as read.
    const auto& read = directory.files_read;
    EXPECT_NE(std::find(read.begin(), read.end(), at("pdata7.dis")), read.end());
    EXPECT_NE(std::find(read.begin(), read.end(), at("gen7.dat")), read.end());
}

// One fault planted per row; each refuses the turn with a message that names its file.
TEST_F(PlayerTurnTest, DamagedSetsAreRefused) {
    const auto rst = [&] { testing::copy_result_file(game.path(), "player7-turn61.rst"); };
    const auto rst_only = [&] { remove_unpacked(); rst(); };
    const auto rst_at = [&](int section) { return testing::result_section(at("player7.rst"), section); };
    struct Case {
        const char* fault;
        std::function<void()> plant;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"count only half there", [&] { fs::resize_file(at("pdata7.dat"), 1); },
         in_game("pdata7.dat") + ": too short to hold a count"},
        {"negative count", [&] { patch_le16(at("pdata7.dat"), 0, -1); },
         in_game("pdata7.dat") + ": a count of -1 planets is not 0 to 500"},
        {"count above 500", [&] { patch_le16(at("bdata7.dat"), 0, 501); },
         in_game("bdata7.dat") + ": a count of 501 starbases is not 0 to 500"},
        {"ship count above 999", [&] { patch_le16(at("ship7.dat"), 0, 1000); },
         in_game("ship7.dat") + ": a count of 1000 ships is not 0 to 999"},
        {"ship records cut off", [&] { fs::resize_file(at("ship7.dat"), record_at(kShipRecord, 36) + 50); },
         in_game("ship7.dat") + ": holds 3904 bytes, too few for its 37 ships"},
        {"records cut off", [&] { fs::resize_file(at("pdata7.dat"), record_at(kPlanetRecord, 35) + 84); },
         in_game("pdata7.dat") + ": holds 3061 bytes, too few for its 36 planets"},
        {"gen of another player", [&] { patch_le16(at("gen7.dat"), 106, 3); },
         in_game("gen7.dat") + ": holds the turn of player 3, not of player 7"},
        {"no turn number", [&] { patch_le16(at("gen7.dat"), 153, 0); },
         in_game("gen7.dat") + ": turn 0 is no turn"},
        {"gen cut short", [&] { fs::resize_file(at("gen7.dat"), 150); },
         in_game("gen7.dat") + ": holds 150 bytes, not the 157 of a gen file"},
        {"gen without its planets", [&] { fs::remove(at("pdata7.dat")); },
         in_game("gen7.dat") + ": there is no pdata7.dat beside it"},
        {"planets without their gen", [&] { fs::remove(at("gen7.dat")); },
         in_game("pdata7.dat") + ": there is no gen7.dat beside it"},
        {"result file too short", [&] { rst_only(); fs::resize_file(at("player7.rst"), 31); },
         in_game("player7.rst") + ": too short for a result file"},
        {"empty result file", [&] { rst_only(); fs::resize_file(at("player7.rst"), 0); },
         in_game("player7.rst") + ": too short for a result file"},
        {"address inside the header", [&] { rst_only(); patch_le32(at("player7.rst"), 4, 32); },
         in_game("player7.rst") + ": section address 2 (32) lies outside the file"},
        {"address past the end", [&] { rst_only(); patch_le32(at("player7.rst"), 28, 13895); },
         in_game("player7.rst") + ": section address 8 (13895) lies outside the file"},
        {"planet section overruns",
         [&] { rst_only(); patch_le16(at("player7.rst"), rst_at(2), 500); },
         in_game("player7.rst") + ": its planets section is cut off"},
        {"ship section overruns",
         [&] { rst_only(); patch_le16(at("player7.rst"), rst_at(0), 999); },
         in_game("player7.rst") + ": its ships section is cut off"},
        {"ship records damaged on the way",
         [&] { rst_only(); patch_le16(at("player7.rst"), rst_at(0) + record_at(kShipRecord, 5, 65), 9); },
         in_game("player7.rst") + ": the ship records do not match their checksum (damaged on the way?)"},
        {"combat section cut off", [&] { rst_only(); fs::resize_file(at("player7.rst"), 13894 - 50); },
         in_game("player7.rst") + ": its combats section is cut off"},
        {"contact section overruns",
         [&] { rst_only(); patch_le16(at("player7.rst"), rst_at(1), 999); },
         in_game("player7.rst") + ": its contacts section is cut off"},
        {"negative message count",
         [&] { rst_only(); patch_le16(at("player7.rst"), rst_at(4), -3); },
         in_game("player7.rst") + ": a count of -3 messages is not 0 to 32767"},
        {"gen section overruns",
         [&] { rst_only(); patch_le32(at("player7.rst"), 24, 13894 - 100); },
         in_game("player7.rst") + ": its gen section is cut off"},
        {"planet records damaged on the way",
         [&] { rst_only(); patch_le16(at("player7.rst"), rst_at(2) + record_at(kPlanetRecord, 3, 11), 999); },
         in_game("player7.rst") + ": the planet records do not match their checksum (damaged on the way?)"},
        {"result file of another player",
         [&] { rst_only(); patch_le16(at("player7.rst"), rst_at(6) + 106, 2); },
         in_game("player7.rst") + ": holds the turn of player 2, not of player 7"},
        {"a damaged result file of a later turn beside a sound unpacked set",
         [&] { rst(); patch_le16(at("player7.rst"), rst_at(6) + 140, 62); patch_le32(at("player7.rst"), 8, 1); },
         in_game("player7.rst") + ": section address 3 (1) lies outside the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        for (const auto& entry : fs::directory_iterator(game.path())) fs::remove(entry.path());
        testing::copy_unpacked_turn(game.path());
        c.plant();
        EXPECT_EQ(refusal(), c.message);
    }
}

// One fault planted per row, checksums made right again unless the row is about them; each is
// read with the notes the row gives.
TEST_F(PlayerTurnTest, OddSetsAreReadWithNotes) {
    const auto base_field = [&](int i, std::size_t field, std::int16_t value) {
        patch_le16(at("bdata7.dat"), record_at(kStarbaseRecord, i, field), value);
    };
    const auto planet_field = [&](int i, std::size_t field, std::int16_t value) {
        patch_le16(at("pdata7.dat"), record_at(kPlanetRecord, i, field), value);
    };
    const auto ship_field = [&](int i, std::size_t field, std::int16_t value) {
        patch_le16(at("ship7.dat"), record_at(kShipRecord, i, field), value);
    };
    struct Case {
        const char* fault;
        std::function<void()> plant;
        std::vector<std::string> notes;
        bool reseal = true;
        // Read by an ordinary user: root reads a file whatever its permissions.
        bool as_ordinary_user = false;
    };
    const std::vector<Case> cases = {
        {"no signature blocks", [&] {
             fs::resize_file(at("pdata7.dat"), 3072 - 10);
             fs::resize_file(at("bdata7.dat"), 792 - 10);
         }, {}},
        {"signature of another game",
         [&] { patch_le16(at("pdata7.dat"), 3070, 0); },
         {"pdata7.dat: signature does not match (another turn or game?)"}},
        {"signature of another game in the planets as sent",
         [&] { patch_le16(at("pdata7.dis"), 3062, 0x0101); },
         {"pdata7.dis: signature does not match (another turn or game?)"}},
        {"stale checksum", [&] { patch_le32(at("gen7.dat"), 137, 1); },
         {"bdata7.dat: checksum differs from the gen file (stale, edited?)"}, false},
        {"extra bytes", [&] { fs::resize_file(at("bdata7.dat"), 795); },
         {"bdata7.dat: bytes after its records (wrong count?)"}},
        {"a planet of another owner", [&] { planet_field(0, 0, 3); },
         {"pdata7.dat: planet 1 is player 3's, left out"}},
        {"a planet without a valid number", [&] { planet_field(1, 2, 600); },
         {"pdata7.dat: planet 600 has no valid number, left out"}},
        {"a planet twice", [&] { planet_field(2, 2, 1); },
         {"pdata7.dat: planet 1 is there twice, the last kept"}},
        {"ship records of another owner, twice, without a number and carrying less than nothing",
         [&] {
             ship_field(0, 2, 4);
             ship_field(2, 0, 7);
             ship_field(3, 0, 1000);
             ship_field(4, 65, -32768);  // ship 55's fuel and supplies
             ship_field(4, 73, -1);
         },
         {"ship7.dat: ship 5 is player 4's, left out",
          "ship7.dat: ship 7 is there twice, the last kept",
          "ship7.dat: ship 1000 has no valid number, left out",
          "ship 55: fuel -32768 kt is below 0, left out", "ship 55: supplies -1 is below 0, left out"}},
        {"stale ship checksum", [&] { patch_le32(at("gen7.dat"), 129, 1); },
         {"ship7.dat: checksum differs from the gen file (stale, edited?)"}, false},
        {"ships signed for another game", [&] { patch_le16(at("ship7.dat"), 3962, 0); },
         {"ship7.dat: signature does not match (another turn or game?)"}},
        {"a base without its planet", [&] { base_field(1, 0, 271); },
         {"starbase 271 has no planet of player 7"}},
        {"a base of another owner", [&] { base_field(1, 2, 4); },
         {"bdata7.dat: starbase 167 is player 4's, left out"}},
        {"a tech level of none", [&] { base_field(4, 8, 0); },
         {"starbase 369: engine tech 0 is not 1 to 10, taken as 1"}},
        {"negative parts in store", [&] { base_field(2, 16 + 2 * 3, -4); },
         {"bdata7.dat: starbase 336 has negative parts in store, taken as none"}},
        {"values the calculators do not take",
         [&] {
             planet_field(7, 67, 150);  // planet 133's native tax
             planet_field(25, 11, -2);  // planet 363's defense posts
             planet_field(7, 73, 0);    // its government
             base_field(3, 134, 61);
             base_field(3, 12, 11);
         },
         {"starbase 363: beam tech 11 is not 1 to 10, taken as 1",
          "planet 133: native tax 150 % is not 0 to 100, asked for",
          "planet 133: native government 0 is not 1 to 9, asked for",
          "planet 363: defense posts -2 is below 0, asked for",
          "starbase 363: fighters 61 is not 0 to 60, asked for"}},
        {"values the next turn's figures take, used as they stand",
         [&] {
             planet_field(7, 7, -1);    // planet 133's mines
             planet_field(7, 81, 150);  // its temperature, stored as 100 less it
             planet_field(7, 71, -301);  // its natives' happiness
         },
         {"planet 133: native happiness -301 is not -300 to 100", "planet 133: mines -1 is below 0",
          "planet 133: temperature -50 is not 0 to 100"}},
        {"a warp past the engines' figures",
         [&] { patch_le16(at("ship7.dat"), record_at(107, 1, 7), 12); },
         {"ship 7: warp 12 is not 0 to 9, taken as 0"}},
        {"a damaged time stamp", [&] { patch_le16(at("gen7.dat"), 2, 0x2f2f); },
         {"gen7.dat: the host's time stamp is damaged"}},
        // The .dis is read for the checksum only: one that cannot be read is as good as none.
        {"the planets as sent a dangling link",
         [&] { fs::remove(at("pdata7.dis")); fs::create_symlink("gone.dis", at("pdata7.dis")); },
         {"pdata7.dis cannot be read (No such file or directory): pdata7.dat's checksum is not checked"}, false},
        {"the planets as sent a directory",
         [&] { fs::remove(at("pdata7.dis")); fs::create_directory(at("pdata7.dis")); },
         {"pdata7.dis cannot be read (Is a directory): pdata7.dat's checksum is not checked"}, false},
        {"the starbases as sent a FIFO",
         [&] { fs::remove(at("bdata7.dis")); ASSERT_EQ(::mkfifo(at("bdata7.dis").c_str(), 0600), 0); },
         {"bdata7.dis cannot be read (not a regular file): bdata7.dat's checksum is not checked"}, false},
        {"the planets as sent not to be read by the player",
         [&] { fs::permissions(at("pdata7.dis"), fs::perms::none); },
         {"pdata7.dis cannot be read (Permission denied): pdata7.dat's checksum is not checked"}, false,
         true},
    };
    // The game's directory and files open to others, so that nobody may read them as the player.
    fs::permissions(game.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    const auto lines = [](const std::vector<std::string>& notes) {
        std::string text;
        for (const std::string& note : notes) text += note + "\n";
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        for (const auto& entry : fs::directory_iterator(game.path())) fs::remove(entry.path());
        testing::copy_unpacked_turn(game.path());
        c.plant();
        if (c.reseal) testing::reseal_unpacked(game.path());
        if (c.as_ordinary_user) {
            EXPECT_EQ(testing::as_ordinary_user([&] { return lines(read().notes); }), lines(c.notes));
        } else {
            EXPECT_EQ(read().notes, c.notes);
        }
    }
}

// A sound result file of a later turn is read over a stale unpacked set, damaged or not, and the
// note names what was passed over; a damaged set of the turn read is refused all the same.
TEST_F(PlayerTurnTest, AStaleSetGivesWayToANewerResultFile) {
    testing::copy_result_file(game.path(), "player7-turn61.rst");
    patch_le16(at("player7.rst"), testing::result_section(at("player7.rst"), 6) + 140, 62);
    const auto first_notes = [&] {
        const PlayerTurn turn = read();
        EXPECT_EQ(turn.turn, 62);
        EXPECT_EQ(turn.source, TurnSource::result_file);
        return std::vector<std::string>(turn.notes.begin(), turn.notes.begin() + 2);
    };
    patch_le16(at("pdata7.dat"), 0, -1);
    EXPECT_EQ(first_notes(), (std::vector<std::string>{
                                 "Not unpacked: player7.rst (turn 62) read, not gen7.dat (turn 61)",
                                 "Not read: pdata7.dat: a count of -1 planets is not 0 to 500"}));

    testing::copy_unpacked_turn(game.path());
    patch_le16(at("gen7.dat"), 106, 3);  // a leftover of player 3's turn 60
    patch_le16(at("gen7.dat"), 153, 60);
    EXPECT_EQ(first_notes(), (std::vector<std::string>{
                                 "Not unpacked: player7.rst (turn 62) read, not gen7.dat (turn 60)",
                                 "Not read: gen7.dat: holds the turn of player 3, not of player 7"}));

    patch_le16(at("gen7.dat"), 153, 62);
    EXPECT_EQ(refusal(), in_game("gen7.dat") + ": holds the turn of player 3, not of player 7");
}

// The ship list decides which ships stay: one whose mass or fuel it cannot give is named.
TEST_F(PlayerTurnTest, ShipsOfPartsTheListLacksAreLeftOut) {
    const auto ship_field = [&](int i, std::size_t field, std::int16_t value) {
        patch_le16(at("ship7.dat"), record_at(kShipRecord, i, field), value);
    };
    ship_field(0, 19, 106);  // ship 5's hull: the list holds 105
    ship_field(1, 17, 0);    // ship 7's engine
    ship_field(2, 21, 11);   // ship 9's beams, of which it has none
    ship_field(3, 27, 11);   // ship 39's torpedo launchers, of which it has none
    ship_field(4, 21, 11);   // ship 55's beams: it has eight
    ship_field(5, 31, -1);   // ship 100's launcher count
    ship_field(6, 27, 0);    // ship 102's torpedo type: it has two launchers
    ship_field(6, 19, 0);    // and its hull: each part is named
    testing::reseal_unpacked(game.path());
    std::vector<fs::path> files_read;
    testing::copy_standard_game(game.path());
    const ShipList list = *read_ship_list(game.path(), files_read);
    PlayerTurn turn = read();
    leave_out_ships_unknown_to(list, turn);
    // A count below 0 is named as the turn is read, a part the list lacks once the list is known.
    EXPECT_EQ(turn.notes, (std::vector<std::string>{"ship 100: torpedo launchers -1 is below 0, left out",
                                                    "ship 5: hull 106 is not 1 to 105, left out",
                                                    "ship 7: engine 0 is not 1 to 9, left out",
                                                    "ship 55: beam type 11 is not 1 to 10, left out",
                                                    "ship 102: hull 0 is not 1 to 105, left out",
                                                    "ship 102: torpedo type 0 is not 1 to 10, left out"}));
    EXPECT_EQ(turn.ships.size(), 32U);
    EXPECT_NE(turn.ship(9), nullptr);
    EXPECT_NE(turn.ship(39), nullptr);
}

TEST_F(PlayerTurnTest, AnOddBaseAndShipAreSetRight) {
    patch_le16(at("bdata7.dat"), record_at(kStarbaseRecord, 0, 10), 12);          // hull tech
    patch_le16(at("bdata7.dat"), record_at(kStarbaseRecord, 0, 34 + 2 * 7), -1);  // a hull
    patch_le16(at("ship7.dat"), record_at(107, 1, 7), -3);                         // ship 7's warp
    testing::reseal_unpacked(game.path());
    const PlayerTurn turn = read();
    EXPECT_EQ(turn.ship(7)->warp, 0);
    const TurnStarbase& base = *turn.starbase(133);
    EXPECT_EQ((std::array<int, 4>{base.engine_tech, base.hull_tech, base.beam_tech, base.torpedo_tech}),
              (std::array<int, 4>{10, 1, 5, 5}));
    EXPECT_EQ(base.hulls, (std::array<std::int16_t, 20>{}));
}

TEST_F(PlayerTurnTest, WhichFormAndWhichPlayer) {
    // Both forms of the same turn: the unpacked files hold the player's changes.
    testing::copy_result_file(game.path(), "player7-turn61.rst");
    EXPECT_EQ(read().source, TurnSource::unpacked);

    // The same turn run again by the host after the set was unpacked: still the unpacked set,
    // with a note; a result file of an earlier run, or with a damaged stamp, goes unmentioned.
    const std::size_t gen = testing::result_section(at("player7.rst"), 6);
    // Writes a new host time into the result file and keeps its check in step. The stamp is 18
    // characters, the date with the time straight after it, and the word at 142 holds the plain
    // sum of their character codes.
    const auto host_ran = [&](const char* stamp) {
        testing::patch_text(at("player7.rst"), gen, 18, stamp);
        int sum = 0;
        for (const char* c = stamp; *c != '\0'; ++c) sum += static_cast<unsigned char>(*c);
        patch_le16(at("player7.rst"), gen + 142, static_cast<std::int16_t>(sum));
    };
    host_ran("05-23-199622:08:02");
    EXPECT_EQ(read().source, TurnSource::unpacked);
    EXPECT_EQ(read().notes, std::vector<std::string>{
                                "gen7.dat read, but player7.rst is of a later host run of turn 61"});
    // Later by its year although month and day are smaller, so comparing the stamps as text would
    // get it wrong. The December 1995 stamp after it is the opposite case: greater as text, yet
    // earlier.
    host_ran("01-02-199723:00:00");
    EXPECT_EQ(read().notes.size(), 1U);
    host_ran("12-31-199522:08:01");
    EXPECT_TRUE(read().notes.empty());
    // The date is later, but the sum left from the 1995 stamp no longer fits: the digits now add
    // up to 49 instead of 44. The stamp therefore counts as damaged and brings no note.
    testing::patch_text(at("player7.rst"), gen, 18, "05-23-199722:08:01");  // the check not kept
    EXPECT_TRUE(read().notes.empty());
    host_ran("05-23-199622:08:01");

    // A result file newer than the unpacked set wins, and the note says so.
    patch_le16(at("player7.rst"), gen + 140, 62);
    const PlayerTurn newer = read();
    EXPECT_EQ(newer.source, TurnSource::result_file);
    EXPECT_EQ(newer.turn, 62);
    EXPECT_EQ(newer.notes, std::vector<std::string>{
                               "Not unpacked: player7.rst (turn 62) read, not gen7.dat (turn 61)"});

    // An older one loses, and upper-case names from DOS are found.
    patch_le16(at("player7.rst"), gen + 140, 2);
    fs::rename(at("pdata7.dat"), at("PDATA7.DAT"));
    EXPECT_EQ(read().turn, 61);
    EXPECT_EQ(read(7).player, 7);

    // Half an unpacked set beside a result file: the result file, with a note.
    fs::remove(at("gen7.dat"));
    // The note gives the name as it stands in the directory, upper case included.
    EXPECT_EQ(read().notes, std::vector<std::string>{"PDATA7.DAT is incomplete: player7.rst is read"});

    // Several players: refused, naming them; one of them chosen.
    fs::copy_file(at("player7.rst"), at("player11.rst"));
    // Both copies still hold player 7's turn inside, so the players in the refusal come from the
    // file names. They are listed by number; sorted as text, 11 would come before 3.
    fs::copy_file(at("player7.rst"), at("Player3.RST"));
    EXPECT_EQ(refusal(), "'" + game.path().string() +
                             "' holds the turns of players 3, 7 and 11; choose one with --player N");
    // Choosing player 7 is enough: the two other files, whose content does not fit their names, do
    // not get in the way.
    EXPECT_EQ(read(7).player, 7);
    EXPECT_THROW(read(5), NoTurnOfPlayer);

    // None: nothing, unless one is asked for.
    testing::TempDir none;
    testing::copy_standard_game(none.path());
    EXPECT_FALSE(read_player_turn(none.path(), std::nullopt, nullptr));
    EXPECT_THROW(read_player_turn(none.path(), 7, nullptr), NoTurnOfPlayer);
}

}  // namespace
}  // namespace kelvaro::game
