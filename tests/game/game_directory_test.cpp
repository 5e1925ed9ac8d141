#include "game/game_directory.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/game_files.hpp"
#include "support/ordinary_user.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::game {
namespace {

namespace fs = std::filesystem;
using testing::hull_field;
using testing::patch_le16;
using testing::patch_text;
using testing::race_slot;

// Returns the message of the refusal, or an empty string when the directory loads, which then
// differs from every expected message. An exception of another type is not caught and fails the
// test.
std::string refusal(const fs::path& dir) {
    try {
        load_game_directory(dir);
    } catch (const GameFileError& e) {
        return e.what();
    }
    return "";
}

class GameDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(game);
        testing::copy_standard_game(game);
    }
    // Gives the full path in single quotes, as the refusals print it.
    std::string in_game(const std::string& name) const { return "'" + (game / name).string() + "'"; }

    testing::TempDir temp;
    // Built from temp, so it must be declared after it.
    const fs::path game = temp / "game";
};

TEST_F(GameDirectoryTest, StandardFilesDecode) {
    const GameDirectory g = load_game_directory(game);
    ASSERT_TRUE(g.ship_list);
    ASSERT_TRUE(g.star_map);
    const ShipList& list = *g.ship_list;
    ASSERT_EQ(list.hulls.size(), 105u);

    // hull() takes a hull number as truehull.dat gives it, whereas engines, beams, torpedoes and
    // races are indexed from 0: engines[3] is the fourth engine.
    const HullRecord& nova = list.hull(20);
    EXPECT_EQ(nova.name, "NOVA CLASS SUPER-DREADNOUGHT");
    // The array's type is deduced, which works only while all thirteen fields have the same type.
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{nova.tech, nova.engines, nova.fuel, nova.crew, nova.mass, nova.cargo,
                          nova.beams, nova.tubes, nova.bays, nova.mc, nova.tritanium,
                          nova.duranium, nova.molybdenum}),
              (std::array<std::int16_t, 13>{10, 4, 560, 1810, 650, 320, 10, 10, 0, 810, 343, 240,
                                            350}));
    // Names that fill their whole field keep every byte.
    EXPECT_EQ(list.hull(63).name, "DIAMOND FLAME CLASS BATTLESHIP");

    ASSERT_EQ(list.engines.size(), 9u);
    EXPECT_EQ(list.engines[3].name, "SuperStarDrive 4");
    EXPECT_EQ(list.engines[7].tech, 9);
    EXPECT_EQ(list.engines[8].mc, 300);
    ASSERT_EQ(list.beams.size(), 10u);
    EXPECT_EQ(list.beams[2].name, "Plasma Bolt");
    EXPECT_EQ((std::array{list.beams[2].tritanium, list.beams[2].duranium}),
              (std::array<std::int16_t, 2>{1, 2}));
    ASSERT_EQ(list.torpedoes.size(), 10u);
    const TorpedoSystem& mark8 = list.torpedoes[9];
    EXPECT_EQ(mark8.name, "Mark 8 Photon");
    EXPECT_EQ((std::array{mark8.torpedo_mc, mark8.mc, mark8.tritanium, mark8.duranium,
                          mark8.molybdenum, mark8.tech}),
              (std::array<std::int16_t, 6>{54, 190, 1, 1, 9, 10}));

    EXPECT_EQ(list.races[0].name, "The Solar Federation");
    EXPECT_EQ(list.races[10].name, "The Missing Colonies of Man");
    // Hulls each race can build, in player order. A race has 20 slots and empty ones are not
    // stored, so the counts may be lower.
    const std::array<std::size_t, kPlayerCount> counts = {20, 16, 18, 18, 20, 15,
                                                          16, 17, 14, 20, 20};
    for (std::size_t p = 0; p < kPlayerCount; ++p) {
        EXPECT_EQ(list.races[p].hulls.size(), counts[p]) << "player " << p + 1;
    }
    const RaceHull& first = list.races[0].hulls[0];
    EXPECT_EQ(first.slot, 1);
    // The name is looked up through the hull number, so a race's entry and the hull list must
    // agree.
    EXPECT_EQ(first.name, list.hull(first.hull).name);

    ASSERT_EQ(g.star_map->size(), 500u);
    // Planet names stay raw: 20 bytes with their trailing spaces, read by explicit length. Index 1
    // is planet 2, as the map counts from 0.
    EXPECT_EQ(std::string(g.star_map->at(1).name.data(), 20), "Orionis I           ");
    EXPECT_EQ(g.star_map->at(0).x, 1337);
    EXPECT_EQ(g.star_map->at(0).y, 2352);
    EXPECT_EQ(g.files_read.size(), 8u);
}

TEST_F(GameDirectoryTest, WhatAListMayHoldBeyondTheStandard) {
    // Upper-case names from DOS, a partial last hull record, bytes past the last engine, a race
    // with a gap in its slots and one with none, a blank race name.
    fs::rename(game / "hullspec.dat", game / "HULLSPEC.DAT");
    // 105 records of 60 bytes and 17 bytes of another, 6317 in all. The remainder must not become
    // a 106th hull.
    fs::resize_file(game / "HULLSPEC.DAT", 105 * 60 + 17);
    // Nine engines of 66 bytes fill 594 bytes; the 40 after them must not stop the list from
    // loading.
    fs::resize_file(game / "engspec.dat", 594 + 40);
    // Clearing all 20 slots first leaves player 4 with exactly the two set next. They come out as
    // two entries that keep their slot numbers 2 and 5, so a position in the list is not a slot
    // number.
    for (int s = 1; s <= 20; ++s) patch_le16(game / "truehull.dat", race_slot(4, s), 0);
    patch_le16(game / "truehull.dat", race_slot(4, 2), 20);
    patch_le16(game / "truehull.dat", race_slot(4, 5), 1);
    for (int s = 1; s <= 20; ++s) patch_le16(game / "truehull.dat", race_slot(6, s), 0);
    // Offset 2 x 30 = 60 is the third race's field, and the name then comes out as "Player 3".
    patch_text(game / "race.nm", 2 * 30, 30, "");
    // The explicit length carries the zero byte and what follows into the file. The name has to
    // end at that zero, as "Odd".
    patch_text(game / "HULLSPEC.DAT", hull_field(7, 0), 30, std::string("Odd\0Tail", 8));

    const GameDirectory g = load_game_directory(game);
    ASSERT_TRUE(g.ship_list);
    const ShipList& list = *g.ship_list;
    EXPECT_EQ(list.hulls.size(), 105u);
    EXPECT_EQ(list.hull(7).name, "Odd");
    ASSERT_EQ(list.races[3].hulls.size(), 2u);
    EXPECT_EQ(list.races[3].hulls[0].slot, 2);
    EXPECT_EQ(list.races[3].hulls[0].hull, 20);
    EXPECT_EQ(list.races[3].hulls[1].slot, 5);
    EXPECT_TRUE(list.races[5].hulls.empty());
    EXPECT_EQ(list.races[2].name, "Player 3");
}

TEST_F(GameDirectoryTest, EitherHalfAlone) {
    testing::TempDir other;
    fs::copy_file(game / "xyplan.dat", other / "xyplan.dat");
    // Lower-case and upper-case names may stand side by side in one directory.
    fs::copy_file(game / "planet.nm", other / "PLANET.NM");
    const GameDirectory map_only = load_game_directory(other.path());
    EXPECT_FALSE(map_only.ship_list);
    EXPECT_TRUE(map_only.star_map);

    fs::remove(game / "xyplan.dat");
    fs::remove(game / "planet.nm");
    // A race.nm that is absent leaves the names empty and does not refuse the list, unlike a blank
    // name inside the file, which becomes "Player" and the number.
    fs::remove(game / "race.nm");
    const GameDirectory list_only = load_game_directory(game);
    ASSERT_TRUE(list_only.ship_list);
    EXPECT_FALSE(list_only.star_map);
    EXPECT_EQ(list_only.ship_list->races[0].name, "");  // the builder's own names stand in
}

TEST_F(GameDirectoryTest, DirectoriesThatCannotBeUsed) {
    fs::create_symlink("loop-b", temp / "loop-a");
    fs::create_symlink("loop-a", temp / "loop-b");
    const fs::path too_long = temp / std::string(256, 'g');
    const auto quoted = [](const fs::path& p) { return "'" + p.string() + "'"; };
    // Each path and its message: the system's own reason where the path is not simply missing.
    const struct {
        fs::path dir;
        std::string message;
    } cases[] = {
        {temp / "nowhere", "game directory " + quoted(temp / "nowhere") + " does not exist"},
        {game / "race.nm", in_game("race.nm") + " is not a directory"},
        {temp / "loop-a", "cannot read " + quoted(temp / "loop-a") +
                              ": Too many levels of symbolic links"},
        {too_long, "cannot read " + quoted(too_long) + ": File name too long"},
        {game / "race.nm" / "game",
         "cannot read " + quoted(game / "race.nm" / "game") + ": Not a directory"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(c.dir), c.message) << c.dir;
    // A directory under one that may not be searched, by its owner either (the tests may run as
    // an ordinary user, who owns the temporary directory).
    fs::create_directories(temp / "closed" / "game");
    fs::permissions(temp / "closed", fs::perms::none);
    fs::permissions(temp.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    EXPECT_EQ(testing::as_ordinary_user([&] { return refusal(temp / "closed" / "game"); }),
              "cannot read '" + (temp / "closed" / "game").string() + "': Permission denied");
    fs::permissions(temp / "closed", fs::perms::owner_all);

    fs::permissions(temp.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    fs::permissions(game / "truehull.dat", fs::perms::none);
    EXPECT_EQ(testing::as_ordinary_user([&] { return refusal(game); }),
              "cannot read " + in_game("truehull.dat") + ": Permission denied");
    fs::permissions(game, fs::perms::owner_write | fs::perms::owner_exec);
    EXPECT_EQ(testing::as_ordinary_user([&] { return refusal(game); }),
              "cannot read '" + game.string() + "': Permission denied");
    fs::permissions(game, fs::perms::owner_all);
}

}  // namespace
}  // namespace kelvaro::game
