#pragma once

#include <wx/dialog.h>

#include <optional>

#include "data/PlayerManager.h"
#include "data/PoolCreationUndo.h"
#include "dialogs/CreatePoolDialogLogic.h"

class wxButton;
class wxListCtrl;
class wxRadioBox;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

namespace rostrix {

// "Create New Pool": the user names the pool, lists its positions and picks the kind of salary
// cap. Create writes the pool, runs the position players editor, writes the rosters, shows the
// closing message and ends the process. Ends with 1 when closed without finishing, and then
// leaves the catalogue and the data folder as they were.
class CreatePoolDialog : public wxDialog {
public:
    enum ControlId {
        kCreateId = 0,
        kCancelId = 1,
        kPoolNameId = 2,
        kAddId = 3,
        kDeleteId = 4,
        kMoveUpId = 5,
        kMoveDownId = 6,
        kSingularNameId = 8,
        kPluralNameId = 9,
        kNumberToPickId = 10,
        kPositionsId = 11,
    };

    // The style is ignored: the dialog always has the default dialog style.
    CreatePoolDialog(PlayerManager& playerManager, wxWindow* parent, wxWindowID id,
                     const wxString& title, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    // Opened from the main window: once the pool is finished the dialog ends with
    // kCreateFinished and the program goes on, with no closing message; the new pool is the
    // catalogue's first.
    void keepProgramOnFinish() { programGoesOn = true; }

private:
    void createControls();
    void setProperties();
    void doLayout();
    void finishCreation();
    void fitPositionColumns();

    // Takes the pool this dialog created out of the catalogue and the data folder again.
    void undoCreation();

    void onAddClicked(wxCommandEvent& event);
    void onCreateClicked(wxCommandEvent& event);
    void onCancelClicked(wxCommandEvent& event);
    void onUnusedButtonClicked(wxCommandEvent& event);
    void onCloseWindow(wxCloseEvent& event);

    PlayerManager& playerManager;
    // The pool this dialog put into the catalogue, as it was entered.
    std::optional<PoolDefinition> poolCreatedHere;
    // How to leave no trace of that pool when the user gives up before it is finished.
    std::optional<PoolCreationUndo> creationUndo;
    bool programGoesOn = false;

    wxStaticText* gui_lblPoolName = nullptr;
    wxTextCtrl* gui_txtPoolName = nullptr;
    wxStaticText* gui_lblPoolNameRule = nullptr;
    wxStaticText* gui_lblPositions = nullptr;
    wxStaticText* gui_lblPositionsHelp = nullptr;
    wxStaticText* gui_lblSingularName = nullptr;
    wxTextCtrl* gui_txtSingularName = nullptr;
    wxStaticText* gui_lblSingularExample = nullptr;
    wxStaticText* gui_lblPluralName = nullptr;
    wxTextCtrl* gui_txtPluralName = nullptr;
    wxStaticText* gui_lblPluralExample = nullptr;
    wxStaticText* gui_lblNumberToPick = nullptr;
    wxSpinCtrl* gui_spnNumberToPick = nullptr;
    wxButton* gui_btnAdd = nullptr;
    wxListCtrl* gui_lstPositions = nullptr;
    wxButton* gui_btnDelete = nullptr;
    wxButton* gui_btnMoveUp = nullptr;
    wxButton* gui_btnMoveDown = nullptr;
    wxStaticText* gui_lblSalaryCap = nullptr;
    wxRadioBox* gui_rbxSalaryCapType = nullptr;
    wxButton* gui_btnCreate = nullptr;
    wxButton* gui_btnCancel = nullptr;

    wxDECLARE_CLASS(CreatePoolDialog);
};

}  // namespace rostrix
