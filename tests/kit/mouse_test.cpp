/*
 * Checks the mouse calls of the kit against a scripted machine: moving and reading the pointer in
 * screen cells, counting button presses and clearing them. A scripted click counts only once the
 * machine has taken it from the script, so the tests queue their clicks, drain them with
 * take_clicks() and then read the state. Reading the presses also empties the counters.
 */
#include "kit/mouse.hpp"

#include <gtest/gtest.h>

#include "platform/machine.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::kit {
namespace {

class MouseOperations : public testing::ScriptedTest {
protected:
    // Lets the machine take every scripted click into the mouse state.
    void take_clicks() {
        while (script.pending() > 0) platform::key_if_typed();
    }
};

TEST_F(MouseOperations, PointerCellsAndPressesClearedByReading) {
    EXPECT_TRUE(reset_mouse());

    move_pointer_to({10, 30});
    EXPECT_EQ(pointer_cell(), (CellPoint{10, 30}));
    // The machine keeps virtual pixels, 8 to a cell.
    EXPECT_EQ(platform::mouse().x, 232);
    // Cells count from 1, so cell (10, 30) gives x = (30 - 1) * 8 = 232 and y = (10 - 1) * 8 = 72.
    EXPECT_EQ(platform::mouse().y, 72);

    script.click(5, 12).click(5, 12, platform::Button::right).click(6, 1);
    take_clicks();
    EXPECT_EQ(pointer_cell(), (CellPoint{6, 1}));
    const Presses presses = take_presses();
    EXPECT_EQ(presses.left, 2);
    EXPECT_EQ(presses.right, 1);
    const Presses again = take_presses();
    EXPECT_EQ(again.left, 0);
    EXPECT_EQ(again.right, 0);

    // A reset drops the presses not yet read.
    script.click(1, 1);
    take_clicks();
    reset_mouse();
    EXPECT_FALSE(take_mouse_press());
}

TEST_F(MouseOperations, WithoutAMouseNothingMovesAndNothingIsPressed) {
    script.set_mouse(false);
    EXPECT_FALSE(reset_mouse());
    move_pointer_to({11, 21});
    script.click(3, 3);
    take_clicks();

    EXPECT_EQ(pointer_cell(), std::nullopt);
    EXPECT_EQ(platform::mouse().x, 0);
    EXPECT_EQ(platform::mouse().y, 0);
    const Presses presses = take_presses();
    EXPECT_EQ(presses.left, 0);
    EXPECT_EQ(presses.right, 0);
    EXPECT_FALSE(take_mouse_press());
}

}  // namespace
}  // namespace kelvaro::kit
