/*
 * Checks the load-pool dialog's logic without any window: the list's entries, the load button's
 * label, the action a selection leads to, and which creation result returns to the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/DialogResults.h"
#include "dialogs/LoadPoolDialogLogic.h"

namespace rostrix {

namespace {

using Entries = std::vector<std::string>;

TEST(LoadPoolTest, ListsThePoolsThenTheCreationEntry) {
    EXPECT_EQ(poolListEntries({"A", "B"}), (Entries{"A", "B", "<create new pool...>"}));
    EXPECT_EQ(poolListEntries({}), (Entries{"<create new pool...>"}));
}

TEST(LoadPoolTest, ButtonReadsCreateOnlyOnTheCreationEntry) {
    EXPECT_EQ(loadButtonLabel("<create new pool...>"), "Create");
    EXPECT_EQ(loadButtonLabel("A"), "Load");
    EXPECT_EQ(loadButtonLabel(""), "Load");
    // Only the exact creation text reads Create; a trailing space reads Load.
    EXPECT_EQ(loadButtonLabel("<create new pool...> "), "Load");
}

TEST(LoadPoolTest, LoadLoadsAPoolOrCreatesOne) {
    struct Case {
        int selection;
        unsigned poolCount;
        LoadAction action;
    };
    // The creation entry sits at index poolCount, so with no pools it is index 0. A selection of
    // -1 and any index past the creation entry do nothing.
    const Case cases[] = {
        {0, 2, LoadAction::LoadPool},   {1, 2, LoadAction::LoadPool},
        {2, 2, LoadAction::CreatePool}, {0, 0, LoadAction::CreatePool},
        {-1, 2, LoadAction::Nothing},   {3, 2, LoadAction::Nothing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loadAction(c.selection, c.poolCount), c.action)
            << c.selection << " of " << c.poolCount;
    }
}

TEST(LoadPoolTest, OnlyACancelledCreationReturnsToTheList) {
    EXPECT_TRUE(returnsToPoolList(dialogresult::kCreateCancelled));
    EXPECT_FALSE(returnsToPoolList(dialogresult::kCreateFinished));
    // Every result other than kCreateCancelled ends the list.
    EXPECT_FALSE(returnsToPoolList(7));
}

}  // namespace

}  // namespace rostrix
