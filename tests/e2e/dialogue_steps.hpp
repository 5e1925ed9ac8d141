#pragma once
// Steps of a dialogue in the real program, each waiting for the screen it needs first, for the
// end-to-end tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "e2e/pty_session.hpp"
#include "support/attributes.hpp"

namespace kelvaro::e2e {

// kelvaro as a job of a shell with job control, as a user starts it: argv for a session in which
// `script` runs after "set -m", with the program as "$0".
inline std::vector<std::string> under_job_control(std::string_view script) {
    return {"bash", "-c", "set -m; " + std::string(script), KELVARO_BINARY};
}

// Whether text stands somewhere on the screen now.
inline bool on_screen(const PtySession& s, std::string_view text) {
    return s.screen_text().find(text) != std::string::npos;
}

// Reads output until text stands somewhere on the screen (and the output has paused); whether
// it came before the deadline.
inline bool shows(PtySession& s, std::string_view text) {
    return s.wait_for([&] { return on_screen(s, text); });
}

// Whether the main menu's bar stands on its entry (1 the first) from one side to the other; on
// a larger terminal the screen stands rows and cols in.
inline bool main_menu_bar_on(const PtySession& s, int entry, int rows = 0, int cols = 0) {
    return s.attr_at(13 + entry + rows, 23 + cols) == testing::attr::kMenuBar &&
           s.attr_at(13 + entry + rows, 50 + cols) == testing::attr::kMenuBar;
}

// The main menu's entry that many rows below the first, once the menu is there.
inline void open_entry(PtySession& s, int downs) {
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
    for (int i = 0; i < downs; ++i) s.key(Key::down);
    s.key(Key::enter);
}

// Answers a calculator's question once its prompt stands on its row.
inline void answer(PtySession& s, int row, std::string_view prompt, std::string_view typed) {
    ASSERT_TRUE(s.wait_for_text(row, 20, prompt)) << s.screen_text();
    s.send(typed);
    s.send("\r");
}

// From a game's hull list of the Solar Federation, as it opens: the Nova Class
// Super-Dreadnought (slot 19, two up), engine tech 9, beam and torpedo tech 10 and 20
// torpedoes, up to the destination menu.
inline void nova_from_the_hull_list(PtySession& s) {
    s.key(Key::up);
    s.key(Key::up);
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Select Engine Tech")) << s.screen_text();
    s.key(Key::up);  // the menu opens on 1: 19 is no tech level
    s.key(Key::up);
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Select Beam Weapons Tech")) << s.screen_text();
    s.key(Key::down);
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Select Torpedos Tech")) << s.screen_text();
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Would like to build Torps.")) << s.screen_text();
    s.send("y\r");
    ASSERT_TRUE(shows(s, "number of Torps. to build=?")) << s.screen_text();
    s.send("20\r");
}

// The destination menu's third item, then the file name.
inline void report_to_file(PtySession& s, int file_name_row, std::string_view name) {
    ASSERT_TRUE(shows(s, "PRINT TO....")) << s.screen_text();
    s.key(Key::down);
    s.key(Key::down);
    s.key(Key::enter);
    ASSERT_TRUE(s.wait_for_text(file_name_row, 5, "Please enter File Name=")) << s.screen_text();
    s.send(name);
    s.send("\r");
}

// "No" to "Check Another Planet ?", back at the main menu.
inline void decline_another(PtySession& s) {
    ASSERT_TRUE(shows(s, "Check Another Planet ?")) << s.screen_text();
    s.send("n");
    s.key(Key::enter);
    ASSERT_TRUE(shows(s, "Make a selection Please")) << s.screen_text();
}

}  // namespace kelvaro::e2e
