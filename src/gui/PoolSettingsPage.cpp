/*
 * Builds and runs the Pool Settings tab: read-only fields for the pool's name, positions and cap
 * kind, and an editable drop-down of per-week salary caps with a Set button. showPool fills every
 * field from the workspace's pool, and fillCaps rebuilds the drop-down and its note from
 * pool.salaryCaps. Enter in the drop-down and the Set button both reach applyTypedCap. It reads
 * the typed text for chosenItem and writes salarycap.txt. Only after that write succeeds does it
 * update the pool and the drop-down, and tell the other pages through capsChanged.
 */
#include "gui/PoolSettingsPage.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/SalaryCapFile.h"
#include "data/SalaryCapType.h"
#include "gui/MainFrameLogic.h"
#include "gui/PoolSettingsPageLogic.h"
#include "gui/PoolWorkspace.h"
#include "gui/WindowIds.h"
#include "ui/InvalidInputMessage.h"
#include "ui/WxText.h"

namespace rostrix {

namespace {

// The help shown under the drop-down whenever the cap can be edited; fillCaps puts the no-cap
// sentence before it when the pool lists no caps.
constexpr const char* kCapHelp =
    "Choose a week, type its cap as a whole number and press Enter or Set.  The last item adds "
    "the next week's cap.";

}  // namespace

PoolSettingsPage::PoolSettingsPage(wxWindow* notebook, PoolWorkspace& shared)
    : wxPanel(notebook, wxID_ANY), workspace(shared) {
    build();
}

void PoolSettingsPage::build() {
    const long readOnly = wxTE_READONLY;
    // Each label is made just before its field: the toolkit then gives the field the label's
    // text as its name, which screen readers announce.
    auto* poolLabel = new wxStaticText(this, wxID_ANY, translated("Pool:"));
    gui_txtPoolName = new wxTextCtrl(this, WindowIds::kPoolName, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, readOnly);
    auto* positionsLabel = new wxStaticText(this, wxID_ANY, translated("Positions:"));
    gui_txtPositions = new wxTextCtrl(this, WindowIds::kPoolPositions, wxEmptyString,
                                      wxDefaultPosition, wxSize(-1, 90), readOnly | wxTE_MULTILINE);
    auto* capKindLabel = new wxStaticText(this, wxID_ANY, translated("Salary cap kind:"));
    gui_txtCapKind = new wxTextCtrl(this, WindowIds::kCapKind, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, readOnly);
    gui_lblSalaryCap = new wxStaticText(this, wxID_ANY, translated("Salary cap:"));
    // wxTE_PROCESS_ENTER makes Enter raise wxEVT_TEXT_ENTER, which is bound below to the same
    // handler as the Set button.
    gui_cboSalaryCap =
        new wxComboBox(this, WindowIds::kSalaryCap, wxEmptyString, wxDefaultPosition,
                       wxSize(220, -1), 0, nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    gui_btnSetSalaryCap = new wxButton(this, WindowIds::kSetSalaryCap, translated("Set"));
    gui_lblSalaryCapNote = new wxStaticText(this, WindowIds::kSalaryCapNote, translated(kCapHelp));

    // Two columns, labels on the left and fields on the right; column 1 grows with the page so the
    // fields widen.
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1, 1);
    grid->Add(poolLabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(gui_txtPoolName, 0, wxEXPAND);
    grid->Add(positionsLabel, 0, wxTOP, 4);
    grid->Add(gui_txtPositions, 0, wxEXPAND);
    grid->Add(capKindLabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(gui_txtCapKind, 0, wxEXPAND);
    grid->Add(gui_lblSalaryCap, 0, wxALIGN_CENTER_VERTICAL);
    auto* capRow = new wxBoxSizer(wxHORIZONTAL);
    capRow->Add(gui_cboSalaryCap, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    capRow->Add(gui_btnSetSalaryCap, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(capRow);
    // An empty cell in the label column puts the note under the drop-down row.
    grid->AddSpacer(0);
    grid->Add(gui_lblSalaryCapNote, 0, wxEXPAND);

    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(grid, 0, wxEXPAND | wxALL, 8);
    SetSizer(pageSizer);

    gui_cboSalaryCap->Bind(wxEVT_COMBOBOX, &PoolSettingsPage::onCapChosen, this);
    gui_cboSalaryCap->Bind(wxEVT_TEXT_ENTER, &PoolSettingsPage::onCapEntered, this);
    gui_btnSetSalaryCap->Bind(wxEVT_BUTTON, &PoolSettingsPage::onCapEntered, this);
}

void PoolSettingsPage::showPool() {
    const PlayerManager& pool = workspace.pool();
    gui_txtPoolName->ChangeValue(toWxString(poolNameOfDirectory(pool.dataDirectory)));
    gui_txtPositions->ChangeValue(toWxString(positionsText(pool)));
    gui_txtCapKind->ChangeValue(translated(capKindText(pool.salaryCapType)));
    fillCaps();
}

void PoolSettingsPage::fillCaps() {
    const std::vector<double>& caps = workspace.pool().salaryCaps;
    gui_cboSalaryCap->Clear();
    for (const std::string& item : salaryCapItems(caps)) {
        gui_cboSalaryCap->Append(toWxString(item));
    }
    // Preselects the last listed week: with 3 caps that is item 2, and "(new cap)" is item 3. With
    // no caps, item 0 is "(new cap)" itself.
    chosenItem = caps.empty() ? 0 : static_cast<int>(caps.size()) - 1;
    gui_cboSalaryCap->SetSelection(chosenItem);
    const SalaryCapType capType = workspace.pool().salaryCapType;
    // A pool without a cap has nothing to edit: its searches never read the caps.
    const bool editable = capType != SalaryCapType::None;
    gui_cboSalaryCap->Enable(editable);
    gui_btnSetSalaryCap->Enable(editable);
    std::string note = editable ? std::string(kCapHelp) : std::string();
    // With cap kind None the note is the no-cap sentence alone. With another kind but no caps
    // listed, it is that sentence followed by the help.
    if (poolHasNoCap(capType, caps)) {
        note = editable ? "This pool has no salary cap.  " + note
                        : std::string("This pool has no salary cap.");
    }
    gui_lblSalaryCapNote->SetLabelText(translated(note));
    // Rewraps the note at 520 pixels; Layout then fits the grid to the note's new height.
    gui_lblSalaryCapNote->Wrap(520);
    Layout();
}

bool PoolSettingsPage::applyTypedCap() {
    // The text is read against chosenItem rather than the combo's current selection, because
    // typing into the entry leaves chosenItem as it was.
    const std::optional<double> cap =
        capEntry(gui_cboSalaryCap->GetValue().utf8_string(), chosenItem);
    if (!cap) {
        showInvalidInput(
            translated("A salary cap is a whole number of dollars, such as "
                       "34500000, for the week chosen in the list."));
        return false;
    }
    PlayerManager& pool = workspace.pool();
    // The new caps are built on a copy, and pool.salaryCaps changes only after the file is
    // written. A failed write therefore leaves the pool as it was.
    const std::vector<double> caps = capsWithEntry(pool.salaryCaps, chosenItem, *cap);
    std::string error;
    if (!writeSalaryCapFile(pool.dataDirectory, caps, error)) {
        showInvalidInput(toWxString(error));
        return false;
    }
    // fillCaps resets chosenItem to the last listed week. Saving and restoring it keeps the user
    // on the week just set: editing week 2 of 5 returns to item 1 instead of item 4.
    const int item = chosenItem;
    pool.salaryCaps = caps;
    fillCaps();
    chosenItem = item;
    gui_cboSalaryCap->SetSelection(item);
    // Called last, once the pool and this tab already show the new caps.
    workspace.capsChanged();
    return true;
}

void PoolSettingsPage::onCapChosen(wxCommandEvent& event) {
    // Apart from fillCaps and applyTypedCap, this is the only place chosenItem changes.
    chosenItem = event.GetSelection();
}

void PoolSettingsPage::onCapEntered(wxCommandEvent&) {
    applyTypedCap();
}

}  // namespace rostrix
