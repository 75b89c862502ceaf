#include "AutoAddRule.h"

#include <gtest/gtest.h>

namespace rostrix {

namespace {

TEST(AutoAddRuleTest, TakesTwicePicksPlusThreeOrWhatThereIs) {
    struct Case {
        unsigned picks;
        size_t players;
        size_t expected;
    };
    for (const Case& c : {Case{2, 30, 7}, Case{1, 30, 5}, Case{0, 30, 3}, Case{2, 7, 7},
                          Case{2, 4, 4}, Case{3, 0, 0}}) {
        EXPECT_EQ(autoAddCount(c.picks, c.players), c.expected)
            << c.picks << " picks, " << c.players << " players";
    }
}

}  // namespace

}  // namespace rostrix
