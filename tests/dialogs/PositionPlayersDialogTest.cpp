/*
 * Drives the player list editor dialog through its controls under a test wxWidgets app. It covers
 * what the dialog shows first, adding and removing names, refusing empty or repeated names,
 * stepping through positions with Next, cancelling, and replacing the list from the batch dialog.
 * Each test builds a PlayerManager with the given positions and players, opens a dialog on it, and
 * acts through helpers that type, click, select or press keys by control id. Modal runs go through
 * showModalWith, whose return is compared with a dialog result or with kLeftOpen. Expected message
 * boxes and nested dialogs are declared with wxTEST_DIALOG.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <iostream>
#include <string>
#include <vector>

#include "GuiInput.h"
#include "ModalExpectations.h"
#include "TestFiles.h"
#include "WorkDirectory.h"
#include "WxTestApp.h"
#include "dialogs/DialogResults.h"
#include "dialogs/PositionPlayersDialog.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;
using Rosters = std::vector<Names>;

// A store with positions as a settings read leaves them, some already holding players.
PlayerManager storeWithPositions(const std::vector<std::string>& plurals,
                                 const Rosters& players = {}) {
    // The store is given std::cout as its output stream.
    PlayerManager store{std::cout};
    store.positionCount = static_cast<unsigned>(plurals.size());
    // Each position gets a singular name built from its plural, one pick, and the players listed
    // at the same index. A position past the end of `players` gets an empty Names and so no
    // players.
    for (size_t i = 0; i < plurals.size(); ++i) {
        store.singularNames.push_back("one of the " + plurals[i]);
        store.pluralNames.push_back(plurals[i]);
        store.picksPerPosition.push_back(1);
        store.positionPlayers.emplace_back();
        for (const std::string& name : i < players.size() ? players[i] : Names{}) {
            Player player;
            player.setName(name);
            store.positionPlayers.back().push_back(player);
        }
    }
    return store;
}

// Each test runs in its own WorkDirectory. The static helpers read the list's entries, read the
// Next button's label, or type a name and click Add.
class PositionPlayersDialogTest : public ::testing::Test {
protected:
    WorkDirectory work;

    static std::vector<wxString> shown(PositionPlayersDialog& dialog) {
        return entriesOf(dialog, PositionPlayersDialog::kPlayersId);
    }
    static wxString nextLabel(PositionPlayersDialog& dialog) {
        return control<wxButton>(dialog, PositionPlayersDialog::kNextId)->GetLabel();
    }
    static void addPlayer(PositionPlayersDialog& dialog, const wxString& name) {
        typeText(dialog, PositionPlayersDialog::kPlayerNameId, name);
        click(dialog, PositionPlayersDialog::kAddPlayerId);
    }
};

TEST_F(PositionPlayersDialogTest, ShowsTheFirstPositionSortedOnItsOwnCopy) {
    const PlayerManager store =
        storeWithPositions({"centres", "wings"}, {{"Zed", "Amy", "Max"}, {"Wyn"}});
    PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);

    EXPECT_EQ(dialog.GetTitle(), "Update Player List");
    // The dialog opens at a fixed 359 by 480 size.
    EXPECT_EQ(dialog.GetSize(), wxSize(359, 480));
    const wxStaticText* heading = positionHeading(dialog);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetLabel(), "centres");
    const wxFont font = heading->GetFont();
    EXPECT_EQ(font.GetPointSize(), 12);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);

    EXPECT_EQ(shown(dialog), (std::vector<wxString>{"Amy", "Max", "Zed"}));
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"Amy", "Max", "Zed"}, {}}));
    EXPECT_TRUE(
        control<wxListBox>(dialog, PositionPlayersDialog::kPlayersId)->HasMultipleSelection());
    EXPECT_EQ(dialog.GetDefaultItem(),
              control<wxButton>(dialog, PositionPlayersDialog::kBatchPlayerAddId));
    EXPECT_EQ(nextLabel(dialog), "&Next");
    // The caller's store keeps its own order.
    EXPECT_EQ(store.positionPlayers[0][0].name, "Zed");
}

TEST_F(PositionPlayersDialogTest, AddAndRemoveAreReflectedInTheReturnedNames) {
    const PlayerManager store = storeWithPositions({"centres"});
    PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
    for (const char* name : {"a", "b", " c ", "d", "e"}) {
        addPlayer(dialog, name);
    }
    // The name box is emptied after each Add.
    EXPECT_EQ(control<wxTextCtrl>(dialog, PositionPlayersDialog::kPlayerNameId)->GetValue(), "");
    // Names are taken without their surrounding blanks.
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"a", "b", "c", "d", "e"}}));

    // Entries 1 and 3 are "b" and "d".
    selectEntries(dialog, PositionPlayersDialog::kPlayersId, {1, 3});
    click(dialog, PositionPlayersDialog::kRemovePlayerId);
    EXPECT_EQ(shown(dialog), (std::vector<wxString>{"a", "c", "e"}));
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"a", "c", "e"}}));

    // GTK would select the entry that moved into a removed place; nothing is selected, so a
    // second Remove removes nothing the user did not choose.
    wxArrayInt selected;
    EXPECT_EQ(
        control<wxListBox>(dialog, PositionPlayersDialog::kPlayersId)->GetSelections(selected), 0);
    click(dialog, PositionPlayersDialog::kRemovePlayerId);
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"a", "c", "e"}}));

    // Entry 0 is selected and Remove is clicked twice. Only "a" goes, because the second click
    // finds nothing selected.
    selectEntries(dialog, PositionPlayersDialog::kPlayersId, {0});
    click(dialog, PositionPlayersDialog::kRemovePlayerId);
    click(dialog, PositionPlayersDialog::kRemovePlayerId);
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"c", "e"}}));
}

// A roster names each player once, and never an empty name.
TEST_F(PositionPlayersDialogTest, EmptyAndRepeatedNamesAreRefusedByName) {
    const PlayerManager store = storeWithPositions({"centres"}, {{"Amy Ostrander"}});
    PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
    struct Case {
        const char* typed;
        ExpectMessageBox message;
    };
    // Blanks around the typed text are removed before both checks, so blank-only text counts as
    // empty and a padded name counts as a repeat.
    const Case cases[] = {
        {"", invalidInputContaining("cannot be empty")},
        {"  \t ", invalidInputContaining("cannot be empty")},
        {"Amy Ostrander", invalidInput("The player \"Amy Ostrander\" is already in the list.")},
        {"  Amy Ostrander ", invalidInput("The player \"Amy Ostrander\" is already in the list.")},
    };
    for (const Case& c : cases) {
        typeText(dialog, PositionPlayersDialog::kPlayerNameId, c.typed);
        // The click must raise exactly the expected message box, and the list must be unchanged
        // afterwards.
        wxTEST_DIALOG(click(dialog, PositionPlayersDialog::kAddPlayerId), c.message);
        EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"Amy Ostrander"}})) << c.typed;
    }
    // A name differing only in case is another player.
    addPlayer(dialog, "amy ostrander");
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"Amy Ostrander", "amy ostrander"}}));
}

// Enter typed in the name box adds the name; it does not open Batch Player Add (an unexpected
// dialog would fail the test).
TEST_F(PositionPlayersDialogTest, EnterInTheNameBoxAddsTheTypedName) {
    const PlayerManager store = storeWithPositions({"centres"});
    PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
    // The dialog runs modally so that simulated key presses reach it. ChangeValue sets the text
    // without a text event, so only the Enter key adds the name.
    const int result = showModalWith(dialog, [&] {
        auto* box = control<wxTextCtrl>(dialog, PositionPlayersDialog::kPlayerNameId);
        box->SetFocus();
        // Lets the focus change take effect before any key is sent.
        flushEvents();
        wxUIActionSimulator keys;
        for (const char* name : {"Amy Ostrander", "Bo Lind"}) {
            box->ChangeValue(name);
            keys.Char(WXK_RETURN);
            flushEvents();
        }
        EXPECT_EQ(shown(dialog), (std::vector<wxString>{"Amy Ostrander", "Bo Lind"}));
        EXPECT_EQ(box->GetValue(), "");
        // Focus stays in the name box, ready for the next name.
        EXPECT_EQ(wxWindow::FindFocus(), box);
    });
    EXPECT_EQ(result, kLeftOpen);
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"Amy Ostrander", "Bo Lind"}}));
}

// With the real mouse: a plain click toggles an entry, and after a removal nothing is selected
// (GTK would select the entry that moved into the removed place).
TEST_F(PositionPlayersDialogTest, PlainClicksToggleEntriesAndRemoveLeavesNoneSelected) {
    const PlayerManager store = storeWithPositions({"centres"});
    PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
    const int players = PositionPlayersDialog::kPlayersId;
    // clickEntry uses the real mouse, so it needs the dialog shown in its modal loop.
    showModalWith(dialog, [&] {
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            addPlayer(dialog, name);
        }
        clickEntry(dialog, players, 1);
        clickEntry(dialog, players, 3);
        EXPECT_EQ(selectedEntries(dialog, players), (std::vector<int>{1, 3}));
        // Clicking entry 3 again deselects it and leaves 1 selected.
        clickEntry(dialog, players, 3);
        EXPECT_EQ(selectedEntries(dialog, players), (std::vector<int>{1}));

        click(dialog, PositionPlayersDialog::kRemovePlayerId);
        EXPECT_TRUE(selectedEntries(dialog, players).empty());
        // This second Remove finds nothing selected, so only "b" has gone.
        click(dialog, PositionPlayersDialog::kRemovePlayerId);
        EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"a", "c", "d", "e"}}));
    });
}

TEST_F(PositionPlayersDialogTest, TheListIsMadeForMultipleSelection) {
    const PlayerManager store = storeWithPositions({"centres"});
    PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
    // wxLB_MULTIPLE makes a plain click toggle an entry. wxLB_EXTENDED would need modifier keys
    // for that, so it must be absent.
    const long style =
        control<wxListBox>(dialog, PositionPlayersDialog::kPlayersId)->GetWindowStyleFlag();
    EXPECT_TRUE(style & wxLB_MULTIPLE);
    EXPECT_FALSE(style & wxLB_EXTENDED);
    EXPECT_TRUE(style & wxLB_ALWAYS_SB);
}

TEST_F(PositionPlayersDialogTest, NextStepsThroughThePositionsAndOKFinishes) {
    // Centres starts empty, and wings holds Wyn and Abe.
    const PlayerManager store = storeWithPositions({"centres", "wings"}, {{}, {"Wyn", "Abe"}});
    PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
    const int result = showModalWith(dialog, [&] {
        addPlayer(dialog, "Cat");
        click(dialog, PositionPlayersDialog::kNextId);
        EXPECT_EQ(positionHeading(dialog)->GetLabel(), "wings");
        // On the last position the button reads &OK.
        EXPECT_EQ(nextLabel(dialog), "&OK");
        EXPECT_EQ(shown(dialog), (std::vector<wxString>{"Abe", "Wyn"}));
        addPlayer(dialog, "Dee");
        // Next on the last position ends the modal run with kEditorFinished.
        click(dialog, PositionPlayersDialog::kNextId);
    });
    EXPECT_EQ(result, dialogresult::kEditorFinished);
    // Names entered on earlier positions are kept. A name added later follows the sorted ones
    // already shown.
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"Cat"}, {"Abe", "Wyn", "Dee"}}));
}

TEST_F(PositionPlayersDialogTest, WithOnePositionNextKeepsItsLabelAndFinishes) {
    const PlayerManager store = storeWithPositions({"goalies"});
    PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
    // With one position the first position is also the last, yet the label is still &Next when the
    // dialog opens.
    EXPECT_EQ(nextLabel(dialog), "&Next");
    EXPECT_EQ(showModalWith(dialog,
                            [&] {
                                addPlayer(dialog, "Gus");
                                click(dialog, PositionPlayersDialog::kNextId);
                            }),
              dialogresult::kEditorFinished);
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"Gus"}}));
}

// No roster file could be written for a position without players: the editor says which
// position is empty and keeps everything entered.
TEST_F(PositionPlayersDialogTest, APositionLeftWithoutPlayersIsRefusedByName) {
    const PlayerManager store = storeWithPositions({"centres", "wings"});
    PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
    const int result = showModalWith(dialog, [&] {
        // Next on the empty first position shows a message naming "centres", and the dialog stays
        // on that position.
        wxTEST_DIALOG(click(dialog, PositionPlayersDialog::kNextId),
                      invalidInputContaining("\"centres\""));
        EXPECT_EQ(positionHeading(dialog)->GetLabel(), "centres");
        EXPECT_EQ(nextLabel(dialog), "&Next");

        addPlayer(dialog, "Cat");
        click(dialog, PositionPlayersDialog::kNextId);
        EXPECT_EQ(positionHeading(dialog)->GetLabel(), "wings");
        addPlayer(dialog, "Dee");
        // Removing Dee empties wings again.
        selectEntries(dialog, PositionPlayersDialog::kPlayersId, {0});
        click(dialog, PositionPlayersDialog::kRemovePlayerId);
        wxTEST_DIALOG(click(dialog, PositionPlayersDialog::kNextId),
                      invalidInputContaining("\"wings\""));
        // After the refusal the last position keeps its &OK label.
        EXPECT_EQ(nextLabel(dialog), "&OK");
    });
    EXPECT_EQ(result, kLeftOpen);
    EXPECT_EQ(dialog.getPositionPlayerNames(), (Rosters{{"Cat"}, {}}));
}

// Cancel, the close box and Escape each end with kEditorCancelled, even after the dialog has moved
// past the first position.
TEST_F(PositionPlayersDialogTest, CancelOrCloseOnAnyPositionGivesSix) {
    const PlayerManager store = storeWithPositions({"centres", "wings"});
    struct Case {
        const char* label;
        std::function<void(PositionPlayersDialog&)> finish;
    };
    const Case cases[] = {
        {"Cancel", [](auto& d) { click(d, PositionPlayersDialog::kCancelId); }},
        {"close box", [](auto& d) { closeWindow(d); }},
        {"Escape",
         [](auto& d) {
             // Escape is pressed on the name box.
             pressKey(*d.FindWindow(PositionPlayersDialog::kPlayerNameId), WXK_ESCAPE);
         }},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh dialog, because every case ends its modal run.
        PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
        const int result = showModalWith(dialog, [&] {
            addPlayer(dialog, "Cat");
            click(dialog, PositionPlayersDialog::kNextId);
            c.finish(dialog);
        });
        EXPECT_EQ(result, dialogresult::kEditorCancelled) << c.label;
    }
}

TEST_F(PositionPlayersDialogTest, BatchAddReplacesTheListOnlyWhenAccepted) {
    struct Case {
        const char* label;
        int batchResult;
        Names expected;
        // Rows default to a tab-separated paste of two names with teams. The last two rows
        // override it with an empty paste and a blank-only paste.
        wxString pasted = "Alice\tTOR\nBob\tMTL";
    };
    const Case cases[] = {
        {"OK replaces typed names", dialogresult::kBatchAccepted, {"Alice", "Bob"}},
        {"Cancel keeps them", dialogresult::kBatchCancelled, {"Typed"}},
        {"OK without names keeps them", dialogresult::kBatchAccepted, {"Typed"}, ""},
        {"OK with blank lines only keeps them",
         dialogresult::kBatchAccepted,
         {"Typed"},
         "  \n\t \r\n"},
    };
    for (const auto& c : cases) {
        const PlayerManager store = storeWithPositions({"centres"});
        PositionPlayersDialog dialog(store, nullptr, wxID_ANY, wxEmptyString);
        addPlayer(dialog, "Typed");
        wxTEST_DIALOG(click(dialog, PositionPlayersDialog::kBatchPlayerAddId),
                      wxExpectModal<BatchPlayerAddDialog>(c.pasted, 1, 2, c.batchResult));
        // An accepted paste replaces "Typed" entirely. A cancel, or a paste that yields no names,
        // leaves "Typed" in place.
        EXPECT_EQ(dialog.getPositionPlayerNames(), Rosters{c.expected}) << c.label;
        // The expected names are converted from UTF-8 to compare with the list box's wxString
        // entries.
        std::vector<wxString> expectedShown;
        for (const std::string& name : c.expected) {
            expectedShown.push_back(wxString::FromUTF8(name));
        }
        EXPECT_EQ(shown(dialog), expectedShown) << c.label;
    }
}

}  // namespace

}  // namespace rostrix
