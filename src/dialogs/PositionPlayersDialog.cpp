/*
 * Implements Update Player List: one position at a time, the user builds a list of player names in
 * positionPlayerNames, starting from the players poolCopy holds for that position. Add, Remove and
 * Batch Player Add edit only the current position's vector, and refreshPlayerList redraws the list
 * box from it, while the decisions come from the functions of PositionPlayersDialogLogic. Next
 * refuses an empty list, moves to the following position, or ends the modal loop; Cancel and the
 * close box end it as cancelled. currentPosition only moves forward, so each position is loaded
 * once.
 */
#include "dialogs/PositionPlayersDialog.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "dialogs/BatchPlayerAddDialog.h"
#include "dialogs/DialogResults.h"
#include "dialogs/PositionPlayersDialogLogic.h"
#include "ui/InvalidInputMessage.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

namespace {

constexpr int kWidth = 359;
constexpr int kHeight = 480;
constexpr int kHeadingPointSize = 12;

}  // namespace

wxIMPLEMENT_CLASS(PositionPlayersDialog, wxDialog);

PositionPlayersDialog::PositionPlayersDialog(const PlayerManager& playerManager, wxWindow* parent,
                                             wxWindowID id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long)
    : wxDialog(parent, id, title, pos, size, wxDEFAULT_DIALOG_STYLE), poolCopy(playerManager) {
    // Bound first, as a table would be, so that events fired while the controls are built
    // reach the handlers too.
    Bind(wxEVT_BUTTON, &PositionPlayersDialog::onAddPlayerClicked, this, kAddPlayerId);
    Bind(wxEVT_TEXT_ENTER, &PositionPlayersDialog::onAddPlayerClicked, this, kPlayerNameId);
    Bind(wxEVT_BUTTON, &PositionPlayersDialog::onRemovePlayerClicked, this, kRemovePlayerId);
    Bind(wxEVT_BUTTON, &PositionPlayersDialog::onBatchPlayerAddClicked, this, kBatchPlayerAddId);
    Bind(wxEVT_BUTTON, &PositionPlayersDialog::onNextClicked, this, kNextId);
    Bind(wxEVT_BUTTON, &PositionPlayersDialog::onCancelClicked, this, kCancelId);
    Bind(wxEVT_CLOSE_WINDOW, &PositionPlayersDialog::onCloseWindow, this);
    createControls();
    setProperties();
    doLayout();
    // One empty list per position, sized before showPosition indexes into it; with positionCount 0
    // nothing is shown and the list box stays empty.
    positionPlayerNames.assign(poolCopy.positionCount, {});
    currentPosition = 0;
    if (poolCopy.positionCount > 0) {
        showPosition(0);
    }
}

void PositionPlayersDialog::createControls() {
    gui_lblPositionName = new wxStaticText(this, wxID_ANY, _("[Position Name]"));
    gui_lblEditHelp = new wxStaticText(
        this, wxID_ANY,
        _("Edit the list below to contain all the players who are eligible to be picked at this "
          "position."));
    gui_lstPlayers = new wxListBox(this, kPlayersId, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                   wxLB_MULTIPLE | wxLB_ALWAYS_SB);
    // Enter in the name box adds the typed name; elsewhere it opens Batch Player Add.
    gui_txtPlayerName = new wxTextCtrl(this, kPlayerNameId, wxEmptyString, wxDefaultPosition,
                                       wxDefaultSize, wxTE_PROCESS_ENTER);
    gui_btnAddPlayer = new wxButton(this, kAddPlayerId, withMnemonic(_("Add Player"), 0));
    gui_btnRemovePlayer = new wxButton(this, kRemovePlayerId, withMnemonic(_("Remove Player"), 0));
    gui_btnBatchPlayerAdd =
        new wxButton(this, kBatchPlayerAddId, withMnemonic(_("Batch Player Add"), 0));
    gui_btnNext = new wxButton(this, kNextId, withMnemonic(_("Next"), 0));
    gui_btnCancel = new wxButton(this, kCancelId, withMnemonic(_("Cancel"), 0));
}

void PositionPlayersDialog::setProperties() {
    SetTitle(_("Update Player List"));
    SetSize(wxSize(kWidth, kHeight));
    gui_lblPositionName->SetFont(
        wxFont(kHeadingPointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    gui_btnBatchPlayerAdd->SetDefault();
    // Escape acts as Cancel and reaches onCancelClicked.
    SetEscapeId(kCancelId);
    // GTK's multiple selection lets a plain click replace the selection; here it toggles.
    gui_lstPlayers->Bind(wxEVT_LEFT_DOWN, &PositionPlayersDialog::onPlayerListClicked, this);
    // One line would be cut off at the dialog's width.
    gui_lblEditHelp->Wrap(GetClientSize().GetWidth() - 2 * kDialogBorder);
}

void PositionPlayersDialog::doLayout() {
    auto* nameColumn = new wxBoxSizer(wxVERTICAL);
    nameColumn->Add(gui_txtPlayerName, 0, wxEXPAND | wxBOTTOM, kDialogBorder);
    nameColumn->Add(gui_btnAddPlayer, 0, wxEXPAND | wxBOTTOM, kDialogBorder);
    nameColumn->Add(gui_btnRemovePlayer, 0, wxEXPAND);

    // The list and the name column share the row's width equally, and the edit row takes all spare
    // height of the dialog.
    auto* editRow = new wxBoxSizer(wxHORIZONTAL);
    editRow->Add(gui_lstPlayers, 1, wxEXPAND | wxRIGHT, kDialogBorder);
    editRow->Add(nameColumn, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(gui_btnNext, 0, wxRIGHT, kDialogBorder);
    buttons->Add(gui_btnCancel);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(gui_lblPositionName, 0, wxEXPAND | wxALL, kDialogBorder);
    column->Add(gui_lblEditHelp, 0, wxEXPAND | wxALL, kDialogBorder);
    column->Add(editRow, 1, wxEXPAND | wxALL, kDialogBorder);
    column->Add(gui_btnBatchPlayerAdd, 0, wxEXPAND | wxALL, kDialogBorder);
    column->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxALL, kDialogBorder);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, kDialogBorder);
    SetSizer(column);
    Layout();
    Centre(wxBOTH);
}

// Loads the position from poolCopy, replacing whatever positionPlayerNames held for it; a position
// without an entry in positionPlayers starts empty.
void PositionPlayersDialog::showPosition(unsigned position) {
    gui_lblPositionName->SetLabel(toWxString(poolCopy.getPluralName(position)));
    // sortByName runs before the names are copied, so the list shows the order poolCopy has after
    // it.
    poolCopy.sortByName();
    std::vector<std::string>& names = positionPlayerNames[position];
    names.clear();
    if (position < poolCopy.positionPlayers.size()) {
        for (const Player& player : poolCopy.positionPlayers[position]) {
            names.push_back(player.name);
        }
    }
    // refreshPlayerList draws positionPlayerNames[currentPosition], so the caller must have set
    // currentPosition to `position` beforehand, as the constructor and onNextClicked do.
    refreshPlayerList();
    // Laid out again because the heading's new label can change its size.
    Layout();
}

void PositionPlayersDialog::refreshPlayerList() {
    gui_lstPlayers->Clear();
    for (const std::string& name : positionPlayerNames[currentPosition]) {
        gui_lstPlayers->Append(toWxString(name));
    }
}

void PositionPlayersDialog::onAddPlayerClicked(wxCommandEvent&) {
    // Guards the index when the pool has no positions.
    if (currentPosition >= positionPlayerNames.size()) {
        return;
    }
    const std::string typed = toStdString(gui_txtPlayerName->GetValue());
    std::vector<std::string>& names = positionPlayerNames[currentPosition];
    // On a fault nothing is added and the typed text stays in the box for correction.
    const std::string fault = playerNameFault(typed, names);
    if (!fault.empty()) {
        showInvalidInput(toWxString(fault));
        gui_txtPlayerName->SetFocus();
        return;
    }
    const std::string name = playerNameToAdd(typed);
    // The vector and the list box are extended together instead of redrawn, so the list box keeps
    // its current selection.
    names.push_back(name);
    gui_lstPlayers->Append(toWxString(name));
    gui_txtPlayerName->Clear();
    gui_txtPlayerName->SetFocus();
}

void PositionPlayersDialog::onRemovePlayerClicked(wxCommandEvent&) {
    if (currentPosition >= positionPlayerNames.size()) {
        return;
    }
    wxArrayInt selections;
    gui_lstPlayers->GetSelections(selections);
    // The top visible row is saved before the list is refilled, to scroll back near it afterwards.
    const int firstShown = gui_lstPlayers->GetTopItem();
    // The wxArrayInt selections are copied into a std::vector<int> for the int overload of
    // removeEntries.
    removeEntries(positionPlayerNames[currentPosition],
                  std::vector<int>(selections.begin(), selections.end()));
    // Filled again, the list has nothing selected: GTK would select the entry that moved into
    // a removed place, and a second Remove would delete a name the user never chose.
    refreshPlayerList();
    const int count = static_cast<int>(gui_lstPlayers->GetCount());
    // Clamped to the last row: top row 10 with 8 rows left scrolls to row 7; a top row of 0 needs
    // no scrolling.
    if (firstShown > 0 && count > 0) {
        gui_lstPlayers->SetFirstItem(std::min(firstShown, count - 1));
    }
}

void PositionPlayersDialog::onPlayerListClicked(wxMouseEvent& event) {
    // Clicks outside any row and Shift-clicks keep the native behaviour through Skip; every other
    // click is not skipped, so the native selection change never runs.
    const int entry = gui_lstPlayers->HitTest(event.GetPosition());
    if (entry == wxNOT_FOUND || event.ShiftDown()) {
        event.Skip();
        return;
    }
    // As the native handling does not run, focus is given to the list here.
    gui_lstPlayers->SetFocus();
    if (gui_lstPlayers->IsSelected(entry)) {
        gui_lstPlayers->Deselect(entry);
    } else {
        // In a multiple-selection list SetSelection adds the row without deselecting the others,
        // and neither call emits a selection event.
        gui_lstPlayers->SetSelection(entry);
    }
}

void PositionPlayersDialog::onBatchPlayerAddClicked(wxCommandEvent&) {
    // The batch dialog has no parent window and runs modally on the stack; its names are read only
    // after ShowModal returns.
    BatchPlayerAddDialog batch(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE);
    const int result = batch.ShowModal();
    if (batchReplacesList(result, batch.getNames()) &&
        currentPosition < positionPlayerNames.size()) {
        // The position's list is replaced as a whole, not appended to, and playerNameFault is not
        // applied to the batch names.
        positionPlayerNames[currentPosition] = batch.getNames();
        refreshPlayerList();
    }
}

void PositionPlayersDialog::onNextClicked(wxCommandEvent&) {
    // An out-of-range currentPosition counts as empty, but nextStep refuses only when current <
    // positionCount, so with no positions Next finishes at once.
    const bool listIsEmpty = currentPosition >= positionPlayerNames.size() ||
                             positionPlayerNames[currentPosition].empty();
    switch (nextStep(currentPosition, poolCopy.positionCount, listIsEmpty)) {
        case NextStep::RefuseEmptyPosition:
            showInvalidInput(
                toWxString(emptyPositionMessage(poolCopy.getPluralName(currentPosition))));
            return;
        case NextStep::Finish:
            // Nothing is written here; the lists stay in positionPlayerNames for
            // getPositionPlayerNames.
            EndModal(dialogresult::kEditorFinished);
            return;
        case NextStep::ShowNextPosition:
            break;
    }
    ++currentPosition;
    showPosition(currentPosition);
    // The label turns to OK only on reaching the last position through Next, and it never turns
    // back, as positions are not revisited.
    if (isLastPosition(currentPosition, poolCopy.positionCount)) {
        gui_btnNext->SetLabel(withMnemonic(_("OK"), 0));
    }
}

void PositionPlayersDialog::onCancelClicked(wxCommandEvent&) {
    EndModal(dialogresult::kEditorCancelled);
}

// EndModal without Skip: the close request ends the modal loop as cancelled instead of destroying
// the window.
void PositionPlayersDialog::onCloseWindow(wxCloseEvent&) {
    EndModal(dialogresult::kEditorCancelled);
}

}  // namespace rostrix
