#pragma once
// The fixture of the planet calculators' dialogue tests: the calculator run on the scripted
// screen, with a private directory for its report file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/player_turn.hpp"
#include "support/scripted_screen.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::planets {

template <void (*Calculator)(const game::PlayerTurn*)>
class PlanetDialogue : public testing::ScriptedTest {
protected:
    // Runs the calculator until the script runs out, leaving the screen as it was then.
    void run_until_script_ends() { EXPECT_THROW(Calculator(nullptr), platform::scripted::ScriptExhausted); }

    std::string report_file() const { return testing::read_file(report_path); }

    testing::TempDir dir;
    const std::filesystem::path report_path = dir / "report.txt";
};

}  // namespace kelvaro::planets
