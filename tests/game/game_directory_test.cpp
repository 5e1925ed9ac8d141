#include "game/game_directory.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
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
    std::string in_game(const std::string& name) const { return "'" + (game / name).string() + "'"; }

    testing::TempDir temp;
    const fs::path game = temp / "game";
};

TEST_F(GameDirectoryTest, StandardFilesDecode) {
    const GameDirectory g = load_game_directory(game);
    ASSERT_TRUE(g.ship_list);
    ASSERT_TRUE(g.star_map);
    const ShipList& list = *g.ship_list;
    ASSERT_EQ(list.hulls.size(), 105u);

    const HullRecord& nova = list.hull(20);
    EXPECT_EQ(nova.name, "NOVA CLASS SUPER-DREADNOUGHT");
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
    const std::array<std::size_t, kPlayerCount> counts = {20, 16, 18, 18, 20, 15,
                                                          16, 17, 14, 20, 20};
    for (std::size_t p = 0; p < kPlayerCount; ++p) {
        EXPECT_EQ(list.races[p].hulls.size(), counts[p]) << "player " << p + 1;
    }
    const RaceHull& first = list.races[0].hulls[0];
    EXPECT_EQ(first.slot, 1);
    EXPECT_EQ(first.name, list.hull(first.hull).name);

    ASSERT_EQ(g.star_map->size(), 500u);
    EXPECT_EQ(std::string(g.star_map->at(1).name.data(), 20), "Orionis I           ");
    EXPECT_EQ(g.star_map->at(0).x, 1337);
    EXPECT_EQ(g.star_map->at(0).y, 2352);
    EXPECT_EQ(g.files_read.size(), 8u);
}

TEST_F(GameDirectoryTest, WhatAListMayHoldBeyondTheStandard) {
    // Upper-case names from DOS, a partial last hull record, bytes past the last engine, a race
    // with a gap in its slots and one with none, a blank race name.
    fs::rename(game / "hullspec.dat", game / "HULLSPEC.DAT");
    fs::resize_file(game / "HULLSPEC.DAT", 105 * 60 + 17);
    fs::resize_file(game / "engspec.dat", 594 + 40);
    for (int s = 1; s <= 20; ++s) patch_le16(game / "truehull.dat", race_slot(4, s), 0);
    patch_le16(game / "truehull.dat", race_slot(4, 2), 20);
    patch_le16(game / "truehull.dat", race_slot(4, 5), 1);
    for (int s = 1; s <= 20; ++s) patch_le16(game / "truehull.dat", race_slot(6, s), 0);
    patch_text(game / "race.nm", 2 * 30, 30, "");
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
    fs::copy_file(game / "planet.nm", other / "PLANET.NM");
    const GameDirectory map_only = load_game_directory(other.path());
    EXPECT_FALSE(map_only.ship_list);
    EXPECT_TRUE(map_only.star_map);

    fs::remove(game / "xyplan.dat");
    fs::remove(game / "planet.nm");
    fs::remove(game / "race.nm");
    const GameDirectory list_only = load_game_directory(game);
    ASSERT_TRUE(list_only.ship_list);
    EXPECT_FALSE(list_only.star_map);
    EXPECT_EQ(list_only.ship_list->races[0].name, "");  // the builder's own names stand in
}

TEST_F(GameDirectoryTest, DamagedSetsAreRefusedNamingFileAndFault) {
    const auto file = [&](const char* name) { return game / name; };
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string message;
    };
    const Case cases[] = {
        {"part of a list", [&] { fs::remove(file("torpspec.dat")); },
         "'" + game.string() + "' holds part of a ship list: torpspec.dat is missing"},
        {"too few hulls", [&] { fs::resize_file(file("hullspec.dat"), 9 * 60 + 59); },
         in_game("hullspec.dat") + ": holds 9 hull records; a ship list has at least 10"},
        {"no hulls", [&] { fs::resize_file(file("hullspec.dat"), 0); },
         in_game("hullspec.dat") + ": holds 0 hull records; a ship list has at least 10"},
        {"short engines", [&] { fs::resize_file(file("engspec.dat"), 593); },
         in_game("engspec.dat") + ": holds 593 bytes, not the 594 of 9 engine records"},
        {"short beams", [&] { fs::resize_file(file("beamspec.dat"), 300); },
         in_game("beamspec.dat") + ": holds 300 bytes, not the 360 of 10 beam records"},
        {"short torpedoes", [&] { fs::resize_file(file("torpspec.dat"), 379); },
         in_game("torpspec.dat") +
             ": holds 379 bytes, not the 380 of 10 torpedo system records"},
        {"short slots", [&] { fs::resize_file(file("truehull.dat"), 438); },
         in_game("truehull.dat") + ": holds 438 bytes, not the 440 of 11 races' hull slots"},
        {"short race names", [&] { fs::resize_file(file("race.nm"), 600); },
         in_game("race.nm") + ": holds 600 bytes, not the 682 of 11 races' names"},
        {"slot past the hulls", [&] { patch_le16(file("truehull.dat"), race_slot(3, 7), 106); },
         in_game("truehull.dat") + ": race 3, slot 7 names hull 106, but there are 105 hulls"},
        {"negative slot", [&] { patch_le16(file("truehull.dat"), race_slot(11, 20), -1); },
         in_game("truehull.dat") + ": race 11, slot 20 names hull -1, but there are 105 hulls"},
        {"negative hull cost", [&] { patch_le16(file("hullspec.dat"), hull_field(20, 58), -25536); },
         in_game("hullspec.dat") + ": hull 20's MC cost is negative (-25536)"},
        {"negative mineral", [&] { patch_le16(file("hullspec.dat"), hull_field(1, 38), -1); },
         in_game("hullspec.dat") + ": hull 1's Molybdenum cost is negative (-1)"},
        {"negative count", [&] { patch_le16(file("hullspec.dat"), hull_field(105, 56), -2); },
         in_game("hullspec.dat") + ": hull 105's beam count is negative (-2)"},
        {"negative engine cost", [&] { patch_le16(file("engspec.dat"), 2 * 66 + 22, -3); },
         in_game("engspec.dat") + ": engine 3's Tritanium cost is negative (-3)"},
        {"negative torpedo price", [&] { patch_le16(file("torpspec.dat"), 9 * 38 + 20, -54); },
         in_game("torpspec.dat") + ": torpedo system 10's torpedo MC cost is negative (-54)"},
        {"negative launcher cost", [&] { patch_le16(file("torpspec.dat"), 22, -1); },
         in_game("torpspec.dat") + ": torpedo system 1's MC cost is negative (-1)"},
        {"map in part", [&] { fs::remove(file("planet.nm")); },
         "no planet.nm in '" + game.string() + "'"},
        {"short map", [&] { fs::resize_file(file("xyplan.dat"), 2994); },
         in_game("xyplan.dat") + " holds 2994 bytes, not the 3000 of 500 map records"},
        {"no game files",
         [&] {
             for (const auto& entry : fs::directory_iterator(game)) fs::remove(entry.path());
             std::ofstream(game / "notes.txt") << "not a game file\n";
         },
         "'" + game.string() + "' holds no game files"},
        {"a file that is a directory",
         [&] {
             fs::remove(file("beamspec.dat"));
             fs::create_directory(file("BEAMSPEC.DAT"));
         },
         in_game("BEAMSPEC.DAT") + " is a directory"},
    };
    for (const Case& c : cases) {
        fs::remove_all(game);
        fs::create_directory(game);
        testing::copy_standard_game(game);
        c.damage();
        EXPECT_EQ(refusal(game), c.message) << c.what;
    }
}

TEST_F(GameDirectoryTest, DirectoriesThatCannotBeUsed) {
    EXPECT_EQ(refusal(temp / "nowhere"),
              "game directory '" + (temp / "nowhere").string() + "' does not exist");
    EXPECT_EQ(refusal(game / "race.nm"), in_game("race.nm") + " is not a directory");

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
