// kelvaro --summary's output: the summary's lines with LF on out, the turn's notes on err, and
// the exit status when out cannot take it.

#include "app/summary_output.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "summary/turn_summary.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::app {
namespace {

class SummaryOutput : public ::testing::Test {
protected:
    SummaryOutput() {
        testing::copy_standard_game(dir.path());
        testing::copy_unpacked_turn(dir.path());
    }
    // What print_turn_summary wrote to out and err, and its status.
    struct Printed {
        int status;
        std::string out, err;
    };
    Printed print(std::FILE* out = nullptr) {
        const GameSession game = open_game(dir.path());
        std::FILE* out_file = std::fopen((dir / "out.txt").c_str(), "w");
        std::FILE* err_file = std::fopen((dir / "err.txt").c_str(), "w");
        const int status = print_turn_summary(game, out ? out : out_file, err_file);
        std::fclose(out_file);
        std::fclose(err_file);
        return {status, testing::read_file(dir / "out.txt"), testing::read_file(dir / "err.txt")};
    }

    testing::TempDir dir;
};

TEST_F(SummaryOutput, TheSummaryWithLineFeedsAndNoNotes) {
    std::string expected;
    for (const std::string& line : summary::turn_summary(game::load_game_directory(dir.path()))) {
        expected += line + "\n";
    }
    const Printed printed = print();
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.out, expected);
    EXPECT_EQ(printed.err, "");
}

TEST_F(SummaryOutput, TheTurnsNotesGoToErrEachAfterNote) {
    testing::patch_le16(dir / "pdata7.dat", testing::record_at(testing::kPlanetRecord, 0), 3);
    testing::reseal_unpacked(dir.path());
    const Printed printed = print();
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.err, "note: pdata7.dat: planet 1 is player 3's, left out\n");
    EXPECT_EQ(printed.out.find("Ceti Alpha one"), std::string::npos);
}

TEST_F(SummaryOutput, AFullDiskIsStatusOneAndSaidOnErr) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    const Printed printed = print(full);
    std::fclose(full);
    EXPECT_EQ(printed.status, 1);
    EXPECT_EQ(printed.err, "kelvaro: cannot write to standard output: No space left on device\n");
}

TEST_F(SummaryOutput, ADirectoryWithoutATurnIsStatusTwo) {
    const testing::TempDir bare;
    testing::copy_standard_game(bare.path());
    const GameSession game = open_game(bare.path());
    std::FILE* sink = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(print_turn_summary(game, sink, err), 2);
    std::rewind(err);
    char text[200] = {};
    EXPECT_NE(std::fgets(text, sizeof text, err), nullptr);
    EXPECT_EQ(std::string(text), "kelvaro: " + bare.path().string() + " holds no player's turn to summarise\n");
    std::fclose(sink);
    std::fclose(err);
}

}  // namespace
}  // namespace kelvaro::app
