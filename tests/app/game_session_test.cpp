#include "app/game_session.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "report/files_in_use.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"
#include "app/turn_notes.hpp"

namespace kelvaro::app {
namespace {

namespace fs = std::filesystem;

TEST(GameNotice, TheDirectoryShortenedFromTheLeftToFit) {
    struct Case {
        fs::path dir;
        std::string notice;
    };
    const std::string deep = "/games/" + std::string(40, 'x') + "/mygame";
    const Case cases[] = {
        {"/games/nova", "Game: /games/nova"},
        {"/games/nova/", "Game: /games/nova"},
        {"/games/./nova/../nova", "Game: /games/nova"},
        {"/", "Game: /"},
        // 52 cells in all: the prefix, the cut and the end of the name.
        {deep, "Game: ..." + deep.substr(deep.size() - 43)},
        // UTF-8 names in code page 437; bytes that are no character show as "?".
        {"/games/caf\xC3\xA9", "Game: /games/caf\x82"},
        {"/games/\xE2\x82\xAC\xFF", "Game: /games/??"},
    };
    for (const Case& c : cases) {
        const std::string notice = game_notice(c.dir, 52);
        EXPECT_EQ(notice, c.notice) << c.dir;
        EXPECT_LE(notice.size(), 52u);
    }
    EXPECT_EQ(game_notice("relative", 52),
              game_notice(fs::current_path() / "relative", 52));
    game::PlayerTurn turn;
    turn.player = 7;
    turn.turn = 61;
    EXPECT_EQ(game_notice("/games/nova", 52, &turn), "Player 7, turn 61: /games/nova");
    EXPECT_EQ(game_notice(deep, 52, &turn), "Player 7, turn 61: ..." + deep.substr(deep.size() - 30));
    const game::HostConfiguration phost = game::default_host_configuration(game::HostKind::phost);
    EXPECT_EQ(game_notice("/games/nova", 52, &turn, &phost), "Player 7, turn 61, PHost: /games/nova");
    EXPECT_EQ(game_notice("/games/nova", 52, nullptr, &phost), "Game: /games/nova");
}

// Which host a turn is played under, and what the start-up note says of its configuration.
TEST(GameSession, TheHostAndItsNoteComeFromTheDirectoryOrTheCommandLine) {
    testing::TempDir temp;
    testing::copy_unpacked_turn(temp.path());
    fs::remove(temp / "hconfig.hst");
    const auto host_of = [&](std::optional<game::HostKind> host) {
        const GameSession session = open_game(temp.path(), std::nullopt, host);
        return std::pair{session.directory.configuration.options.kind, session.directory.turn->notes};
    };
    const auto [kind, notes] = host_of(std::nullopt);
    EXPECT_EQ(kind, game::HostKind::host);
    ASSERT_EQ(notes.size(), 1u);
    // The directory, cut from the left where it is long, in 40 cells at most.
    const std::string after = temp.path().filename().string() + ": the standard HOST settings are used";
    EXPECT_TRUE(notes[0].starts_with("No host configuration in ")) << notes[0];
    EXPECT_TRUE(notes[0].ends_with(after)) << notes[0];
    EXPECT_LE(notes[0].size(), 25 + 40 + 36u);
    EXPECT_TRUE(host_of(game::HostKind::phost).second.back().ends_with(": the standard PHost settings are used"));

    // The file's notes stand first; --host names the kind, the file still gives the options.
    testing::write_file(temp / "pconfig.src", "CloakFuelBurn = 9\nColonistTaxRate = 1,2,3,4,5,6,7,8,9,10,11,12\n");
    EXPECT_EQ(host_of(std::nullopt), (std::pair{game::HostKind::phost, std::vector<std::string>{
        "pconfig.src line 2: ColonistTaxRate has 12 values, needs 11; the defaults are used"}}));
    const GameSession as_host = open_game(temp.path(), std::nullopt, game::HostKind::host);
    EXPECT_EQ(as_host.directory.configuration.options.kind, game::HostKind::host);
    EXPECT_EQ(as_host.directory.configuration.options.cloak_fuel_burn.of(1), 9);
    EXPECT_TRUE(report::is_file_in_use(*report::identity_of(temp / "pconfig.src")));
    EXPECT_TRUE(report::is_name_in_use(temp / "HCONFIG.HST"));

    // Without a turn there is nothing to note.
    testing::TempDir map_only;
    testing::copy_standard_game(map_only.path());
    EXPECT_FALSE(open_game(map_only.path()).directory.turn);
}

TEST(TurnNote, AtMostEightLinesAndHowManyMore) {
    const auto notes = [](std::size_t n) {
        std::vector<std::string> all;
        for (std::size_t i = 1; i <= n; ++i) all.push_back("note " + std::to_string(i));
        return all;
    };
    EXPECT_TRUE(turn_note_lines(notes(0)).empty());
    EXPECT_EQ(turn_note_lines(notes(2)), (std::vector<std::string>{" note 1 ", " note 2 "}));
    EXPECT_EQ(turn_note_lines(notes(8)).back(), " note 8 ");
    const auto eleven = turn_note_lines(notes(11));
    ASSERT_EQ(eleven.size(), 9u);
    EXPECT_EQ(eleven[7], " note 8 ");
    EXPECT_EQ(eleven[8], " ... and 3 more ");
}

TEST(GameSession, TheTurnsFilesAndEveryTurnFileNameAreInUse) {
    testing::TempDir temp;
    testing::copy_unpacked_turn(temp.path());
    const GameSession session = open_game(temp.path());
    ASSERT_TRUE(session.directory.turn);
    for (const char* name : {"gen7.dat", "pdata7.dat", "pdata7.dis", "bdata7.dat", "bdata7.dis"}) {
        EXPECT_TRUE(report::is_file_in_use(*report::identity_of(temp / name))) << name;
    }
    // A report under such a name would be read as a turn from the next start on, or would take
    // the place of the player's ships, messages or outgoing turn, which the program never reads.
    for (const char* name : {"player7.rst", "PLAYER3.RST", "gen11.dat", "bdata2.dis", "ship7.dat",
                             "SHIP7.DIS", "player7.trn", "target7.dat", "shipxy7.dat", "vcr7.dat",
                             "mdata7.dat", "kore7.dat", "skore7.dat", "util7.dat", "contrl7.dat",
                             "control.dat", "CONTROL.DAT"}) {
        EXPECT_TRUE(report::is_name_in_use(temp / name)) << name;
    }
    EXPECT_FALSE(report::is_name_in_use(temp / "player7.txt"));
}

TEST(GameSession, TheGamesFilesAreInUseForTheRun) {
    testing::TempDir temp;
    testing::copy_standard_game(temp.path());
    const auto in_use = [&](const char* name) {
        return report::is_file_in_use(*report::identity_of(temp / name));
    };
    {
        const GameSession session = open_game(temp.path());
        for (const char* name : {"hullspec.dat", "engspec.dat", "beamspec.dat", "torpspec.dat",
                                 "truehull.dat", "race.nm", "xyplan.dat", "planet.nm"}) {
            EXPECT_TRUE(in_use(name)) << name;
        }
    }
    EXPECT_FALSE(in_use("hullspec.dat"));
}

// The game is read by name in any letter case, so its names are taken as well: those of files
// it holds in another case and those of files it does not hold.
TEST(GameSession, TheGamesFileNamesAreInUseInAnyCase) {
    testing::TempDir temp;
    testing::copy_standard_game(temp.path());
    fs::rename(temp / "xyplan.dat", temp / "XYPLAN.DAT");
    fs::remove(temp / "race.nm");
    {
        const GameSession session = open_game(temp.path());
        for (const char* name : {"xyplan.dat", "Xyplan.Dat", "race.nm", "RACE.NM", "HULLSPEC.DAT"}) {
            EXPECT_TRUE(report::is_name_in_use(temp / name)) << name;
        }
        EXPECT_FALSE(report::is_name_in_use(temp / "planetxy.dat"));
    }
    EXPECT_FALSE(report::is_name_in_use(temp / "xyplan.dat"));
}

}  // namespace
}  // namespace kelvaro::app
