// A game directory that cannot be used, as a player meets it: refused before the terminal is
// taken, in one line on standard error that names the file and the fault, with status 2.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "e2e/program_run.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::e2e {
namespace {

namespace fs = std::filesystem;
using testing::copy_standard_game;
using testing::hull_field;
using testing::patch_le16;
using testing::race_slot;

TEST(GameDirectory, DamagedSetsAreRefusedNamingFileAndFault) {
    testing::TempDir temp;
    const fs::path game = temp / "game";
    // Gives the path in quotes as the messages show it, while file gives the bare path to act on.
    // Both hold game by reference and touch no file, so the table can be built before the first
    // copy exists.
    const auto in_game = [&](const char* name) { return "'" + (game / name).string() + "'"; };
    const auto file = [&](const char* name) { return game / name; };
    // damage runs later, on a fresh copy of the standard game. message is what follows "kelvaro:
    // ", without the line end.
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string message;
    };
    // The cuts follow the record sizes: 9 * 60 + 59 is 599 bytes, one short of ten hulls, and the
    // broken tenth record is not counted. Engines take 66 bytes each (9 * 66 = 594), torpedo
    // systems 38. Messages count from 1 while raw offsets count from 0, so 2 * 66 + 22 lies in
    // engine 3 and 9 * 38 + 20 in torpedo system 10. Hull 106 is the first number past the 105
    // hulls. The cost -25536 has the same 16 bits as 40000, so the row also shows that costs are
    // read as signed.
    const Case cases[] = {
        {"part of a list", [&] { fs::remove(file("torpspec.dat")); },
         "'" + game.string() + "' holds part of a ship list: torpspec.dat is missing"},
        {"too few hulls", [&] { fs::resize_file(file("hullspec.dat"), 9 * 60 + 59); },
         in_game("hullspec.dat") + ": holds 9 hull records; a ship list has at least 10"},
        {"one hull", [&] { fs::resize_file(file("hullspec.dat"), 60); },
         in_game("hullspec.dat") + ": holds 1 hull record; a ship list has at least 10"},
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
        {"negative engine count", [&] { patch_le16(file("hullspec.dat"), hull_field(7, 44), -1); },
         in_game("hullspec.dat") + ": hull 7's engine count is negative (-1)"},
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
             // One file that belongs to no game stays behind, so the directory is refused for what
             // it lacks without being empty.
             for (const auto& entry : fs::directory_iterator(game)) fs::remove(entry.path());
             std::ofstream(game / "notes.txt") << "not a game file\n";
         },
         "'" + game.string() + "' holds no game files"},
        {"a file that is a directory",
         [&] {
             // The lower-case file goes first, so that the directory in capitals is what stands
             // for the beam list. The message must spell the name as it is on disk, which shows
             // that names are matched whatever their case.
             fs::remove(file("beamspec.dat"));
             fs::create_directory(file("BEAMSPEC.DAT"));
         },
         in_game("BEAMSPEC.DAT") + " is a directory"},
            {"no race with a hull",
         [&] {
             // All 220 slots are cleared, since one race with one hull would be enough to build.
             // The message is not that a slot names hull 0: zero stands for an empty slot, unlike
             // -1 and 106 above.
             for (int p = 1; p <= 11; ++p) {
                 for (int s = 1; s <= 20; ++s) patch_le16(file("truehull.dat"), race_slot(p, s), 0);
             }
         },
         in_game("truehull.dat") + ": no race builds any hull"},
        {"no engine within the tech menu",
         [&] {
             // 11 is the first level past the menu's 10. All nine engines need it, as a single one
             // left at 10 or below would still give the menu something to offer.
             for (std::size_t e = 0; e < 9; ++e) patch_le16(file("engspec.dat"), e * 66 + 28, 11);
         },
         in_game("engspec.dat") + ": no engine has a tech level of 10 or below"},
        {"missing directory", [&] { fs::remove_all(game); },
         "game directory '" + game.string() + "' does not exist"},
        {"not a directory",
         [&] {
             // A file cannot be opened for writing where a directory stands, so the directory goes
             // first. The stream is a temporary and closes at the end of its statement, before the
             // program runs.
             fs::remove_all(game);
             std::ofstream(game) << "a file\n";
         },
         "'" + game.string() + "' is not a directory"},
        {"a link to itself",
         [&] {
             // The link's target is the bare name, which is resolved from the directory the link
             // lies in, and so leads back to the link itself. The end of the message is the
             // system's own text for that error.
             fs::remove_all(game);
             fs::create_symlink(game.filename(), game);
         },
         "cannot read '" + game.string() + "': Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        // The case before may have left a directory, a plain file, a link or nothing under this
        // name. remove_all copes with all four and removes a link without following it, so each
        // case starts from a whole set.
        fs::remove_all(game);
        fs::create_directory(game);
        copy_standard_game(game);
        c.damage();
        const ProgramRun run = run_program(KELVARO_BINARY, {"--game", game.string()});
        EXPECT_EQ(run.status, 2) << c.what;
        // Standard error is compared whole, so a second line, such as the usage, would fail the
        // case.
        EXPECT_EQ(run.err, "kelvaro: " + c.message + "\n") << c.what;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

// A turn that cannot be used, and a player that cannot be chosen, end the program before the
// terminal is taken: a damaged set in one line that names its file, the choice of a player as
// a usage error.
TEST(GameDirectory, TurnsThatCannotBeUsedOrChosen) {
    testing::TempDir temp;
    const fs::path game = temp / "game";
    const std::string usage = "Usage: kelvaro [-g DIR";
    // plant changes the copied turn before the run, options follow --game on the command line, and
    // usage_error says whether the usage must come after first_line.
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::vector<std::string> options;
        std::string first_line;
        bool usage_error;
    };
    // In the first row the count at the front of bdata7.dat is raised to 6 while the file keeps
    // its 792 bytes, so the two disagree. The last two rows leave the turn alone: there the fault
    // lies in the options.
    const Case cases[] = {
        {"a count beyond its records", [&] { patch_le16(game / "bdata7.dat", 0, 6); }, {},
         "kelvaro: '" + (game / "bdata7.dat").string() + "': holds 792 bytes, too few for its 6 starbases",
         false},
        {"several players", [&] { testing::copy_result_file(game, "player7-turn2.rst");
                                  // The unpacked turn of player 7 is still in place, and the
                                  // result file put beside it is player 7's under another name.
                                  // The 4 in the message therefore comes from the file name, which
                                  // is recognised in capitals too.
                                  fs::rename(game / "player7.rst", game / "PLAYER4.RST"); }, {},
         "kelvaro: '" + game.string() + "' holds the turns of players 4 and 7; choose one with --player N",
         false},
        {"a player without a turn", [] {}, {"--player", "3"},
         "kelvaro: '" + game.string() + "' holds no turn of player 3", true},
        {"a player beyond 11", [] {}, {"-p", "12"}, "kelvaro: no player '12': players are 1 to 11",
         true},
    };
    for (const Case& c : cases) {
        fs::remove_all(game);
        fs::create_directory(game);
        testing::copy_unpacked_turn(game);
        // This comes after the copy, which supplies the files that the first two cases change or
        // add to.
        c.plant();
        std::vector<std::string> args = {"--game", game.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProgramRun run = run_program(KELVARO_BINARY, args);
        EXPECT_EQ(run.status, 2) << c.what;
        // The line end is cut off because first_line has none. What may follow it is checked next.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.first_line) << c.what;
        // This works both ways: a usage error must show the usage, and a damaged or ambiguous turn
        // must not.
        EXPECT_EQ(run.err.find(usage) != std::string::npos, c.usage_error) << run.err;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

}  // namespace
}  // namespace kelvaro::e2e
