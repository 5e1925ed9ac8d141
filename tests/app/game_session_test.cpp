#include "app/game_session.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "report/files_in_use.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"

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
