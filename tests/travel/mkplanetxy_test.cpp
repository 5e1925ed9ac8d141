/*
 * Checks how a game directory's xyplan.dat and planet.nm become one planet file, and how the
 * conversion refuses bad input or an unsuitable output. Each test builds its own temporary
 * directory, turns a refusal into its message with error_of and compares the exact text. Where
 * files are written, only_entries then shows whether a temporary was left behind. Cases about
 * permissions go through as_ordinary_user, since root would not be denied, and a few steps run
 * only as root because they need a device node or a change of owner.
 */
#include "travel/mkplanetxy.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "travel/travel_fixtures.hpp"

namespace kelvaro::travel {
namespace {

using namespace kelvaro::travel::testing;

// Gives the message of a std::runtime_error, or an empty string when the action succeeds.
// Filesystem errors derive from that type and are caught too; any other exception escapes and
// fails the test.
std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& e) {  // the game refused, or the planet file
        return e.what();
    }
    return "";
}

// Compares the full set of names in dir, without descending into subdirectories. Both lists are
// sorted because a directory is listed in no particular order, so callers may give names in any
// order.
bool only_entries(const fs::path& dir, std::vector<std::string> names) {
    std::vector<std::string> seen;
    for (auto& e : fs::directory_iterator(dir)) seen.push_back(e.path().filename().string());
    std::sort(seen.begin(), seen.end());
    std::sort(names.begin(), names.end());
    return seen == names;
}

TEST(Mkplanetxy, BuildsThePlanetFileFromAGameDirectory) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap);
    write_planet_file(dir / "planetxy.dat", read_game_map(dir.path()), false);

    auto bytes = read_bytes(dir / "planetxy.dat");
    // 500 records of 24 bytes make 12000, the size the later tests check for.
    ASSERT_EQ(bytes.size(), 500u * 24u);
    std::string reason;
    bool missing = false;
    auto file = PlanetFile::open(dir / "planetxy.dat", reason, missing);
    ASSERT_TRUE(file) << reason;
    EXPECT_EQ(file->record(1), (PlanetRecord{padded_name("Ceti Alpha one"), 1337, 2352}));
    EXPECT_EQ(file->record(2), (PlanetRecord{padded_name("Orionis I"), 2117, 1269}));
    EXPECT_EQ(file->record(3), (PlanetRecord{padded_name("Wolf 359"), 1847, 1882}));
    // The last record catches an error in counting: 500 * 37 % 2000 is 500 and 500 * 91 % 2000 is
    // 1500, so planet 500 lies at (1500, 2500).
    EXPECT_EQ(file->record(500),
              (PlanetRecord{padded_name("Planet 500"), 1000 + 500 * 37 % 2000,
                            1000 + 500 * 91 % 2000}));
    // Nothing but the game files and the result: the temporary has gone.
    EXPECT_TRUE(only_entries(dir.path(), {"planet.nm", "planetxy.dat", "xyplan.dat"}));
}

TEST(Mkplanetxy, FindsGameFilesWhateverTheirCase) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap, "XYPLAN.DAT", "Planet.Nm");
    auto records = read_game_map(dir.path());
    ASSERT_EQ(records.size(), 500u);
    // The label keeps blanks after the name: 14 characters are filled up to 17.
    EXPECT_EQ(planet_label(records[0]), "Ceti Alpha one   ");

    // With both spellings present, the exact one is the one read.
    write_game_files(dir.path(), {{"Lower Case", 1111, 2222}});
    // The files in the other spelling are still there and would give 1337, the x of Ceti Alpha
    // one.
    EXPECT_EQ(read_game_map(dir.path())[0].x, 1111);
}

// Walks through the refusals one fault at a time: write_game_files restores a good pair of files
// before a new fault is planted, so each message can come from that fault alone.
TEST(Mkplanetxy, RefusesBadGameDirectories) {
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
    // A name takes 20 bytes (10000 / 500), so 9980 is a file exactly one name short.
    fs::resize_file(dir / "game" / "planet.nm", 9980);
    EXPECT_EQ(error_of([&] { read_game_map(dir / "game"); }),
              "'" + (dir / "game" / "planet.nm").string() +
                  "' holds 9980 bytes, not the 10000 of 500 planet names");

    write_game_files(dir / "game", kStandardMap);
    // mkdtemp makes the directory for its owner only. Others need to pass through it here, so that
    // the denial comes from game and not from its parent.
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    fs::permissions(dir / "game", fs::perms::none);
    // error_of stands inside the step because only a string comes back from the child; an
    // exception could not cross the pipe.
    EXPECT_EQ(as_ordinary_user([&] { return error_of([&] { read_game_map(dir / "game"); }); }),
              "cannot read '" + (dir / "game").string() + "': Permission denied");
    // The rights must return before the next step, which resizes a file inside game.
    fs::permissions(dir / "game", fs::perms::owner_all);

    // A map record takes 6 bytes (3000 / 500), so this file is one record too long; whole records
    // alone are not enough, the number must be right as well.
    fs::resize_file(dir / "game" / "xyplan.dat", 3006);
    EXPECT_EQ(error_of([&] { read_game_map(dir / "game"); }),
              "'" + (dir / "game" / "xyplan.dat").string() +
                  "' holds 3006 bytes, not the 3000 of 500 map records");
}

TEST(Mkplanetxy, ReplacesAnExistingFileOnlyWhenForced) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap);
    auto records = read_game_map(dir.path());
    const fs::path out = dir / "planetxy.dat";
    write_bytes(out, {'o', 'l', 'd'});

    // The refusal must come before anything touches the output, so the old bytes are read back
    // afterwards.
    EXPECT_EQ(error_of([&] { write_planet_file(out, records, false); }),
              "'" + out.string() + "' already exists; give --force to replace it");
    EXPECT_EQ(read_file(out), "old");

    // The empty message means success. The new size shows that the old file was replaced, and the
    // listing that the temporary did not outlive the step.
    EXPECT_EQ(error_of([&] { write_planet_file(out, records, true); }), "");
    EXPECT_EQ(fs::file_size(out), 12000u);
    EXPECT_TRUE(only_entries(dir.path(), {"planet.nm", "planetxy.dat", "xyplan.dat"}));
}

TEST(Mkplanetxy, SaysWhenItCannotWriteTheOutput) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap);
    auto records = read_game_map(dir.path());

    // The parent directory itself is missing: it is reported and not created, as the listing at
    // the end of the test confirms.
    const fs::path nowhere = dir / "missing" / "planetxy.dat";
    EXPECT_EQ(error_of([&] { write_planet_file(nowhere, records, false); }),
              "cannot write '" + nowhere.string() + "': No such file or directory");

    // A directory in the way, even when forced: nothing half-written is left beside it.
    fs::create_directory(dir / "taken");
    EXPECT_EQ(error_of([&] { write_planet_file(dir / "taken", records, true); }),
              "cannot write '" + (dir / "taken").string() + "': Is a directory");
    EXPECT_TRUE(only_entries(dir.path(), {"planet.nm", "taken", "xyplan.dat"}));
}

// Game files that are not plain files: a FIFO would block the reading for ever, /dev/zero
// would never end, and a huge file is not read to find out that it is too long.
TEST(Mkplanetxy, ReadsOnlyPlainGameFilesAndNoMoreOfThemThanItNeeds) {
    TempDir dir;
    const fs::path xy = dir / "xyplan.dat";
    const std::string quoted_xy = "'" + xy.string() + "'";
    // Each case pairs a way to put something odd at xyplan.dat with the refusal it must bring. The
    // message names the kind of thing found, or for a plain file its size.
    const struct {
        std::function<void()> make;
        std::string error;
    } cases[] = {
        {[&] { ::mkfifo(xy.c_str(), 0644); }, quoted_xy + " is not a regular file"},
        {[&] { fs::create_symlink("/dev/zero", xy); }, quoted_xy + " is not a regular file"},
        {[&] { fs::create_directory(xy); }, quoted_xy + " is a directory"},
        {[&] {
             // resize_file works only on a file that exists, so an empty one is made first.
             write_bytes(xy, {});
             fs::resize_file(xy, std::uintmax_t{1} << 32);  // sparse: takes no room on disk
         },
         quoted_xy + " holds 4294967296 bytes, not the 3000 of 500 map records"},
    };
    for (const auto& c : cases) {
        write_game_files(dir.path(), kStandardMap);
        // The good map must go first, since mkfifo, the link and the directory each need the name
        // to be free.
        fs::remove(xy);
        c.make();
        EXPECT_EQ(error_of([&] { read_game_map(dir.path()); }), c.error);
        // Removes the FIFO, link or directory itself, never the target of the link, so that the
        // next round can write its plain files again.
        fs::remove(xy);
    }
}

// What stands at the output decides what --force may do with it.
TEST(Mkplanetxy, ForceReplacesOnlyAPlainFileThatIsNotOneOfItsInputs) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap);
    const std::string map_before = read_file(dir / "xyplan.dat");
    // Runs the whole conversion with force on, so a refusal below comes in spite of --force.
    const auto fails = [&](const fs::path& out) {
        return error_of([&] { convert_game_directory(dir.path(), out, true); });
    };

    // Through a link to a plain file: the file is replaced, the link stays a link.
    write_bytes(dir / "real.dat", {'o', 'l', 'd'});
    // A relative target is resolved from the link's own directory, so this leads to real.dat
    // beside it.
    fs::create_symlink("real.dat", dir / "link.dat");
    EXPECT_EQ(fails(dir / "link.dat"), "");
    EXPECT_EQ(fs::file_size(dir / "real.dat"), 12000u);
    EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));

    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    EXPECT_EQ(fails(dir / "fifo"), "'" + (dir / "fifo").string() +
                                       "' is not a regular file; --force replaces only regular files");
    // The FIFO must still be one: a refusal that had already put a plain file in its place would
    // show here.
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));

    fs::create_symlink("xyplan.dat", dir / "map-link");
    // The input is recognised by the file reached and not by its name: map-link is spelled
    // differently but leads to xyplan.dat.
    for (const char* name : {"xyplan.dat", "map-link"}) {
        EXPECT_EQ(fails(dir / name),
                  "'" + (dir / name).string() + "' is one of the game files it is made from");
    }
    EXPECT_EQ(read_file(dir / "xyplan.dat"), map_before);

    if (::geteuid() == 0) {
        // Root may make a device node anywhere: here one like /dev/null, which must stay one.
        ASSERT_EQ(::mknod((dir / "device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
        EXPECT_EQ(fails(dir / "device"),
                  "'" + (dir / "device").string() +
                      "' is not a regular file; --force replaces only regular files");
        EXPECT_TRUE(fs::is_character_file(dir / "device"));
    }

    // A file its owner made read-only is refused like the report writer refuses it.
    write_bytes(dir / "kept.dat", {'k'});
    // Without add this replaces the whole mode, which leaves no write permission for anyone, the
    // owner included.
    fs::permissions(dir / "kept.dat", fs::perms::owner_read | fs::perms::others_read);
    fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
    // Under root the file is handed to the user the step will run as, so that the one refused is
    // its owner, as it is when the test runs as a plain user.
    if (::geteuid() == 0 && ::chown((dir / "kept.dat").c_str(), kelvaro::testing::kNobody, 0) != 0) {
        FAIL() << "cannot hand the file over";
    }
    // The map is read before the rights are dropped: nobody may pass through the directory but not
    // list it, and the denial has to concern the output.
    const auto records = read_game_map(dir.path());
    EXPECT_EQ(as_ordinary_user([&] {
                  return error_of([&] { write_planet_file(dir / "kept.dat", records, true); });
              }),
              "cannot write '" + (dir / "kept.dat").string() + "': Permission denied");
    EXPECT_EQ(read_file(dir / "kept.dat"), "k");

    // There is no planetxy.dat here, since no step of this test writes to that name; real.dat
    // holds the one successful result.
    std::vector<std::string> left = {"fifo",     "kept.dat",  "link.dat",  "map-link",
                                     "planet.nm", "real.dat", "xyplan.dat"};
    if (::geteuid() == 0) left.push_back("device");
    EXPECT_TRUE(only_entries(dir.path(), left));  // no temporary left by any refusal
}

// The temporary beside the output has a name of its own that must also fit in 255 bytes.
TEST(Mkplanetxy, WritesAnOutputWhoseNameIsAsLongAsNamesMayBe) {
    TempDir dir;
    write_game_files(dir.path(), kStandardMap);
    // With 250 of 255 bytes used, a temporary named after the whole output could add no more than
    // 5 bytes.
    const std::string name(250, 'p');
    EXPECT_EQ(error_of([&] { convert_game_directory(dir.path(), dir / name, false); }), "");
    EXPECT_EQ(fs::file_size(dir / name), 12000u);
    EXPECT_TRUE(only_entries(dir.path(), {name, "planet.nm", "xyplan.dat"}));
}

// Run as root: a link that another user planted in a shared directory is not written through.
TEST(Mkplanetxy, RootDoesNotWriteThroughAnotherUsersLinkInASharedDirectory) {
    if (::geteuid() != 0) GTEST_SKIP() << "the rule only matters to root";
    TempDir dir;
    write_game_files(dir.path(), kStandardMap);
    fs::create_directory(dir / "shared");
    // Writable by all with the sticky bit set, the mode that /tmp usually has.
    ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
    write_bytes(dir / "secret", {'s'});
    fs::create_symlink(dir / "secret", dir / "shared" / "planetxy.dat");
    // lchown changes the owner of the link itself; chown would follow it and give away secret
    // instead.
    ASSERT_EQ(::lchown((dir / "shared" / "planetxy.dat").c_str(), kelvaro::testing::kNobody,
                       kelvaro::testing::kNobody), 0);
    const fs::path out = dir / "shared" / "planetxy.dat";
    // Root could write secret directly, so the refusal rests on whose link leads there, and force
    // does not lift it.
    EXPECT_EQ(error_of([&] { convert_game_directory(dir.path(), out, true); }),
              "cannot write '" + out.string() + "': Permission denied");
    EXPECT_EQ(read_file(dir / "secret"), "s");
}

}  // namespace
}  // namespace kelvaro::travel
