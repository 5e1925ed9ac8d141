#pragma once
// A game directory "game" in a private temporary directory: the standard ship list and map with
// player 7's turn 61 unpacked, and the real program started in the directory above it with
// --game game.

#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/pty_session.hpp"
#include "support/standard_game.hpp"
#include "support/temp_files.hpp"
#include "support/turn_fixture.hpp"

namespace kelvaro::e2e {

class TurnGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(game);
        testing::copy_standard_game(game);
        testing::copy_unpacked_turn(game);
    }
    Options options() const {
        Options o;
        o.cwd = temp.path().string();
        o.argv = {KELVARO_BINARY, "--game", "game"};
        return o;
    }

    testing::TempDir temp;
    const std::filesystem::path game = temp / "game";
};

}  // namespace kelvaro::e2e
