#pragma once

#include <wx/panel.h>

#include <string>

class wxButton;
class wxComboBox;
class wxCommandEvent;
class wxStaticText;
class wxTextCtrl;

namespace rostrix {

class PoolWorkspace;

// The Pool Settings tab: the pool's name, positions and cap kind, read-only, and its salary
// caps, one per week, which the user edits in an editable drop-down. A cap set here is written
// to salarycap.txt at once and used by every later search.
class PoolSettingsPage : public wxPanel {
public:
    PoolSettingsPage(wxWindow* notebook, PoolWorkspace& workspace);

    // Shows the pool just read.
    void showPool();

    // Sets the cap of the chosen item from what is typed in the drop-down, as Enter or Set
    // do: "Invalid Input" for anything but a whole number; true when the cap was written.
    bool applyTypedCap();

private:
    PoolWorkspace& workspace;
    // The drop-down item last chosen; typing into the entry does not change it.
    int chosenItem = -1;

    wxTextCtrl* gui_txtPoolName = nullptr;
    wxTextCtrl* gui_txtPositions = nullptr;
    wxTextCtrl* gui_txtCapKind = nullptr;
    wxStaticText* gui_lblSalaryCap = nullptr;
    wxComboBox* gui_cboSalaryCap = nullptr;
    wxButton* gui_btnSetSalaryCap = nullptr;
    wxStaticText* gui_lblSalaryCapNote = nullptr;

    void build();
    void fillCaps();

    void onCapChosen(wxCommandEvent& event);
    void onCapEntered(wxCommandEvent& event);
};

}  // namespace rostrix
