#include "kit/text_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/keys.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::kit {
namespace {

using platform::Key;
using namespace testing::keys;

// Twelve lines "line 1" .. "line 12", the fifth 25 wide.
std::vector<std::string> numbered_lines() {
    std::vector<std::string> lines;
    for (int k = 1; k <= 12; ++k) lines.push_back("line " + std::to_string(k));
    lines[4] = "line 5 is wider than that";
    return lines;
}

// A view of 5 rows and 8 columns over the twelve lines: each row a key pressed after the ones
// before, and where the view stands then.
TEST(TextView, KeysMoveWithinTheLinesAndStopAtTheirEnds) {
    const std::vector<std::string> lines = numbered_lines();
    TextView view(lines, {.top = 2, .left = 3, .bottom = 6, .right = 10});
    struct Step {
        Key key;
        ViewResult result;
        int top, left;
    };
    const Step steps[] = {
        {kUp, ViewResult::unchanged, 0, 0},
        {kDown, ViewResult::moved, 1, 0},
        {kPgDn, ViewResult::moved, 6, 0},
        {kPgDn, ViewResult::moved, 7, 0},  // the last page: lines 8 to 12
        {kDown, ViewResult::unchanged, 7, 0},
        {kPgUp, ViewResult::moved, 2, 0},
        {kHome, ViewResult::moved, 0, 0},
        {kEnd, ViewResult::moved, 7, 0},
        {kRight, ViewResult::moved, 7, 10},
        {kRight, ViewResult::moved, 7, 17},  // the widest line's end at the right edge
        {kRight, ViewResult::unchanged, 7, 17},
        {kLeft, ViewResult::moved, 7, 7},
        {kLeft, ViewResult::moved, 7, 0},
        {Key::character('x'), ViewResult::refused, 7, 0},
        {Key::extended(platform::scan::kF1), ViewResult::refused, 7, 0},
        {Key::character(platform::kEsc), ViewResult::closed, 7, 0},
        {Key::character(platform::kEnter), ViewResult::closed, 7, 0},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(view.press(step.key), step.result) << step.top << "," << step.left;
        EXPECT_EQ(view.top(), step.top);
        EXPECT_EQ(view.left(), step.left);
    }
}

TEST(TextView, LinesThatFitDoNotMove) {
    const std::vector<std::string> lines{"one", "two"};
    TextView view(lines, {.top = 2, .left = 3, .bottom = 6, .right = 10});
    for (const Key key : {kDown, kPgDn, kEnd, kRight}) EXPECT_EQ(view.press(key), ViewResult::unchanged);
    EXPECT_EQ(view.position(), " Lines 1-2 of 2 ");
}

using TextViewDrawing = testing::ScriptedTest;

TEST_F(TextViewDrawing, TheInteriorShowsTheLinesFromItsCornerAndTheFrameWhere) {
    const std::vector<std::string> lines = numbered_lines();
    TextView view(lines, {.top = 2, .left = 3, .bottom = 6, .right = 10});
    view.press(kDown);
    view.press(kDown);
    view.press(kRight);
    view.draw(platform::screen(), 0x70);
    // Row 7 is the frame's line under the interior, the position on it past the box's width.
    EXPECT_EQ(testing::picture(2, 3, 8, 5),
              "        \n"
              "        \n"
              "wider th\n"
              "        \n"
              "        \n");
    EXPECT_EQ(testing::picture(7, 3, 38, 1), " Lines 3-7 of 12, columns 11-18 of 25 \n");
    view.press(kLeft);
    view.draw(platform::screen(), 0x70);
    EXPECT_EQ(testing::picture(2, 3, 8, 5),
              "line 3  \n"
              "line 4  \n"
              "line 5 i\n"
              "line 6  \n"
              "line 7  \n");
}

}  // namespace
}  // namespace kelvaro::kit
