/*
 * Tests the editor's decisions that need no window: removing several selected entries at once,
 * choosing what Next does from the current index, the position count and whether the list is
 * empty, the message for an empty position, and whether a batch dialog result replaces the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/DialogResults.h"
#include "dialogs/PositionPlayersDialogLogic.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;

TEST(PositionPlayersTest, RemovesHighestIndexFirstSoTheOthersStayValid) {
    struct Case {
        const char* label;
        std::vector<int> selected;
        Names expected;
    };
    // With 1 and 3 selected, index 3 ("d") goes first and then index 1 ("b"), leaving a, c, e.
    // Removing 1 first would have shifted "e" into index 3. Duplicate indexes count once, and
    // indexes past the end are skipped.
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

TEST(PositionPlayersTest, NextFinishesOnTheLastPositionAndNeverLeavesAnEmptyOne) {
    struct Case {
        unsigned current;
        unsigned count;
        bool empty;
        NextStep step;
        bool last;
    };
    // An empty list is refused even on the last position, while isLastPosition still reports it as
    // last. With zero positions, Next finishes at once.
    const Case cases[] = {
        {0, 1, false, NextStep::Finish, true},
        {0, 2, false, NextStep::ShowNextPosition, false},
        {1, 2, false, NextStep::Finish, true},
        {1, 3, false, NextStep::ShowNextPosition, false},
        {0, 2, true, NextStep::RefuseEmptyPosition, false},
        {1, 2, true, NextStep::RefuseEmptyPosition, true},
        {0, 0, true, NextStep::Finish, false},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.current) + " of " + std::to_string(c.count) +
                                  (c.empty ? ", empty" : "");
        EXPECT_EQ(nextStep(c.current, c.count, c.empty), c.step) << label;
        EXPECT_EQ(isLastPosition(c.current, c.count), c.last) << label;
    }
    EXPECT_EQ(emptyPositionMessage("defencemen"),
              "No players are listed for the position \"defencemen\".\nAdd the players "
              "eligible at this position before going on.");
}

TEST(PositionPlayersTest, OnlyBatchOKWithNamesReplacesTheList) {
    struct Case {
        const char* label;
        int result;
        Names found;
        bool replaces;
    };
    // Only kBatchAccepted with at least one name replaces the list. An accepted empty result keeps
    // the names already typed.
    const Case cases[] = {
        {"OK with names", dialogresult::kBatchAccepted, {"A", "B"}, true},
        {"OK without names", dialogresult::kBatchAccepted, {}, false},
        {"Cancel with names", dialogresult::kBatchCancelled, {"A"}, false},
        {"Cancel without names", dialogresult::kBatchCancelled, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(batchReplacesList(c.result, c.found), c.replaces) << c.label;
    }
}

}  // namespace

}  // namespace rostrix
