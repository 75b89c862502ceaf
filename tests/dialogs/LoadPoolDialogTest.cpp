/*
 * Drives the real LoadPoolDialog with GuiInput's simulated input, usually inside showModalWith,
 * while wxTEST_DIALOG expectations answer any dialog it opens. The fixture writes a catalogue of
 * pools A and B into a work directory before the PlayerManager and the dialog are built. Its
 * members are initialised in declaration order, so the files exist when the dialog is constructed,
 * and the first test finds the list already filled. Results are checked against the modal result,
 * the store's fields, and the files left in ./data.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "GuiInput.h"
#include "ModalExpectations.h"
#include "TestFiles.h"
#include "WorkDirectory.h"
#include "WxTestApp.h"
#include "dialogs/DialogResults.h"
#include "dialogs/LoadPoolDialog.h"

namespace rostrix {

namespace {

// Builds a settings file with CRLF line endings under four headers. For "aces" the position names
// are "one aces" and "aces", and the header values are 1 and 2 and "constant".
std::string settingsFor(const std::string& plural) {
    return "#positions\r\n1\r\n#position names\r\none " + plural + "\r\n" + plural +
           "\r\n#players per position\r\n2\r\n#salary cap type\r\nconstant\r\n";
}

// A catalogue of the pools A and B, each with one position of its own.
class LoadPoolDialogTest : public ::testing::Test {
protected:
    // Static so that it can run from a member initialiser before the store and dialog exist. It
    // returns `work` only so that `catalogue` can bind to it and order the writing. pools.dat
    // holds the pool count and then the names. Each roster file is named pl-pos-<plural>.txt.
    static WorkDirectory& writeCatalogue(WorkDirectory& work) {
        writeFile("./data/pools.dat", "2\r\nA\r\nB\r\n");
        writeFile("./data/A/settings.txt", settingsFor("aces"));
        writeFile("./data/B/settings.txt", settingsFor("bees"));
        writeFile("./data/A/pl-pos-aces.txt", "Ace One\r\n");
        writeFile("./data/B/pl-pos-bees.txt", "Bee One\r\n");
        return work;
    }

    // Each helper looks the control up again on every call.
    wxString loadLabel() { return control<wxButton>(dialog, LoadPoolDialog::kLoadId)->GetLabel(); }
    std::vector<wxString> entries() { return entriesOf(dialog, LoadPoolDialog::kPoolId); }
    int selection() { return pool()->GetSelection(); }
    wxChoice* pool() { return control<wxChoice>(dialog, LoadPoolDialog::kPoolId); }

    // The order of these four members is the order of construction that the catalogue relies on.
    WorkDirectory work;
    WorkDirectory& catalogue = writeCatalogue(work);
    PlayerManager store{std::cout};
    LoadPoolDialog dialog{store, nullptr, wxID_ANY, wxEmptyString};
};

// "&" marks the Alt mnemonic, and GetLabelText strips it. A size equal to the minimum size means
// the dialog starts fitted to its contents.
TEST_F(LoadPoolDialogTest, ListsThePoolsThenTheCreationEntry) {
    EXPECT_EQ(dialog.GetTitle(), "Load Pool");
    EXPECT_EQ(entries(), (std::vector<wxString>{"A", "B", "<create new pool...>"}));
    EXPECT_EQ(selection(), 0);
    EXPECT_EQ(loadLabel(), "&Load");
    EXPECT_EQ(dialog.GetDefaultItem(), control<wxButton>(dialog, LoadPoolDialog::kLoadId));
    // Alt+L, Alt+D and Alt+C press them; the texts shown stay the same.
    EXPECT_EQ(control<wxButton>(dialog, LoadPoolDialog::kDeleteId)->GetLabel(), "&Delete");
    EXPECT_EQ(control<wxButton>(dialog, LoadPoolDialog::kCancelId)->GetLabel(), "&Cancel");
    for (const auto& [id, shown] : {std::pair<int, const char*>{LoadPoolDialog::kLoadId, "Load"},
                                    {LoadPoolDialog::kDeleteId, "Delete"},
                                    {LoadPoolDialog::kCancelId, "Cancel"}}) {
        EXPECT_EQ(control<wxButton>(dialog, id)->GetLabelText(), shown);
    }
    EXPECT_EQ(dialog.GetSize(), dialog.GetMinSize());
}

// With two pools, index 2 is the creation entry.
TEST_F(LoadPoolDialogTest, ButtonReadsCreateOnTheCreationEntryOnly) {
    chooseEntry(dialog, LoadPoolDialog::kPoolId, 2);
    EXPECT_EQ(loadLabel(), "C&reate");
    chooseEntry(dialog, LoadPoolDialog::kPoolId, 1);
    EXPECT_EQ(loadLabel(), "&Load");
}

// Choosing index 1 picks B. Loading ends the modal loop with kPoolLoaded and fills the store from
// B's directory and settings.
TEST_F(LoadPoolDialogTest, LoadReadsTheChosenPoolsSettings) {
    const int result = showModalWith(dialog, [&] {
        chooseEntry(dialog, LoadPoolDialog::kPoolId, 1);
        click(dialog, LoadPoolDialog::kLoadId);
    });
    EXPECT_EQ(result, dialogresult::kPoolLoaded);
    EXPECT_EQ(store.dataDirectory, "./data/B");
    EXPECT_EQ(store.pluralNames, std::vector<std::string>{"bees"});
}

// The same dialog is shown three times, since each way only ends its modal loop. A position count
// still at zero shows that nothing was loaded.
TEST_F(LoadPoolDialogTest, CancelTheCloseBoxAndEscapeGiveThree) {
    EXPECT_EQ(showModalWith(dialog, [&] { click(dialog, LoadPoolDialog::kCancelId); }),
              dialogresult::kLoadCancelled);
    EXPECT_EQ(showModalWith(dialog, [&] { closeWindow(dialog); }), dialogresult::kLoadCancelled);
    EXPECT_EQ(showModalWith(dialog, [&] { pressKey(*pool(), WXK_ESCAPE); }),
              dialogresult::kLoadCancelled);
    EXPECT_EQ(store.positionCount, 0u);
}

// After a pool is picked with the mouse the focus stays on the drop-down, whose own answer to
// Enter would be to open again.
TEST_F(LoadPoolDialogTest, EnterLoadsWhereverTheFocusIsOutsideAnOpenDropDown) {
    // Each of the four key and focus pairs gets a fresh store and dialog, because a load ends the
    // dialog and fills the store. Enter with the Delete button focused still loads rather than
    // deletes.
    for (int key : {WXK_RETURN, WXK_NUMPAD_ENTER}) {
        for (int focus : {LoadPoolDialog::kPoolId, LoadPoolDialog::kDeleteId}) {
            PlayerManager caseStore{std::cout};
            LoadPoolDialog caseDialog(caseStore, nullptr, wxID_ANY, wxEmptyString);
            const int result = showModalWith(caseDialog, [&] {
                chooseEntry(caseDialog, LoadPoolDialog::kPoolId, 1);
                pressKey(*caseDialog.FindWindow(focus), key);
            });
            EXPECT_EQ(result, dialogresult::kPoolLoaded) << key << " on " << focus;
            EXPECT_EQ(caseStore.dataDirectory, "./data/B") << key << " on " << focus;
        }
    }
}

// Cancelling the creation editor returns to the list, so the load dialog stays open until
// showModalWith ends it with kLeftOpen.
TEST_F(LoadPoolDialogTest, EnterOnTheCreationEntryOpensCreateNewPool) {
    const int result = showModalWith(dialog, [&] {
        chooseEntry(dialog, LoadPoolDialog::kPoolId, 2);
        wxTEST_DIALOG(pressKey(*pool(), WXK_RETURN),
                      wxExpectModal<CreatePoolDialog>(dialogresult::kCreateCancelled));
    });
    EXPECT_EQ(result, kLeftOpen);
}

// The information box is the only effect: the list and pools.dat are unchanged.
TEST_F(LoadPoolDialogTest, DeleteOnlySaysItIsNotImplemented) {
    const int result = showModalWith(dialog, [&] {
        wxTEST_DIALOG(
            click(dialog, LoadPoolDialog::kDeleteId),
            ExpectMessageBox("Not implemented", "This feature has not been implemented yet.",
                             wxICON_INFORMATION));
    });
    EXPECT_EQ(result, kLeftOpen);
    EXPECT_EQ(entries(), (std::vector<wxString>{"A", "B", "<create new pool...>"}));
    EXPECT_EQ(readFile("./data/pools.dat"), "2\r\nA\r\nB\r\n");
}

// A cancelled editor leaves the new pool C first in the catalogue: the list is filled again,
// and each entry still loads the pool it names.
TEST_F(LoadPoolDialogTest, AfterACancelledCreationEveryEntryLoadsThePoolItNames) {
    // The expectation creates pool C in the store, standing in for the editor's work before it is
    // cancelled.
    const int result = showModalWith(dialog, [&] {
        chooseEntry(dialog, LoadPoolDialog::kPoolId, 2);
        wxTEST_DIALOG(click(dialog, LoadPoolDialog::kLoadId),
                      wxExpectModal<CreatePoolDialog>(dialogresult::kCreateCancelled, [&](auto&) {
                          std::vector<std::string> singular{"one cat"}, plural{"cats"};
                          std::string message;
                          EXPECT_TRUE(store.createPool("C", singular, plural, {1}, 1, message))
                              << message;
                      }));
        // The list grew by one, so the selection stays on the creation entry, now at index 3.
        EXPECT_EQ(entries(), (std::vector<wxString>{"C", "A", "B", "<create new pool...>"}));
        EXPECT_EQ(selection(), 3);
        EXPECT_EQ(loadLabel(), "C&reate");

        // Index 1 now names A, not B, and the load must follow the name.
        chooseEntry(dialog, LoadPoolDialog::kPoolId, 1);
        EXPECT_EQ(loadLabel(), "&Load");
        click(dialog, LoadPoolDialog::kLoadId);
    });
    EXPECT_EQ(result, dialogresult::kPoolLoaded);
    EXPECT_EQ(store.dataDirectory, "./data/A");
    EXPECT_EQ(store.pluralNames, std::vector<std::string>{"aces"});
}

// kCreateFinished is not a cancellation, so the load dialog ends as loaded.
TEST_F(LoadPoolDialogTest, AnyOtherCreationResultEndsWithOne) {
    const int result = showModalWith(dialog, [&] {
        chooseEntry(dialog, LoadPoolDialog::kPoolId, 2);
        wxTEST_DIALOG(click(dialog, LoadPoolDialog::kLoadId),
                      wxExpectModal<CreatePoolDialog>(dialogresult::kCreateFinished));
    });
    EXPECT_EQ(result, dialogresult::kPoolLoaded);
}

// The question about an unfinished pool, answered with `answer`.
class ExpectQuestion : public wxExpectModalBase<wxMessageDialogBase, ExpectQuestion> {
public:
    // Answers the unfinished-pool question with `answer` after checking the box, without showing
    // it.
    ExpectQuestion(const wxString& expectedText, int givenAnswer)
        : text(expectedText), answer(givenAnswer) {}

protected:
    // The buttons must be exactly Yes and No, with no OK or Cancel.
    int OnInvoked(wxMessageDialogBase* dialog) const override {
        EXPECT_EQ(dialog->GetCaption(), "Unfinished Pool");
        EXPECT_EQ(dialog->GetMessage().utf8_string(), text.utf8_string());
        EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxOK | wxCANCEL | wxYES_NO), wxYES_NO);
        return answer;
    }

private:
    wxString text;
    int answer;
};

// A pool an older version left with settings and no rosters is offered to the players editor
// instead of opening an empty window; given up on, the list stays open and nothing is written.
TEST_F(LoadPoolDialogTest, AnUnfinishedPoolIsOfferedToThePlayersEditor) {
    // The selection starts on index 0, which is A, so `load` clicks without choosing an entry.
    const wxString question =
        "The pool \"A\" has no players listed yet: its creation was not finished.\nList the "
        "players eligible at each position now?";
    struct Case {
        const char* label;
        std::function<void()> load;
        int expectedResult;
        std::string roster;
    };
    const auto load = [&] { click(dialog, LoadPoolDialog::kLoadId); };
    // After No, or after a cancelled editor, the dialog stays open and nothing is written. A
    // finished editor writes the two names, one per CRLF line, and the pool loads.
    const Case cases[] = {
        {"No", [&] { wxTEST_DIALOG(load(), ExpectQuestion(question, wxID_NO)); }, kLeftOpen, ""},
        {"editor cancelled",
         [&] {
             wxTEST_DIALOG(load(), ExpectQuestion(question, wxID_YES),
                           wxExpectModal<PositionPlayersDialog>({{"Ann Arbel"}},
                                                                dialogresult::kEditorCancelled));
         },
         kLeftOpen, ""},
        {"editor finished",
         [&] {
             wxTEST_DIALOG(load(), ExpectQuestion(question, wxID_YES),
                           wxExpectModal<PositionPlayersDialog>({{"Ann Arbel", "Cy Dorn"}},
                                                                dialogresult::kEditorFinished));
         },
         dialogresult::kPoolLoaded, "Ann Arbel\r\nCy Dorn\r\n"},
    };
    // The same dialog serves every case. showModalWith ends each open case with kLeftOpen, so the
    // dialog can be shown again. A's roster is removed each time so that A is unfinished again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove("./data/A/pl-pos-aces.txt");
        EXPECT_EQ(showModalWith(dialog, c.load), c.expectedResult);
        EXPECT_EQ(readFile("./data/A/pl-pos-aces.txt"), c.roster);
    }
    // B has its roster and loads without a question.
    PlayerManager other{std::cout};
    // `dialog` ended loaded in the last case, so B is tried with a fresh store and dialog.
    LoadPoolDialog loadB(other, nullptr, wxID_ANY, wxEmptyString);
    EXPECT_EQ(showModalWith(loadB,
                            [&] {
                                chooseEntry(loadB, LoadPoolDialog::kPoolId, 1);
                                click(loadB, LoadPoolDialog::kLoadId);
                            }),
              dialogresult::kPoolLoaded);
}

}  // namespace

}  // namespace rostrix
