#pragma once
// A game directory "game" in a private temporary directory: the standard ship list and map with
// player 7's turn 61 unpacked, and the real program started in the directory above it with
// --game game; and the steps through its "Select Planet" list and the values standing typed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/dialogue_steps.hpp"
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

// The position of a planet in the "Select Planet" list after "Type the values".
inline int planet_downs(int id) {
    static const std::vector<int> ids = {1,   30,  52,  56,  75,  94,  118, 133, 151, 155, 167, 190,
                                         192, 206, 208, 260, 299, 332, 336, 338, 354, 355, 358, 361,
                                         363, 369, 379, 413, 423, 426, 437, 452, 492, 495, 499};
    int downs = 1;
    for (int each : ids) {
        if (each == id) return downs;
        ++downs;
    }
    return -1;
}

inline void choose_planet(PtySession& s, int id) {
    ASSERT_TRUE(shows(s, "Select Planet")) << s.screen_text();
    for (int i = 0; i < planet_downs(id); ++i) s.key(Key::down);
    s.key(Key::enter);
}

// Enter on a question once its value stands typed after the prompt.
inline void accept(PtySession& s, int row, const std::string& prompt_and_value) {
    ASSERT_TRUE(s.wait_for_text(row, 20, prompt_and_value)) << s.screen_text();
    s.key(Key::enter);
}

// From the main menu (on its first entry) through planet 133's tax questions and menus, each
// taken as it stands (its natives as `natives` stand typed), to the destination menu.
inline void tax_of_planet_133(PtySession& s, const std::string& natives = "7213300") {
    open_entry(s, 1);
    choose_planet(s, 133);
    accept(s, 5, "Tax Rate Imposed = 5");
    accept(s, 6, "Native Population on Planet = " + natives);
    accept(s, 7, "Colonists On The Planet = 38300");
    ASSERT_TRUE(shows(s, "Select Goverment")) << s.screen_text();
    s.key(Key::enter);  // on the planet's own government (Fuedal)
    ASSERT_TRUE(shows(s, "Select Native Race")) << s.screen_text();
    s.key(Key::enter);  // on its natives' race (ghipsoidal)
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
}

}  // namespace kelvaro::e2e
