/*
 * Builds the Create New Pool dialog. Positions are added one at a time to a list control. Create
 * turns that list, the pool name and the cap choice into a PoolDefinition, has playerManager
 * create the pool, then opens PositionPlayersDialog on a store for the new pool to collect its
 * rosters. poolCreatedHere and creationUndo record a pool this dialog made, so that changed
 * entries, Cancel, the close box or a cancelled roster editor remove it again.
 */
#include "dialogs/CreatePoolDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "dialogs/CreatePoolDialogLogic.h"
#include "dialogs/DialogResults.h"
#include "dialogs/PositionPlayersDialog.h"
#include "dialogs/ProcessExit.h"
#include "ui/InvalidInputMessage.h"
#include "ui/MessageBox.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

namespace {

// The upper end of the number-to-pick spin.
constexpr int kMaxPicks = 100;
constexpr int kPicksColumnWidth = 150;
constexpr int kHelpWrapWidth = 420;
constexpr int kListMinHeight = 120;

// These column indices are shared by the column setup, the rows added by Add, and the rows read
// back by Create.
enum Column { kSingularColumn = 0, kPluralColumn = 1, kPicksColumn = 2 };

// Shown only when a finished creation ends the process.
const char kClosingCaption[] = "See Readme.rtf for the next step";
const char kClosingMessage[] =
    "This is as far as pool creation works so far.\n"
    "To input weekly player information and statistics, please see Readme.rtf.\n"
    "Until you have created the proper files, you can not load the pool you just created "
    "(well, you can, but it'll crash the program).\n"
    "The program will end when you Click OK.  Make the information files and reload the "
    "program!";

// The line is created with `parent`, so the parent window owns it once a sizer places it.
wxStaticLine* horizontalLine(wxWindow* parent) {
    return new wxStaticLine(parent, wxID_ANY);
}

wxStaticLine* verticalLine(wxWindow* parent) {
    return new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
}

}  // namespace

wxIMPLEMENT_CLASS(CreatePoolDialog, wxDialog);

// The manager is held by reference and must outlive the dialog.
CreatePoolDialog::CreatePoolDialog(PlayerManager& manager, wxWindow* parent, wxWindowID id,
                                   const wxString& title, const wxPoint& pos, const wxSize& size,
                                   long)
    : wxDialog(parent, id, title, pos, size, wxDEFAULT_DIALOG_STYLE), playerManager(manager) {
    // Bound first, as a table would be, so that events fired while the controls are built
    // reach the handlers too.
    Bind(wxEVT_BUTTON, &CreatePoolDialog::onCreateClicked, this, kCreateId);
    Bind(wxEVT_BUTTON, &CreatePoolDialog::onCancelClicked, this, kCancelId);
    Bind(wxEVT_BUTTON, &CreatePoolDialog::onAddClicked, this, kAddId);
    Bind(wxEVT_BUTTON, &CreatePoolDialog::onUnusedButtonClicked, this, kDeleteId);
    Bind(wxEVT_BUTTON, &CreatePoolDialog::onUnusedButtonClicked, this, kMoveUpId);
    Bind(wxEVT_BUTTON, &CreatePoolDialog::onUnusedButtonClicked, this, kMoveDownId);
    Bind(wxEVT_CLOSE_WINDOW, &CreatePoolDialog::onCloseWindow, this);
    createControls();
    setProperties();
    doLayout();
}

void CreatePoolDialog::createControls() {
    gui_lblPoolName = new wxStaticText(this, wxID_ANY, _("Pool name:"));
    // The text boxes start with example values: "new", "centre" and "centres".
    gui_txtPoolName = new wxTextCtrl(this, kPoolNameId, _("new"));
    gui_lblPoolNameRule =
        new wxStaticText(this, wxID_ANY, _("(letters, numbers, and underscores only)"));
    gui_lblPositions = new wxStaticText(this, wxID_ANY, _("Positions:"));
    gui_lblPositionsHelp =
        new wxStaticText(this, wxID_ANY,
                         _("Add the names of the different player positions and the number of "
                           "players you must pick at each position."));
    gui_lblSingularName = new wxStaticText(this, wxID_ANY, _("Singular name:"));
    gui_txtSingularName = new wxTextCtrl(this, kSingularNameId, _("centre"));
    gui_lblSingularExample = new wxStaticText(this, wxID_ANY, _("(e.g., \"centre\")"));
    gui_lblPluralName = new wxStaticText(this, wxID_ANY, _("Plural name:"));
    gui_txtPluralName = new wxTextCtrl(this, kPluralNameId, _("centres"));
    gui_lblPluralExample = new wxStaticText(this, wxID_ANY, _("(e.g., \"centres\")"));
    gui_lblNumberToPick = new wxStaticText(this, wxID_ANY, _("Number to pick:"));
    gui_spnNumberToPick = new wxSpinCtrl(this, kNumberToPickId, "1", wxDefaultPosition,
                                         wxDefaultSize, wxSP_ARROW_KEYS, 1, kMaxPicks, 1);
    gui_btnAdd = new wxButton(this, kAddId, withMnemonic(_("Add"), 0));
    gui_lstPositions = new wxListCtrl(this, kPositionsId, wxDefaultPosition, wxDefaultSize,
                                      wxLC_REPORT | wxSUNKEN_BORDER);
    gui_btnDelete = new wxButton(this, kDeleteId, withMnemonic(_("Delete"), 0));
    gui_btnMoveUp = new wxButton(this, kMoveUpId, withMnemonic(_("Move Up"), 5));
    gui_btnMoveDown = new wxButton(this, kMoveDownId, withMnemonic(_("Move Down"), 7));
    gui_lblSalaryCap = new wxStaticText(this, wxID_ANY, _("Salary cap:"));
    // The selection index, 0 to 2 in this order, is what Create passes to poolDefinition.
    const wxString capChoices[] = {_("Salary cap amount is always the same"),
                                   _("Salary cap amount can change"), _("No salary cap")};
    gui_rbxSalaryCapType =
        new wxRadioBox(this, wxID_ANY, _("Salary cap type"), wxDefaultPosition, wxDefaultSize,
                       WXSIZEOF(capChoices), capChoices, 1, wxRA_SPECIFY_COLS);
    gui_btnCreate = new wxButton(this, kCreateId, withMnemonic(_("Create"), 1));
    gui_btnCancel = new wxButton(this, kCancelId, withMnemonic(_("Cancel"), 0));
}

void CreatePoolDialog::setProperties() {
    SetTitle(_("Create New Pool"));
    // The name columns start as wide as their headings; fitPositionColumns widens them as rows
    // arrive.
    gui_lstPositions->InsertColumn(kSingularColumn, _("Singular"), wxLIST_FORMAT_LEFT,
                                   wxLIST_AUTOSIZE_USEHEADER);
    gui_lstPositions->InsertColumn(kPluralColumn, _("Plural"), wxLIST_FORMAT_LEFT,
                                   wxLIST_AUTOSIZE_USEHEADER);
    gui_lstPositions->InsertColumn(kPicksColumn, _("Number of Players"), wxLIST_FORMAT_LEFT,
                                   kPicksColumnWidth);
    gui_lstPositions->SetMinSize(wxSize(-1, kListMinHeight));
    gui_btnDelete->Disable();
    gui_btnMoveUp->Disable();
    gui_btnMoveDown->Disable();
    gui_rbxSalaryCapType->SetSelection(0);
    // Add is the default button, so Enter in an entry box adds the position.
    gui_btnAdd->SetDefault();
    SetEscapeId(kCancelId);
    gui_lblPositionsHelp->Wrap(kHelpWrapWidth);
}

void CreatePoolDialog::doLayout() {
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(gui_txtPoolName, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kDialogBorder);
    nameRow->Add(gui_lblPoolNameRule, 0, wxALIGN_CENTER_VERTICAL);

    // The three entry rows fill a 3 by 3 grid; the spacer fills the ninth cell beside the spin
    // control.
    auto* entryGrid = new wxFlexGridSizer(3, 3, kDialogBorder, kDialogBorder);
    entryGrid->Add(gui_lblSingularName, 0, wxALIGN_CENTER_VERTICAL);
    entryGrid->Add(gui_txtSingularName, 0, wxEXPAND);
    entryGrid->Add(gui_lblSingularExample, 0, wxALIGN_CENTER_VERTICAL);
    entryGrid->Add(gui_lblPluralName, 0, wxALIGN_CENTER_VERTICAL);
    entryGrid->Add(gui_txtPluralName, 0, wxEXPAND);
    entryGrid->Add(gui_lblPluralExample, 0, wxALIGN_CENTER_VERTICAL);
    entryGrid->Add(gui_lblNumberToPick, 0, wxALIGN_CENTER_VERTICAL);
    entryGrid->Add(gui_spnNumberToPick, 0, wxEXPAND);
    entryGrid->AddSpacer(0);

    auto* entryRow = new wxBoxSizer(wxHORIZONTAL);
    entryRow->Add(entryGrid, 0, wxRIGHT, kDialogBorder);
    entryRow->Add(gui_btnAdd, 0, wxEXPAND);

    auto* listButtons = new wxBoxSizer(wxVERTICAL);
    listButtons->Add(gui_btnDelete, 0, wxEXPAND | wxBOTTOM, kDialogBorder);
    listButtons->Add(gui_btnMoveUp, 0, wxEXPAND | wxBOTTOM, kDialogBorder);
    listButtons->Add(gui_btnMoveDown, 0, wxEXPAND);

    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->Add(gui_lstPositions, 1, wxEXPAND | wxRIGHT, kDialogBorder);
    listRow->Add(listButtons, 0);

    auto* positionsSection = new wxBoxSizer(wxVERTICAL);
    positionsSection->Add(gui_lblPositionsHelp, 0, wxBOTTOM, kDialogBorder);
    positionsSection->Add(entryRow, 0, wxBOTTOM, kDialogBorder);
    positionsSection->Add(listRow, 1, wxEXPAND);

    // Caption, separator, content; the sections are parted by rows of lines.
    auto* sections = new wxFlexGridSizer(3, 0, 0);
    const auto addSection = [&](wxWindow* caption, wxSizer* content, int contentFlags,
                                int captionAlignment) {
        sections->Add(caption, 0, captionAlignment | wxALL, kDialogBorder);
        sections->Add(verticalLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, kDialogBorder);
        sections->Add(content, 1, contentFlags | wxALL, kDialogBorder);
    };
    const auto addSeparatorRow = [&] {
        for (int column = 0; column < 3; ++column) {
            sections->Add(horizontalLine(this), 0, wxEXPAND);
        }
    };
    auto* capSection = new wxBoxSizer(wxVERTICAL);
    capSection->Add(gui_rbxSalaryCapType);
    // The pool name caption stands level with its one-line text box.
    addSection(gui_lblPoolName, nameRow, 0, wxALIGN_CENTER_VERTICAL);
    addSeparatorRow();
    addSection(gui_lblPositions, positionsSection, wxEXPAND, 0);
    addSeparatorRow();
    addSection(gui_lblSalaryCap, capSection, 0, 0);
    // Column 2 holds the content and row 2 the positions section, so extra room goes to the
    // position list.
    sections->AddGrowableCol(2);
    sections->AddGrowableRow(2);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(gui_btnCreate, 0, wxRIGHT, kDialogBorder);
    buttons->Add(gui_btnCancel);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(sections, 1, wxEXPAND | wxALL, kDialogBorder);
    column->Add(horizontalLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, kDialogBorder);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, kDialogBorder);
    // The dialog takes the size its content needs rather than a fixed size.
    SetSizerAndFit(column);
    Centre(wxBOTH);
}

void CreatePoolDialog::onAddClicked(wxCommandEvent&) {
    const wxString singular = gui_txtSingularName->GetValue();
    const wxString plural = gui_txtPluralName->GetValue();
    const int picks = gui_spnNumberToPick->GetValue();
    // An invalid entry only shows a message; the list is left unchanged.
    if (!isValidPositionEntry(toStdString(singular), toStdString(plural), picks)) {
        showInvalidInput(_("Invalid position information"));
        return;
    }
    // Appends at the end; the returned row index addresses the other two columns.
    const long row = gui_lstPositions->InsertItem(gui_lstPositions->GetItemCount(), singular);
    gui_lstPositions->SetItem(row, kPluralColumn, plural);
    gui_lstPositions->SetItem(row, kPicksColumn, wxString::Format("%d", picks));
    fitPositionColumns();
}

// Widens the name columns to the longest name, never below their headings, and the list (with
// the dialog) so that every column and its heading shows whole.
void CreatePoolDialog::fitPositionColumns() {
    gui_lstPositions->SetColumnWidth(kSingularColumn, wxLIST_AUTOSIZE_USEHEADER);
    gui_lstPositions->SetColumnWidth(kPluralColumn, wxLIST_AUTOSIZE_USEHEADER);
    int columnsWidth = 0;
    // Sums all three columns, including the fixed-width picks column.
    for (int column = 0; column < gui_lstPositions->GetColumnCount(); ++column) {
        columnsWidth += gui_lstPositions->GetColumnWidth(column);
    }
    // Room for a vertical scroll bar, which takes its width from the columns once rows fill
    // the list.
    const int frame =
        gui_lstPositions->GetSize().GetWidth() - gui_lstPositions->GetClientSize().GetWidth();
    // Columns of 80, 90 and 150 with a 4-pixel frame and a 17-pixel scroll bar need 341. A list
    // already that wide returns early, so the list never shrinks here.
    const int needed = columnsWidth + frame + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
    if (needed <= gui_lstPositions->GetSize().GetWidth()) {
        return;
    }
    gui_lstPositions->SetMinSize(wxSize(needed, kListMinHeight));
    // Resets the dialog's minimum size from the new list minimum, then grows the dialog to it.
    GetSizer()->SetSizeHints(this);
    Fit();
    Layout();
}

void CreatePoolDialog::onCreateClicked(wxCommandEvent&) {
    std::vector<PositionRow> rows;
    // Rows are read back as text, the picks count as the string Add formatted.
    for (int row = 0; row < gui_lstPositions->GetItemCount(); ++row) {
        rows.push_back({toStdString(gui_lstPositions->GetItemText(row, kSingularColumn)),
                        toStdString(gui_lstPositions->GetItemText(row, kPluralColumn)),
                        toStdString(gui_lstPositions->GetItemText(row, kPicksColumn))});
    }
    PoolDefinition pool = poolDefinition(toStdString(gui_txtPoolName->GetValue()), rows,
                                         gui_rbxSalaryCapType->GetSelection());
    // When poolAlreadyCreated reports that this definition was already made here, creation is
    // skipped and only the rosters are collected again.
    if (!poolAlreadyCreated(poolCreatedHere, pool)) {
        // A non-empty result is the message to show for an unusable number of positions.
        const std::string fault = positionListFault(rows.size());
        if (!fault.empty()) {
            showInvalidInput(toWxString(fault));
            return;
        }
        // Entries changed after a pool was made here make another pool: the first goes.
        undoCreation();
        const PoolDefinition entered = pool;
        // The undo is prepared before createPool but kept only once creation succeeds, so a failed
        // create records nothing to undo.
        PoolCreationUndo undo(playerManager, pool.name);
        std::string message;
        if (!playerManager.createPool(pool.name, pool.singularNames, pool.pluralNames, pool.picks,
                                      static_cast<int>(pool.capType), message)) {
            showInvalidInput(toWxString(message));
            return;
        }
        // Recorded only on success; a later Create compares its entries against this copy.
        poolCreatedHere = entered;
        creationUndo = std::move(undo);
    }
    finishCreation();
}

// The pool is in the catalogue now (index 0); collect and write its rosters.
void CreatePoolDialog::finishCreation() {
    // The new pool is edited through its own store; the dialog's manager is left as it was.
    PlayerManager newPool = storeForNewPool(playerManager);
    newPool.loadPoolSeasonInfo(0);

    int editorResult = dialogresult::kEditorCancelled;
    std::vector<std::vector<std::string>> rosters;
    {
        PositionPlayersDialog editor(newPool, nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        editorResult = editor.ShowModal();
        // Rosters are taken only from an editor that was not cancelled.
        if (editorResult != dialogresult::kEditorCancelled) {
            rosters = editor.getPositionPlayerNames();
        }
    }
    bool saved = false;
    std::string message;
    if (editorResult != dialogresult::kEditorCancelled) {
        saved = newPool.savePositionPlayers(rosters, message);
    }

    switch (creationOutcome(editorResult, saved)) {
        case CreationOutcome::EditorCancelled:
            // The new pool's players are reloaded before its creation is undone and the dialog
            // ends cancelled.
            newPool.loadPlayers();
            undoCreation();
            EndModal(dialogresult::kCreateCancelled);
            return;
        case CreationOutcome::RostersNotWritten:
            // The dialog stays open with the pool kept, so pressing Create again retries the
            // roster step.
            showInvalidInput(toWxString(message));
            return;
        case CreationOutcome::Finished:
            newPool.loadPlayers();
            EndModal(dialogresult::kCreateFinished);
            // When the program does not go on, the closing message is shown and the process exits
            // with status 0.
            if (programGoesOn) {
                return;
            }
            showMessageBox(_(kClosingMessage), _(kClosingCaption), wxOK | wxICON_NONE | wxCENTRE,
                           this);
            exitProcess(0);
            return;
    }
}

void CreatePoolDialog::undoCreation() {
    // There is nothing to undo when no pool was created here.
    if (!creationUndo.has_value()) {
        return;
    }
    std::string message;
    // A failed undo only warns; both records are reset regardless.
    if (!creationUndo->undo(playerManager, message)) {
        showMessageBox(toWxString(message), _("Create New Pool"), wxOK | wxICON_WARNING | wxCENTRE,
                       this);
    }
    // With both records cleared, the next Create makes a fresh pool.
    creationUndo.reset();
    poolCreatedHere.reset();
}

void CreatePoolDialog::onCancelClicked(wxCommandEvent&) {
    // Cancelling removes any pool this dialog created before ending.
    undoCreation();
    EndModal(dialogresult::kCreateCancelled);
}

void CreatePoolDialog::onUnusedButtonClicked(wxCommandEvent&) {}

void CreatePoolDialog::onCloseWindow(wxCloseEvent&) {
    // The close box does the same as Cancel.
    undoCreation();
    EndModal(dialogresult::kCreateCancelled);
}

}  // namespace rostrix
