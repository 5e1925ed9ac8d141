// kelvaro-mkplanetxy as a user runs it: arguments, messages, exit status and the file it makes.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/program_run.hpp"
#include "support/temp_files.hpp"

namespace {

namespace fs = std::filesystem;

// KELVARO_BIN_DIR is a macro the build must define as a string; without it this file does not
// compile.
const std::string kTool = std::string(KELVARO_BIN_DIR) + "/kelvaro-mkplanetxy";

using ToolRun = kelvaro::e2e::ProgramRun;

// The tool gets dir as its current directory, so "GAME" resolves there, planetxy.dat lands there,
// and messages can be compared with the short relative path as it was typed.
ToolRun run_tool(const fs::path& dir, const std::vector<std::string>& args) {
    return kelvaro::e2e::run_program(kTool, args, dir);
}

// Each test gets its own temporary directory holding GAME with a valid map and name file, so a
// planetxy.dat left by one test cannot make another one's run refuse to write.
class Mkplanetxy : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(dir / "GAME");
        // A DOS-era game directory: upper-case names, planet 1 of the standard map first.
        std::string xy, nm;
        // Both files are built record by record in planet order: 500 map records of 6 bytes make
        // 3000 bytes, 500 names of 20 bytes make 10000. Planet n after the first lies at (1000 +
        // n, 3000 - n), for instance planet 2 at (1002, 2998), so no two of these share a
        // position.
        for (int n = 1; n <= 500; ++n) {
            std::int16_t x = n == 1 ? 1337 : static_cast<std::int16_t>(1000 + n);
            std::int16_t y = n == 1 ? 2352 : static_cast<std::int16_t>(3000 - n);
            for (std::int16_t v : {x, y, std::int16_t{0}}) {
                // Low byte first whatever the host's byte order: 1337 is 0x0539 and goes out as 39
                // 05.
                xy.push_back(static_cast<char>(v & 0xFF));
                xy.push_back(static_cast<char>((v >> 8) & 0xFF));
            }
            std::string name = n == 1 ? "Ceti Alpha one" : "World " + std::to_string(n);
            // A name must not exceed 20 bytes: the subtraction is unsigned and would wrap to a
            // huge count of spaces.
            nm += name + std::string(20 - name.size(), ' ');
        }
        // The unnamed stream closes at the end of the statement, so the bytes are on file before
        // the tool is started.
        std::ofstream(dir / "GAME" / "XYPLAN.DAT", std::ios::binary) << xy;
        std::ofstream(dir / "GAME" / "PLANET.NM", std::ios::binary) << nm;
    }
    std::string contents(const fs::path& p) { return kelvaro::testing::read_file(p); }

    const kelvaro::testing::TempDir temp;
    // Members are initialised in the order they are declared, so temp has to stand before the
    // reference taken from it.
    const fs::path& dir = temp.path();
};

TEST_F(Mkplanetxy, WritesPlanetxyDatInTheCurrentDirectory) {
    ToolRun run = run_tool(dir, {"GAME"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string file = contents(dir / "planetxy.dat");
    // 500 records of 24 bytes: the 20-byte name, then x and y of two bytes each. The map's third
    // value is not carried over.
    ASSERT_EQ(file.size(), 12000u);
    // 1337 is 0x0539 and 2352 is 0x0930, stored low byte first after the padded name.
    EXPECT_EQ(file.substr(0, 24), std::string("Ceti Alpha one      \x39\x05\x30\x09", 24));
}

// The line that says what was written is part of the answer: lost on a full device or a closed
// standard output, the run fails, though the planet file is in place.
TEST_F(Mkplanetxy, ALostReportLineFailsTheRun) {
    const struct {
        const char* redirection;
        const char* reason;
    } cases[] = {
        {">/dev/full", "No space left on device"},
        {">&-", "Bad file descriptor"},
    };
    for (const auto& c : cases) {
        // The file from the round before would otherwise be refused as already existing, and the
        // run would fail for the wrong reason.
        fs::remove(dir / "planetxy.dat");
        // The shell takes the first argument after the script as $0, so the tool's path never
        // becomes part of the script text and may hold spaces. The redirection has to be script
        // text to take effect.
        const ToolRun run =
            kelvaro::e2e::run_program("/bin/sh", {"-c", std::string("\"$0\" GAME ") + c.redirection, kTool}, dir);
        EXPECT_EQ(run.status, 1) << c.redirection;
        EXPECT_EQ(run.err, std::string("kelvaro-mkplanetxy: cannot write to standard output: ") +
                               c.reason + "\n");
        EXPECT_EQ(fs::file_size(dir / "planetxy.dat"), 12000u) << c.redirection;
    }
}

TEST_F(Mkplanetxy, WritesAnotherFileWithDashO) {
    // Three spellings of one option: short with a separate value, long with "=", and long with a
    // separate value after the directory. The first list names its type because the loop's element
    // type is deduced from it; bare braces give nothing to deduce from.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-o", "other.dat", "GAME"}, {"--output=other.dat", "GAME"},
          {"GAME", "--output", "other.dat"}}) {
        fs::remove(dir / "other.dat");
        ToolRun run = run_tool(dir, args);
        ASSERT_EQ(run.status, 0) << args[0] << ": " << run.err;
        EXPECT_EQ(fs::file_size(dir / "other.dat"), 12000u) << args[0];
        EXPECT_FALSE(fs::exists(dir / "planetxy.dat")) << args[0];
    }
}

TEST_F(Mkplanetxy, KeepsAnExistingFileUnlessForced) {
    // Four bytes that are no planet file, so an untouched file and a replaced one are easy to tell
    // apart.
    std::ofstream(dir / "planetxy.dat") << "mine";
    ToolRun refused = run_tool(dir, {"GAME"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "kelvaro-mkplanetxy: 'planetxy.dat' already exists; give --force to replace it\n");
    EXPECT_EQ(contents(dir / "planetxy.dat"), "mine");

    for (const char* force : {"--force", "-f"}) {
        // Written anew in each round, so that -f also meets a foreign file and not the one --force
        // has just made.
        std::ofstream(dir / "planetxy.dat") << "mine";
        ToolRun forced = run_tool(dir, {force, "GAME"});
        EXPECT_EQ(forced.status, 0) << force << ": " << forced.err;
        EXPECT_EQ(fs::file_size(dir / "planetxy.dat"), 12000u) << force;
    }
}

TEST_F(Mkplanetxy, ExplainsFailures) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    fs::create_directory(dir / "EMPTY");
    // The link's target is its own name, so following it never ends and the system reports a loop.
    fs::create_symlink("LOOP", dir / "LOOP");
    fs::create_directory(dir / "SHORT");
    std::ofstream(dir / "SHORT" / "xyplan.dat", std::ios::binary) << std::string(100, '\0');
    // With a complete name file beside it, the 100-byte map is the only thing wrong with SHORT.
    fs::copy_file(dir / "GAME" / "PLANET.NM", dir / "SHORT" / "planet.nm");
    const Case cases[] = {
        {{}, 2, "kelvaro-mkplanetxy: no game directory given\n"},
        {{"--frobnicate", "GAME"}, 2, "kelvaro-mkplanetxy: unknown option '--frobnicate'\n"},
        {{"GAME", "-o"}, 2, "kelvaro-mkplanetxy: option '-o' needs a file name\n"},
        {{"--output=", "GAME"}, 2, "kelvaro-mkplanetxy: option '--output' needs a file name\n"},
        {{"GAME", "GAME"}, 2, "kelvaro-mkplanetxy: only one game directory, please\n"},
        // A game directory that cannot be used: 2, as from kelvaro --game.
        {{"NOWHERE"}, 2, "kelvaro-mkplanetxy: game directory 'NOWHERE' does not exist\n"},
        {{"LOOP"}, 2, "kelvaro-mkplanetxy: cannot read 'LOOP': Too many levels of symbolic links\n"},
        {{"EMPTY"}, 2, "kelvaro-mkplanetxy: no xyplan.dat in 'EMPTY'\n"},
        {{"SHORT"}, 2,
         "kelvaro-mkplanetxy: 'SHORT/xyplan.dat' holds 100 bytes, not the 3000 of 500 map records\n"},
        // The output cannot be written: 1.
        {{"-o", "no/such/dir.dat", "GAME"}, 1,
         "kelvaro-mkplanetxy: cannot write 'no/such/dir.dat': No such file or directory\n"},
        {{"-f", "-o", "GAME/XYPLAN.DAT", "GAME"}, 1,
         "kelvaro-mkplanetxy: 'GAME/XYPLAN.DAT' is one of the game files it is made from\n"},
        // Beside XYPLAN.DAT, a new xyplan.dat would be read as the game's map from then on.
        {{"-o", "GAME/xyplan.dat", "GAME"}, 1,
         "kelvaro-mkplanetxy: 'GAME/xyplan.dat' has the name of one of the game's files\n"},
        {{"-o", "GAME/Race.nm", "GAME"}, 1,
         "kelvaro-mkplanetxy: 'GAME/Race.nm' has the name of one of the game's files\n"},
        // Not even --force replaces a player's turn, nor makes one.
        {{"-f", "-o", "GAME/Player7.RST", "GAME"}, 1,
         "kelvaro-mkplanetxy: 'GAME/Player7.RST' has the name of one of the game's files\n"},
        {{"-f", "-o", "GAME/ship3.dat", "GAME"}, 1,
         "kelvaro-mkplanetxy: 'GAME/ship3.dat' has the name of one of the game's files\n"},
    };
    // The case above asks for Player7.RST, which on a case-sensitive file system is another file
    // than this one. The refusal therefore goes by the name without regard to case, and the turn
    // must still read the same after the loop.
    std::ofstream(dir / "GAME" / "player7.rst", std::ios::binary) << "the player's turn";
    for (const auto& c : cases) {
        ToolRun run = run_tool(dir, c.args);
        EXPECT_EQ(run.status, c.status) << c.err;
        // Only the beginning is compared, so a message may be followed by further lines. A shorter
        // output is cut to what there is and compares unequal.
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(run.out, "");
    }
    // Checked once after the loop, since a file made by any of the refused runs would still be
    // there.
    EXPECT_FALSE(fs::exists(dir / "planetxy.dat"));
    EXPECT_FALSE(fs::exists(dir / "GAME" / "xyplan.dat"));
    EXPECT_FALSE(fs::exists(dir / "GAME" / "Race.nm"));
    EXPECT_FALSE(fs::exists(dir / "GAME" / "ship3.dat"));
    EXPECT_EQ(contents(dir / "GAME" / "player7.rst"), "the player's turn");
    EXPECT_EQ(fs::file_size(dir / "GAME" / "XYPLAN.DAT"), 3000u);
}

TEST_F(Mkplanetxy, HelpAndVersionGoToStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        ToolRun run = run_tool(dir, {help});
        EXPECT_EQ(run.status, 0) << help;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the output begins with the usage line.
        EXPECT_EQ(run.out.rfind("Usage: kelvaro-mkplanetxy [-f] [-o FILE] GAME_DIR\n", 0), 0u) << help;
        EXPECT_NE(run.out.find("--output=FILE"), std::string::npos) << help;
        EXPECT_EQ(run.err, "") << help;
    }
    for (const char* version : {"--version", "-V"}) {
        ToolRun run = run_tool(dir, {version});
        EXPECT_EQ(run.status, 0) << version;
        EXPECT_EQ(run.out, "kelvaro-mkplanetxy 3.31\n") << version;
        EXPECT_EQ(run.err, "") << version;
    }
    EXPECT_FALSE(fs::exists(dir / "planetxy.dat"));
}

}  // namespace
