#pragma once

#include <wx/panel.h>

class wxComboBox;
class wxStaticText;

namespace rostrix {

// The Pool Settings tab: a note, and a salary-cap selector kept hidden.
class PoolSettingsPage : public wxPanel {
public:
    explicit PoolSettingsPage(wxWindow* notebook);

private:
    wxStaticText* gui_lblPoolSettingsNote = nullptr;
    wxStaticText* gui_lblSalaryCap = nullptr;
    wxComboBox* gui_cboSalaryCap = nullptr;
};

}  // namespace rostrix
