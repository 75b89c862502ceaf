#include "dialogs/LoadPoolDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/CreatePoolDialog.h"
#include "dialogs/DialogResults.h"
#include "dialogs/LoadPoolDialogLogic.h"
#include "dialogs/PositionPlayersDialog.h"
#include "ui/MessageBox.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

namespace {

constexpr int kGap = 2;

}  // namespace

wxIMPLEMENT_CLASS(LoadPoolDialog, wxDialog);

LoadPoolDialog::LoadPoolDialog(PlayerManager& manager, wxWindow* parent, wxWindowID id,
                               const wxString& title, const wxPoint& pos, const wxSize& size,
                               long style)
    : wxDialog(parent, id, title, pos, size, style), playerManager(manager) {
    // Bound first, as a table would be, so that events fired while the controls are built
    // reach the handlers too.
    Bind(wxEVT_CHOICE, &LoadPoolDialog::onPoolChosen, this, kPoolId);
    Bind(wxEVT_BUTTON, &LoadPoolDialog::onLoadClicked, this, kLoadId);
    Bind(wxEVT_BUTTON, &LoadPoolDialog::onDeleteClicked, this, kDeleteId);
    Bind(wxEVT_BUTTON, &LoadPoolDialog::onCancelClicked, this, kCancelId);
    Bind(wxEVT_CLOSE_WINDOW, &LoadPoolDialog::onCloseWindow, this);
    Bind(wxEVT_CHAR_HOOK, &LoadPoolDialog::onKeyPressed, this);
    createControls();
    setProperties();
    doLayout();
    fillPoolList();
    // The pool names may be wider than the creation entry the layout was made with.
    gui_cboPool->InvalidateBestSize();
    GetSizer()->SetItemMinSize(gui_cboPool, gui_cboPool->GetBestSize());
    GetSizer()->SetSizeHints(this);
    Layout();
    Centre(wxBOTH);
}

void LoadPoolDialog::createControls() {
    gui_lblSelectPool = new wxStaticText(this, wxID_ANY, _("Select a pool to load"));
    // A list that only chooses: no text field, so no text cursor.
    const wxString creationEntry[] = {toWxString(kCreateNewPoolEntry)};
    gui_cboPool = new wxChoice(this, kPoolId, wxDefaultPosition, wxDefaultSize, 1, creationEntry);
    gui_btnLoad = new wxButton(this, kLoadId, withMnemonic(_("Load"), 0));
    gui_btnDelete = new wxButton(this, kDeleteId, withMnemonic(_("Delete"), 0));
    gui_lblHidden = new wxStaticText(this, wxID_ANY, _("hidden"));
    gui_btnCancel = new wxButton(this, kCancelId, withMnemonic(_("Cancel"), 0));
}

void LoadPoolDialog::setProperties() {
    SetTitle(_("Load Pool"));
    gui_cboPool->SetFocus();
    gui_cboPool->SetSelection(wxNOT_FOUND);
    gui_btnLoad->SetDefault();
    SetEscapeId(kCancelId);
    gui_lblHidden->Hide();
}

void LoadPoolDialog::doLayout() {
    auto* buttons = new wxGridSizer(2, 2, kGap, kGap);
    buttons->Add(gui_btnLoad, 0, wxEXPAND);
    buttons->Add(gui_btnDelete, 0, wxEXPAND);
    buttons->Add(gui_lblHidden, 0);
    buttons->Add(gui_btnCancel, 0, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(gui_lblSelectPool, 0, wxBOTTOM | wxFIXED_MINSIZE, kGap);
    column->Add(gui_cboPool, 0, wxEXPAND | wxBOTTOM | wxFIXED_MINSIZE, kGap);
    column->Add(buttons, 0, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(column, 1, wxEXPAND | wxALL, kDialogBorder);
    SetSizer(row);
    row->Fit(this);
    row->SetSizeHints(this);
    Layout();
    Centre(wxBOTH);
}

void LoadPoolDialog::fillPoolList() {
    gui_cboPool->Clear();
    for (const std::string& entry : poolListEntries(playerManager.getPoolNames())) {
        gui_cboPool->Append(toWxString(entry));
    }
    gui_cboPool->SetSelection(0);
}

void LoadPoolDialog::updateLoadButtonLabel() {
    // Alt+L loads; Alt+R creates, as Alt+C is Cancel.
    const std::string label = loadButtonLabel(toStdString(gui_cboPool->GetStringSelection()));
    gui_btnLoad->SetLabel(
        withMnemonic(wxGetTranslation(toWxString(label)), label == "Load" ? 0 : 1));
}

void LoadPoolDialog::onPoolChosen(wxCommandEvent&) {
    updateLoadButtonLabel();
}

void LoadPoolDialog::onLoadClicked(wxCommandEvent&) {
    const int selection = gui_cboPool->GetSelection();
    switch (loadAction(selection, playerManager.getPoolCount())) {
        case LoadAction::Nothing:
            return;
        case LoadAction::LoadPool:
            playerManager.loadPoolSeasonInfo(static_cast<unsigned>(selection));
            if (isUnfinishedPool(playerManager) &&
                !finishPool(toStdString(gui_cboPool->GetString(selection)))) {
                return;
            }
            EndModal(dialogresult::kPoolLoaded);
            return;
        case LoadAction::CreatePool:
            break;
    }
    int createResult = dialogresult::kCreateCancelled;
    {
        CreatePoolDialog create(playerManager, nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        createResult = create.ShowModal();
    }
    if (!returnsToPoolList(createResult)) {
        EndModal(dialogresult::kPoolLoaded);
        return;
    }
    // A cancelled editor leaves the new pool in the catalogue, first: list the pools again so
    // that every entry stands at the index of the pool it names, and keep the creation entry.
    fillPoolList();
    gui_cboPool->SetSelection(gui_cboPool->GetCount() - 1);
    updateLoadButtonLabel();
    // The toolkit gives the focus back to no control of this dialog, and keys such as Escape
    // would reach none: the list takes it, as when the dialog opened.
    gui_cboPool->SetFocus();
}

// A pool whose creation an older version left without rosters would open an empty window: its
// players are listed first, or the user stays in the list.
bool LoadPoolDialog::finishPool(const std::string& poolName) {
    if (showMessageBox(toWxString(unfinishedPoolQuestion(poolName)), _("Unfinished Pool"),
                       wxYES_NO | wxCENTRE, this) != wxID_YES) {
        return false;
    }
    std::vector<std::vector<std::string>> rosters;
    {
        PositionPlayersDialog editor(playerManager, nullptr, wxID_ANY, wxEmptyString,
                                     wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        if (editor.ShowModal() == dialogresult::kEditorCancelled) {
            return false;
        }
        rosters = editor.getPositionPlayerNames();
    }
    std::string message;
    if (!playerManager.savePositionPlayers(rosters, message)) {
        showMessageBox(toWxString(message), _("Invalid Input"), wxOK | wxCENTRE, this);
        return false;
    }
    return true;
}

void LoadPoolDialog::onDeleteClicked(wxCommandEvent&) {
    showMessageBox(_("This feature has not been implemented yet."), _("Not implemented"),
                   wxOK | wxCENTRE, nullptr);
}

void LoadPoolDialog::onCancelClicked(wxCommandEvent&) {
    EndModal(dialogresult::kLoadCancelled);
}

void LoadPoolDialog::onCloseWindow(wxCloseEvent&) {
    EndModal(dialogresult::kLoadCancelled);
}

// A focused drop-down would answer Enter by opening; Enter presses Load instead. Inside the
// open list the keys go to the list itself, where Enter picks the highlighted entry.
void LoadPoolDialog::onKeyPressed(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && EmulateButtonClickIfPresent(kLoadId)) {
        return;
    }
    event.Skip();
}

}  // namespace rostrix
