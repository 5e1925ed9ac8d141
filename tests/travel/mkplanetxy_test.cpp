#include "travel/mkplanetxy.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "travel/travel_fixtures.hpp"

namespace kelvaro::travel {
namespace {

using namespace kelvaro::travel::testing;

std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const MkPlanetXyError& e) {
        return e.what();
    }
    return "";
}

bool only_entries(const fs::path& dir, std::vector<std::string> names) {
    std::vector<std::string> seen;
    for (auto& e : fs::directory_iterator(dir)) seen.push_back(e.path().filename().string());
    std::sort(seen.begin(), seen.end());
    std::sort(names.begin(), names.end());
    return seen == names;
}

TEST(MkPlanetXy, BuildsThePlanetFileFromAGameDirectory) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap);
    write_planet_file(dir / "planetxy.dat", read_game_map(dir.path()), false);

    auto bytes = read_bytes(dir / "planetxy.dat");
    ASSERT_EQ(bytes.size(), 500u * 24u);
    std::string reason;
    auto file = PlanetFile::open(dir / "planetxy.dat", reason);
    ASSERT_TRUE(file) << reason;
    EXPECT_EQ(file->record(1), (PlanetRecord{padded_name("Ceti Alpha one"), 1337, 2352}));
    EXPECT_EQ(file->record(2), (PlanetRecord{padded_name("Orionis I"), 2117, 1269}));
    EXPECT_EQ(file->record(3), (PlanetRecord{padded_name("Wolf 359"), 1847, 1882}));
    EXPECT_EQ(file->record(500),
              (PlanetRecord{padded_name("Planet 500"), 1000 + 500 * 37 % 2000,
                            1000 + 500 * 91 % 2000}));
    // Nothing but the game files and the result: the temporary has gone.
    EXPECT_TRUE(only_entries(dir.path(), {"planet.nm", "planetxy.dat", "xyplan.dat"}));
}

TEST(MkPlanetXy, FindsGameFilesWhateverTheirCase) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap, "XYPLAN.DAT", "Planet.Nm");
    auto records = read_game_map(dir.path());
    ASSERT_EQ(records.size(), 500u);
    EXPECT_EQ(records[0].label(), "Ceti Alpha one   ");

    // With both spellings present, the exact one is the one read.
    write_game_files(dir.path(), {{"Lower Case", 1111, 2222}});
    EXPECT_EQ(read_game_map(dir.path())[0].x, 1111);
}

TEST(MkPlanetXy, RefusesBadGameDirectories) {
    TempDir dir;
    write_bytes(dir / "plain-file", {1, 2, 3});
    EXPECT_EQ(error_of([&] { read_game_map(dir / "nowhere"); }),
              "game directory '" + (dir / "nowhere").string() + "' does not exist");
    EXPECT_EQ(error_of([&] { read_game_map(dir / "plain-file"); }),
              "'" + (dir / "plain-file").string() + "' is not a directory");

    fs::create_directory(dir / "game");
    EXPECT_EQ(error_of([&] { read_game_map(dir / "game"); }),
              "no xyplan.dat in '" + (dir / "game").string() + "'");

    write_game_files(dir / "game", kStandardMap);
    fs::remove(dir / "game" / "planet.nm");
    EXPECT_EQ(error_of([&] { read_game_map(dir / "game"); }),
              "no planet.nm in '" + (dir / "game").string() + "'");

    write_game_files(dir / "game", kStandardMap);
    fs::resize_file(dir / "game" / "planet.nm", 9980);
    EXPECT_EQ(error_of([&] { read_game_map(dir / "game"); }),
              "'" + (dir / "game" / "planet.nm").string() +
                  "' holds 9980 bytes, not the 10000 of 500 planet names");

    write_game_files(dir / "game", kStandardMap);
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    fs::permissions(dir / "game", fs::perms::none);
    EXPECT_EQ(as_ordinary_user([&] { return error_of([&] { read_game_map(dir / "game"); }); }),
              "cannot read '" + (dir / "game").string() + "': Permission denied");
    fs::permissions(dir / "game", fs::perms::owner_all);

    fs::resize_file(dir / "game" / "xyplan.dat", 3006);
    EXPECT_EQ(error_of([&] { read_game_map(dir / "game"); }),
              "'" + (dir / "game" / "xyplan.dat").string() +
                  "' holds 3006 bytes, not the 3000 of 500 map records");
}

TEST(MkPlanetXy, ReplacesAnExistingFileOnlyWhenForced) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap);
    auto records = read_game_map(dir.path());
    const fs::path out = dir / "planetxy.dat";
    write_bytes(out, {'o', 'l', 'd'});

    EXPECT_EQ(error_of([&] { write_planet_file(out, records, false); }),
              "'" + out.string() + "' already exists; give --force to replace it");
    EXPECT_EQ(read_file(out), "old");

    EXPECT_EQ(error_of([&] { write_planet_file(out, records, true); }), "");
    EXPECT_EQ(fs::file_size(out), 12000u);
    EXPECT_TRUE(only_entries(dir.path(), {"planet.nm", "planetxy.dat", "xyplan.dat"}));
}

TEST(MkPlanetXy, SaysWhenItCannotWriteTheOutput) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap);
    auto records = read_game_map(dir.path());

    const fs::path nowhere = dir / "missing" / "planetxy.dat";
    EXPECT_EQ(error_of([&] { write_planet_file(nowhere, records, false); }),
              "cannot write '" + nowhere.string() + "': No such file or directory");

    // A directory in the way, even when forced: nothing half-written is left beside it.
    fs::create_directory(dir / "taken");
    EXPECT_EQ(error_of([&] { write_planet_file(dir / "taken", records, true); }),
              "cannot write '" + (dir / "taken").string() + "': Is a directory");
    EXPECT_TRUE(only_entries(dir.path(), {"planet.nm", "taken", "xyplan.dat"}));
}

}  // namespace
}  // namespace kelvaro::travel
