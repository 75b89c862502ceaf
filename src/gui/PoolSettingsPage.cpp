#include "gui/PoolSettingsPage.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "gui/InfoPagesLogic.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

PoolSettingsPage::PoolSettingsPage(wxWindow* notebook) : wxPanel(notebook, wxID_ANY) {
    gui_lblPoolSettingsNote = new wxStaticText(this, wxID_ANY, translated(poolSettingsNote()));
    gui_lblSalaryCap = new wxStaticText(this, wxID_ANY, translated("Salary cap:"));
    const wxString capItems[] = {translated("34500000 - Week 0")};
    gui_cboSalaryCap = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, 1, capItems, wxCB_DROPDOWN);

    // The salary-cap controls are placeholders that never show.
    gui_lblSalaryCap->Hide();
    gui_cboSalaryCap->SetSelection(wxNOT_FOUND);
    gui_cboSalaryCap->Hide();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(gui_lblPoolSettingsNote);
    row->Add(gui_lblSalaryCap, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 4);
    row->Add(gui_cboSalaryCap, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(row, 0, wxALL, 4);
    fitPageToSizer(this, pageSizer);
}

}  // namespace rostrix
