/*
 * Tests two list helpers of the player editor: removing selected entries by index, and deciding
 * whether Next shows another position or finishes, with isLastPosition true only on the final
 * index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PositionPlayers.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;

TEST(PositionPlayersTest, RemovesHighestIndexFirstSoTheOthersStayValid) {
    struct Case {
        const char* label;
        std::vector<int> selected;
        Names expected;
    };
    // Removal goes from the highest index down: duplicates are removed once and indexes past the
    // end are skipped.
    const Case cases[] = {
        {"entries 1 and 3 of five", {1, 3}, {"a", "c", "e"}},
        {"given in any order", {3, 1}, {"a", "c", "e"}},
        {"first and last", {0, 4}, {"b", "c", "d"}},
        {"nothing selected", {}, {"a", "b", "c", "d", "e"}},
        {"past the end is ignored", {7}, {"a", "b", "c", "d", "e"}},
        {"twice selected is removed once", {2, 2}, {"a", "b", "d", "e"}},
        {"all", {0, 1, 2, 3, 4}, {}},
    };
    for (const auto& c : cases) {
        Names names = {"a", "b", "c", "d", "e"};
        removeEntries(names, c.selected);
        EXPECT_EQ(names, c.expected) << c.label;
    }
}

TEST(PositionPlayersTest, NextFinishesOnTheLastPosition) {
    struct Case {
        unsigned current;
        unsigned count;
        NextStep step;
        bool last;
    };
    // This nextStep takes no empty flag. With zero positions it finishes, while isLastPosition is
    // false.
    const Case cases[] = {
        {0, 1, NextStep::Finish, true},  {0, 2, NextStep::ShowNextPosition, false},
        {1, 2, NextStep::Finish, true},  {1, 3, NextStep::ShowNextPosition, false},
        {0, 0, NextStep::Finish, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextStep(c.current, c.count), c.step) << c.current << " of " << c.count;
        EXPECT_EQ(isLastPosition(c.current, c.count), c.last) << c.current << " of " << c.count;
    }
}

}  // namespace

}  // namespace rostrix
