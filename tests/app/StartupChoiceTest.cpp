/*
 * Checks the two decisions of start-up: which dialog opens first for a given number of pools, and
 * whether a dialog's result goes on to the main window.
 */
#include <gtest/gtest.h>

#include "app/StartupChoice.h"
#include "dialogs/DialogResults.h"

namespace rostrix {

namespace {

TEST(StartupChoiceTest, LoadPoolFirstOnlyWhenThereIsAPool) {
    EXPECT_EQ(firstDialogFor(0), FirstDialog::CreatePool);
    EXPECT_EQ(firstDialogFor(1), FirstDialog::LoadPool);
    EXPECT_EQ(firstDialogFor(5), FirstDialog::LoadPool);
}

TEST(StartupChoiceTest, OnlyGivingUpEndsTheProgramWithoutAMainWindow) {
    struct Case {
        FirstDialog dialog;
        int result;
        bool opens;
    };
    // Each dialog's cancel code is the one row expected to keep the main window closed; its
    // success code, zero and another number open it.
    const Case cases[] = {
        {FirstDialog::LoadPool, dialogresult::kLoadCancelled, false},
        {FirstDialog::LoadPool, dialogresult::kPoolLoaded, true},
        {FirstDialog::LoadPool, 0, true},
        {FirstDialog::CreatePool, dialogresult::kCreateCancelled, false},
        {FirstDialog::CreatePool, 3, true},
        {FirstDialog::CreatePool, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(opensMainWindow(c.dialog, c.result), c.opens)
            << (c.dialog == FirstDialog::LoadPool ? "Load Pool " : "Create New Pool ") << c.result;
    }
}

}  // namespace

}  // namespace rostrix
