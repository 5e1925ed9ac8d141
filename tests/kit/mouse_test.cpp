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
        while (script.pending() > 0) platform::inkey();
    }
};

TEST_F(MouseOperations, PositionsInVirtualPixelsAndPressesClearedByReading) {
    std::int16_t buttons = 0;
    MOUSERESET(buttons);
    EXPECT_NE(buttons, 0);
    EXPECT_FALSE(platform::mouse().shown);
    MOUSESHOW();
    EXPECT_TRUE(platform::mouse().shown);

    std::int16_t x = -1, y = -1;
    MOUSESETPOS(232, 72);
    MOUSEGETPOS(x, y);
    EXPECT_EQ(x, 232);
    EXPECT_EQ(y, 72);

    script.click(5, 12).click(5, 12, platform::Button::right).click(6, 1);
    take_clicks();
    MOUSEGETPOS(x, y);
    EXPECT_EQ(x, 0);  // column 1
    EXPECT_EQ(y, 40);  // row 6
    std::int16_t left = 0, right = 0;
    MOUSEPRESSES(left, right);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 1);
    MOUSEPRESSES(left, right);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);

    // A reset drops the presses not yet read and hides the pointer.
    script.click(1, 1);
    take_clicks();
    MOUSERESET(buttons);
    EXPECT_FALSE(platform::mouse().shown);
    EXPECT_FALSE(mouse_pressed());
    MOUSEHIDE();
    EXPECT_FALSE(platform::mouse().shown);
}

TEST_F(MouseOperations, WithoutAMouseEveryOperationLeavesItsArgumentsAlone) {
    script.set_mouse(false);
    std::int16_t buttons = 7;
    MOUSERESET(buttons);
    EXPECT_EQ(buttons, 0);
    MOUSESHOW();
    EXPECT_FALSE(platform::mouse().shown);
    MOUSESETPOS(160, 80);
    script.click(3, 3);
    take_clicks();

    std::int16_t x = 11, y = 22, left = 33, right = 44;
    MOUSEGETPOS(x, y);
    MOUSEPRESSES(left, right);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 22);
    EXPECT_EQ(left, 33);
    EXPECT_EQ(right, 44);
    EXPECT_FALSE(mouse_pressed());
}

}  // namespace
}  // namespace kelvaro::kit
