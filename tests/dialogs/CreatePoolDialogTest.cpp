/*
 * Exercises CreatePoolDialog end to end: building it, adding positions, refusing bad input, and
 * the Create flow. That flow writes pools.dat, the pool's settings file and one roster file per
 * position after the roster editor closes. Every test runs in a WorkDirectory and swaps the
 * process exit for a recorder through setExitFunction, so a finished creation records its status
 * instead of ending the test run. Modal children (the roster editor, the batch dialog, message
 * boxes) are answered by expectations passed to wxTEST_DIALOG in the order they must appear.
 * Results are checked byte for byte in the files and through the store's pool catalogue.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "GuiInput.h"
#include "ModalExpectations.h"
#include "TestFiles.h"
#include "WorkDirectory.h"
#include "WxTestApp.h"
#include "dialogs/CreatePoolDialog.h"
#include "dialogs/DialogResults.h"
#include "dialogs/ProcessExit.h"

namespace rostrix {

namespace {

using Row = std::vector<wxString>;

// Caption and text of the message shown after a finished creation when the program is to end; the
// tests require it to appear before the exit.
const char kClosingCaption[] = "See Readme.rtf for the next step";
const char kClosingMessage[] =
    "This is as far as pool creation works so far.\nTo input weekly player information and "
    "statistics, please see Readme.rtf.\nUntil you have created the proper files, you can not "
    "load the pool you just created (well, you can, but it'll crash the program).\nThe program "
    "will end when you Click OK.  Make the information files and reload the program!";
// Expected text when Create meets a listed position whose singular name is blank.
const char kInvalidPositions[] =
    "Position information is invalid.  No empty, zero, or negative entries are allowed.";

// Each test works in a fresh folder and records the end of the process instead of ending.
class CreatePoolDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Records each exit status, together with whether the closing message had already been
        // shown, which lets a test prove the message came first.
        previousExit = setExitFunction([this](int status) {
            exitStatuses.push_back(status);
            closingMessageShownBeforeExit = closingMessageShown;
        });
    }
    // Puts back the exit function saved in SetUp, so later tests see the behaviour they started
    // with.
    void TearDown() override { setExitFunction(previousExit); }

    // Reads all three columns of every list row as text, for comparing the list before and after
    // an action.
    static std::vector<Row> rows(CreatePoolDialog& shown) {
        std::vector<Row> result;
        auto* list = control<wxListCtrl>(shown, CreatePoolDialog::kPositionsId);
        for (int row = 0; row < list->GetItemCount(); ++row) {
            result.push_back(
                {list->GetItemText(row, 0), list->GetItemText(row, 1), list->GetItemText(row, 2)});
        }
        return result;
    }

    // Answers the closing message box, checking its caption and text, and notes that it appeared.
    ExpectMessageBox closingMessage() {
        return ExpectMessageBox(kClosingCaption, kClosingMessage, wxICON_NONE, false,
                                [this] { closingMessageShown = true; });
    }

    // Declared first, so it is constructed before the store and dialog and destroyed after them.
    WorkDirectory work;
    PlayerManager store{std::cout};
    CreatePoolDialog dialog{store, nullptr, wxID_ANY, wxEmptyString};
    // Every status passed to the replaced exit function, in order; an empty list means the process
    // would have gone on.
    std::vector<int> exitStatuses;
    bool closingMessageShown = false;
    bool closingMessageShownBeforeExit = false;

private:
    ExitFunction previousExit;
};

TEST_F(CreatePoolDialogTest, IsBuiltWithItsTextsAndInitialValues) {
    EXPECT_EQ(dialog.GetTitle(), "Create New Pool");
    EXPECT_EQ(control<wxTextCtrl>(dialog, CreatePoolDialog::kPoolNameId)->GetValue(), "new");
    EXPECT_EQ(control<wxTextCtrl>(dialog, CreatePoolDialog::kSingularNameId)->GetValue(), "centre");
    EXPECT_EQ(control<wxTextCtrl>(dialog, CreatePoolDialog::kPluralNameId)->GetValue(), "centres");
    const auto* picks = control<wxSpinCtrl>(dialog, CreatePoolDialog::kNumberToPickId);
    EXPECT_EQ(picks->GetValue(), 1);
    EXPECT_EQ(picks->GetMin(), 1);
    EXPECT_EQ(picks->GetMax(), 100);

    auto* list = control<wxListCtrl>(dialog, CreatePoolDialog::kPositionsId);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->InReportView());
    EXPECT_EQ(list->GetItemCount(), 0);
    ASSERT_EQ(list->GetColumnCount(), 3);
    const char* headings[] = {"Singular", "Plural", "Number of Players"};
    for (int column = 0; column < 3; ++column) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(column, item);
        EXPECT_EQ(item.GetText(), headings[column]);
    }
    // The third column starts at a fixed width of 150.
    EXPECT_EQ(list->GetColumnWidth(2), 150);

    // Buttons that act on a selected row start disabled, since nothing is listed yet.
    for (int id : {CreatePoolDialog::kDeleteId, CreatePoolDialog::kMoveUpId,
                   CreatePoolDialog::kMoveDownId}) {
        EXPECT_FALSE(control<wxButton>(dialog, id)->IsEnabled()) << id;
    }
    // Add is the default button, so Enter in the entry fields adds a position.
    EXPECT_EQ(dialog.GetDefaultItem(), control<wxButton>(dialog, CreatePoolDialog::kAddId));

    wxRadioBox* capType = nullptr;
    for (wxWindow* child : dialog.GetChildren()) {
        if ((capType = dynamic_cast<wxRadioBox*>(child)) != nullptr) {
            break;
        }
    }
    ASSERT_NE(capType, nullptr);
    EXPECT_EQ(capType->GetLabel(), "Salary cap type");
    ASSERT_EQ(capType->GetCount(), 3u);
    EXPECT_EQ(capType->GetString(0), "Salary cap amount is always the same");
    EXPECT_EQ(capType->GetString(1), "Salary cap amount can change");
    EXPECT_EQ(capType->GetString(2), "No salary cap");
    EXPECT_EQ(capType->GetSelection(), 0);

    // Fitted to its contents, which is also its smallest size.
    EXPECT_EQ(dialog.GetSize(), dialog.GetMinSize());
    EXPECT_EQ(dialog.GetSize(), dialog.GetBestSize());
}

TEST_F(CreatePoolDialogTest, AddAppendsCompleteEntriesAndRefusesIncompleteOnes) {
    // Adding twice with the initial fields gives two identical rows; duplicates are not refused.
    click(dialog, CreatePoolDialog::kAddId);
    click(dialog, CreatePoolDialog::kAddId);
    EXPECT_EQ(rows(dialog),
              (std::vector<Row>{{"centre", "centres", "1"}, {"centre", "centres", "1"}}));

    typeText(dialog, CreatePoolDialog::kSingularNameId, " wing ");
    typeText(dialog, CreatePoolDialog::kPluralNameId, "wings");
    setSpin(dialog, CreatePoolDialog::kNumberToPickId, 12);
    click(dialog, CreatePoolDialog::kAddId);
    EXPECT_EQ(rows(dialog).back(), (Row{" wing ", "wings", "12"}));
    // The entry fields keep their contents.
    EXPECT_EQ(control<wxTextCtrl>(dialog, CreatePoolDialog::kSingularNameId)->GetValue(), " wing ");

    // Each name field is emptied in turn. Add then shows the invalid-input box and leaves the list
    // at its three rows.
    for (int emptied : {CreatePoolDialog::kSingularNameId, CreatePoolDialog::kPluralNameId}) {
        typeText(dialog, CreatePoolDialog::kSingularNameId, "goalie");
        typeText(dialog, CreatePoolDialog::kPluralNameId, "goalies");
        typeText(dialog, emptied, "");
        wxTEST_DIALOG(click(dialog, CreatePoolDialog::kAddId),
                      invalidInput("Invalid position information"));
        EXPECT_EQ(rows(dialog).size(), 3u) << emptied;
    }
}

// Parameterized over a cap radio choice and the word the settings file must hold for it.
class CreatePoolCapTypeTest : public CreatePoolDialogTest,
                              public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(CreatePoolCapTypeTest, WritesThePoolByteForByteAndEndsTheProcess) {
    const auto [capChoice, capWord] = GetParam();
    std::vector<wxString> headings;
    // Steps that need the modal loop run inside showModalWith, whose return is the dialog's end
    // code.
    const int result = showModalWith(dialog, [&] {
        click(dialog, CreatePoolDialog::kAddId);
        // Sets the cap choice directly on the radio box found among the children.
        for (wxWindow* child : dialog.GetChildren()) {
            if (auto* capType = dynamic_cast<wxRadioBox*>(child)) {
                capType->SetSelection(capChoice);
            }
        }
        // Create opens the roster editor, answered with one roster for the single position, and
        // then the closing message; both must appear in that order.
        wxTEST_DIALOG(
            click(dialog, CreatePoolDialog::kCreateId),
            wxExpectModal<PositionPlayersDialog>({{"Aleksi Varnholm", "Tobin Kestrand"}},
                                                 dialogresult::kEditorFinished, &headings),
            closingMessage());
    });

    EXPECT_EQ(result, dialogresult::kCreateFinished);
    // The editor gets one heading per listed position, its plural name.
    EXPECT_EQ(headings, std::vector<wxString>{"centres"});
    // All files use CR LF line ends; the roster file is named after the position's plural.
    EXPECT_EQ(readFile("./data/pools.dat"), "1\r\nnew\r\n");
    EXPECT_EQ(readFile("./data/new/settings.txt"),
              std::string("#positions\r\n1\r\n#position names\r\ncentre\r\ncentres\r\n"
                          "#players per position\r\n1\r\n#salary cap type\r\n") +
                  capWord + "\r\n");
    EXPECT_EQ(readFile("./data/new/pl-pos-centres.txt"), "Aleksi Varnholm\r\nTobin Kestrand\r\n");
    // Exactly one exit, with status 0.
    EXPECT_EQ(exitStatuses, std::vector<int>{0});
    EXPECT_TRUE(closingMessageShownBeforeExit);
}

// Opened from the main window's File > New, a finished pool ends the dialog and nothing else:
// no closing message, and the program goes on.
TEST_F(CreatePoolDialogTest, FromTheMainWindowTheProgramGoesOnWithoutTheClosingMessage) {
    dialog.keepProgramOnFinish();
    const int result = showModalWith(dialog, [&] {
        click(dialog, CreatePoolDialog::kAddId);
        wxTEST_DIALOG(click(dialog, CreatePoolDialog::kCreateId),
                      wxExpectModal<PositionPlayersDialog>({{"Aleksi Varnholm"}},
                                                           dialogresult::kEditorFinished));
    });
    EXPECT_EQ(result, dialogresult::kCreateFinished);
    EXPECT_EQ(readFile("./data/new/pl-pos-centres.txt"), "Aleksi Varnholm\r\n");
    // No exit is recorded and no message box opened, yet the rosters are written as usual.
    EXPECT_TRUE(exitStatuses.empty());
    EXPECT_FALSE(closingMessageShown);
}

// Choices 0, 1 and 2 must write constant, weekly and none.
INSTANTIATE_TEST_SUITE_P(CapChoices, CreatePoolCapTypeTest,
                         ::testing::Values(std::pair(0, "constant"), std::pair(1, "weekly"),
                                           std::pair(2, "none")));

// Giving up at any step after Create leaves the data folder byte for byte as it was, and the
// store's catalogue too.
TEST_F(CreatePoolDialogTest, CancellingAtAnyStepLeavesTheDataFolderAsItWas) {
    using Editor = wxExpectModal<PositionPlayersDialog>;
    // Each way of giving up, with whether another pool already exists and whether a folder blocks
    // the roster file.
    struct Case {
        const char* label;
        std::function<void(CreatePoolDialog&)> giveUp;
        bool withOtherPool = true;
        // A folder where the roster belongs: the dialog stays open with the pool made.
        bool rosterObstacle = false;
    };
    const auto editorCancelled = [](CreatePoolDialog& d) {
        wxTEST_DIALOG(click(d, CreatePoolDialog::kCreateId),
                      Editor({{"Aleksi Varnholm"}}, dialogresult::kEditorCancelled));
    };
    // The editor finishes, but the roster cannot be written where a folder stands. An error naming
    // the file appears and the dialog stays open with the pool made.
    const auto rosterRefused = [](CreatePoolDialog& d) {
        wxTEST_DIALOG(click(d, CreatePoolDialog::kCreateId),
                      Editor({{"Aleksi Varnholm"}}, dialogresult::kEditorFinished),
                      invalidInputContaining("pl-pos-centres.txt"));
    };
    const Case cases[] = {
        {"editor cancelled", editorCancelled},
        {"editor cancelled in a fresh folder", editorCancelled, false},
        {"editor cancelled after Batch Player Add was cancelled",
         [](CreatePoolDialog& d) {
             // Inside the editor, Batch Player Add is opened with pasted text and cancelled, and
             // then the editor is cancelled too; the folder snapshot shows nothing of it was
             // written.
             wxTEST_DIALOG(click(d, CreatePoolDialog::kCreateId),
                           ScriptedModal<PositionPlayersDialog>(
                               dialogresult::kEditorCancelled, [](PositionPlayersDialog& editor) {
                                   wxTEST_DIALOG(
                                       click(editor, PositionPlayersDialog::kBatchPlayerAddId),
                                       wxExpectModal<BatchPlayerAddDialog>(
                                           "Alice\tTOR", 1, 2, dialogresult::kBatchCancelled));
                               }));
         }},
        {"Cancel after a roster was refused",
         [&](CreatePoolDialog& d) {
             rosterRefused(d);
             click(d, CreatePoolDialog::kCancelId);
         },
         true, true},
        {"close box after a roster was refused",
         [&](CreatePoolDialog& d) {
             rosterRefused(d);
             closeWindow(d);
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case has its own folder, store and dialog, so the snapshots compare only that
        // case's work.
        WorkDirectory caseWork;
        if (c.withOtherPool) {
            writeFile("./data/pools.dat", "1\r\nold\r\n");
            writeFile("./data/old/settings.txt", "#positions\r\n0\r\n");
        }
        if (c.rosterObstacle) {
            std::filesystem::create_directories("./data/new/pl-pos-centres.txt");
        }
        // Snapshot of the whole data folder before the dialog opens; after giving up it must
        // match, even in cases where the pool had been made.
        const auto before = folderSnapshot("./data");
        PlayerManager caseStore{std::cout};
        const std::vector<std::string> poolsBefore = caseStore.getPoolNames();
        CreatePoolDialog caseDialog(caseStore, nullptr, wxID_ANY, wxEmptyString);
        const int result = showModalWith(caseDialog, [&] {
            click(caseDialog, CreatePoolDialog::kAddId);
            c.giveUp(caseDialog);
        });
        EXPECT_EQ(result, dialogresult::kCreateCancelled);
        EXPECT_EQ(folderSnapshot("./data"), before);
        EXPECT_EQ(caseStore.getPoolNames(), poolsBefore);
        // No positions remain loaded in the store after giving up.
        EXPECT_EQ(caseStore.positionCount, 0u);
    }
    EXPECT_TRUE(exitStatuses.empty());
}

// Rosters that were not written are never reported as a made pool.
TEST_F(CreatePoolDialogTest, AnEmptyPositionListIsReportedAndKeepsTheDialogOpen) {
    // The editor returns one empty roster. It finishes, but the roster is not written, so an error
    // naming the position appears and the dialog ends the steps still open.
    const int result = showModalWith(dialog, [&] {
        click(dialog, CreatePoolDialog::kAddId);
        wxTEST_DIALOG(click(dialog, CreatePoolDialog::kCreateId),
                      wxExpectModal<PositionPlayersDialog>({{}}, dialogresult::kEditorFinished),
                      invalidInputContaining("centres"));
    });
    EXPECT_EQ(result, kLeftOpen);
    // The settings file stays in place while the roster file is missing.
    EXPECT_TRUE(fileExists("./data/new/settings.txt"));
    EXPECT_FALSE(fileExists("./data/new/pl-pos-centres.txt"));
    EXPECT_TRUE(exitStatuses.empty());
    EXPECT_FALSE(closingMessageShown);
}

TEST_F(CreatePoolDialogTest, RejectedPoolsKeepTheDialogOpenWithItsInput) {
    struct Case {
        const char* label;
        std::function<void(CreatePoolDialog&)> enter;
        ExpectMessageBox message;
    };
    const Case cases[] = {
        // The entry fields are fine; nothing was added to the list yet.
        {"no positions", [](auto&) {}, invalidInputContaining("Add at least one position")},
        {"blank singular name",
         [](auto& d) {
             typeText(d, CreatePoolDialog::kSingularNameId, "   ");
             click(d, CreatePoolDialog::kAddId);
         },
         invalidInput(kInvalidPositions)},
        {"name with a blank",
         [](auto& d) {
             typeText(d, CreatePoolDialog::kPoolNameId, "my pool");
             click(d, CreatePoolDialog::kAddId);
         },
         invalidInput("An invalid name was entered.")},
        {"data folder cannot be made",
         [](auto& d) {
             // A plain file named data stops the data folder from being made; the error names that
             // path.
             writeFile("./data", "a file where the folder belongs");
             click(d, CreatePoolDialog::kAddId);
         },
         invalidInputContaining("./data")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WorkDirectory caseWork;
        PlayerManager caseStore{std::cout};
        CreatePoolDialog caseDialog(caseStore, nullptr, wxID_ANY, wxEmptyString);
        const int result = showModalWith(caseDialog, [&] {
            c.enter(caseDialog);
            // Rows and pool name are captured before Create and compared after the refusal, so a
            // refused Create must not clear the input.
            const auto before = rows(caseDialog);
            const wxString name =
                control<wxTextCtrl>(caseDialog, CreatePoolDialog::kPoolNameId)->GetValue();
            wxTEST_DIALOG(click(caseDialog, CreatePoolDialog::kCreateId), c.message);
            EXPECT_EQ(rows(caseDialog), before);
            EXPECT_EQ(control<wxTextCtrl>(caseDialog, CreatePoolDialog::kPoolNameId)->GetValue(),
                      name);
        });
        EXPECT_EQ(result, kLeftOpen);
        // For every refused case no catalogue file is written and the store lists no pools.
        EXPECT_FALSE(fileExists("./data/pools.dat"));
        EXPECT_TRUE(caseStore.getPoolNames().empty());
    }
    EXPECT_TRUE(exitStatuses.empty());
}

TEST_F(CreatePoolDialogTest, ARosterThatCannotBeWrittenKeepsTheDialogOpen) {
    // A folder stands where the roster file belongs.
    std::filesystem::create_directories("./data/new/pl-pos-centres.txt");
    const int result = showModalWith(dialog, [&] {
        click(dialog, CreatePoolDialog::kAddId);
        wxTEST_DIALOG(click(dialog, CreatePoolDialog::kCreateId),
                      wxExpectModal<PositionPlayersDialog>({{"Aleksi Varnholm"}},
                                                           dialogresult::kEditorFinished),
                      invalidInputContaining("./data/new/pl-pos-centres.txt"));
        // After the refused roster the rows and pool name are still as entered.
        EXPECT_EQ(rows(dialog), (std::vector<Row>{{"centre", "centres", "1"}}));
        EXPECT_EQ(control<wxTextCtrl>(dialog, CreatePoolDialog::kPoolNameId)->GetValue(), "new");
    });
    EXPECT_EQ(result, kLeftOpen);
    EXPECT_TRUE(exitStatuses.empty());
    EXPECT_FALSE(closingMessageShown);

    // Once the obstacle is gone, Create again goes on with the pool it already made.
    std::filesystem::remove("./data/new/pl-pos-centres.txt");
    const int retried = showModalWith(dialog, [&] {
        wxTEST_DIALOG(click(dialog, CreatePoolDialog::kCreateId),
                      wxExpectModal<PositionPlayersDialog>({{"Aleksi Varnholm"}},
                                                           dialogresult::kEditorFinished),
                      closingMessage());
    });
    EXPECT_EQ(retried, dialogresult::kCreateFinished);
    // pools.dat lists the pool once, so the retry did not add it a second time.
    EXPECT_EQ(readFile("./data/pools.dat"), "1\r\nnew\r\n");
    EXPECT_EQ(readFile("./data/new/pl-pos-centres.txt"), "Aleksi Varnholm\r\n");
    EXPECT_EQ(exitStatuses, std::vector<int>{0});
}

TEST_F(CreatePoolDialogTest, CancelTheCloseBoxAndEscapeGiveOneAndWriteNothing) {
    // The same dialog is shown three times; each way out gives kCreateCancelled.
    EXPECT_EQ(showModalWith(dialog, [&] { click(dialog, CreatePoolDialog::kCancelId); }),
              dialogresult::kCreateCancelled);
    EXPECT_EQ(showModalWith(dialog, [&] { closeWindow(dialog); }), dialogresult::kCreateCancelled);
    EXPECT_EQ(showModalWith(dialog,
                            [&] {
                                click(dialog, CreatePoolDialog::kAddId);
                                pressKey(*dialog.FindWindow(CreatePoolDialog::kPoolNameId),
                                         WXK_ESCAPE);
                            }),
              dialogresult::kCreateCancelled);
    // Even after an Add, cancelling leaves no data folder at all.
    EXPECT_FALSE(fileExists("./data"));
}

// Every heading of the positions list shows whole, also after a long plural name widened the
// column before it.
TEST_F(CreatePoolDialogTest, EveryColumnHeadingStaysWholeAfterLongNames) {
    auto* list = control<wxListCtrl>(dialog, CreatePoolDialog::kPositionsId);
    // Every column must be wider than its heading text, and together the columns must fit the
    // list's client width, so one wide column cannot push a later heading out of view.
    const auto checkHeadings = [&](const char* when) {
        int total = 0;
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, item);
            const int width = list->GetColumnWidth(column);
            EXPECT_GT(width, list->GetTextExtent(item.GetText()).GetWidth()) << when << column;
            total += width;
        }
        EXPECT_LE(total, list->GetClientSize().GetWidth()) << when;
    };
    checkHeadings("at first");
    typeText(dialog, CreatePoolDialog::kSingularNameId, "defenceman");
    typeText(dialog, CreatePoolDialog::kPluralNameId, "defencemen");
    click(dialog, CreatePoolDialog::kAddId);
    checkHeadings("after defencemen");
    // A name much longer than any heading checks that the widths still fit after the name column
    // grows.
    typeText(dialog, CreatePoolDialog::kSingularNameId, "left-handed defensive specialist");
    typeText(dialog, CreatePoolDialog::kPluralNameId, "left-handed defensive specialists");
    click(dialog, CreatePoolDialog::kAddId);
    checkHeadings("after a very long name");
}

}  // namespace

}  // namespace rostrix
