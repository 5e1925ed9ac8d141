#include "kit/remembered_list.hpp"

#include <gtest/gtest.h>

#include "support/attributes.hpp"
#include "support/scripted_screen.hpp"

namespace kelvaro::kit {
namespace {

class Remembered : public testing::ScriptedTest {
protected:
    Remembered() {
        list.add("  1 One", "One", 1);
        list.add(" 30 Thirty", "Thirty", 30);
        list.add("133 Many", "Many", 133);
    }
    // The item the bar stands on when the list is shown next.
    int opens_on() {
        EXPECT_THROW(list.choose(), platform::scripted::ScriptExhausted);
        for (int item = 1; item <= 4; ++item) {
            if (testing::attr_at(4 + item, 12) == testing::attr::kMenuBar) return item;
        }
        return 0;
    }

    RememberedList list{"Select Planet", "Type the values", CellPoint{.row = 3, .col = 12}, 15};
};

// After a record's pass the list opens on the next record, after the last one on the first
// item; after the first item, there again.
TEST_F(Remembered, SteppingPastARecordOpensOnTheNext) {
    script.type("30\r");
    ASSERT_TRUE(list.choose());
    EXPECT_EQ(list.record(), 1u);
    list.step_past_record();
    EXPECT_EQ(opens_on(), 4);
    script.type("133\r");
    ASSERT_TRUE(list.choose());
    list.step_past_record();
    EXPECT_EQ(opens_on(), 1);
    script.type("\r");
    ASSERT_TRUE(list.choose());
    list.step_past_record();
    EXPECT_EQ(opens_on(), 1);
    EXPECT_EQ(list.record(), std::nullopt);
}

// Esc keeps the choice before.
TEST_F(Remembered, EscKeepsTheChoiceBefore) {
    script.type("1\r");
    ASSERT_TRUE(list.choose());
    script.type("\x1b");
    EXPECT_FALSE(list.choose());
    EXPECT_EQ(list.record(), 0u);
}

}  // namespace
}  // namespace kelvaro::kit
