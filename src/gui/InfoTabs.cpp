// The About, Pool Settings and Weekly Input tabs: fixed texts, and controls kept hidden.
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui/InfoTabsLogic.h"
#include "gui/MainFrame.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

// The About text in a read-only, word-wrapping box on gui_pnlAbout; layOutAboutPage needs
// gui_txtAbout built first.
void MainFrame::createAboutControls() {
    gui_txtAbout =
        new wxTextCtrl(gui_pnlAbout, wxID_ANY, translated(aboutText()), wxDefaultPosition,
                       wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
}

// A note plus a salary-cap label and combo box holding one fixed item; setInfoTabProperties hides
// the label and combo box.
void MainFrame::createPoolSettingsControls() {
    gui_lblPoolSettingsNote =
        new wxStaticText(gui_pnlPoolSettings, wxID_ANY, translated(poolSettingsNote()));
    gui_lblSalaryCap = new wxStaticText(gui_pnlPoolSettings, wxID_ANY, translated("Salary cap:"));
    const wxString capItems[] = {translated("34500000 - Week 0")};
    gui_cboSalaryCap = new wxComboBox(gui_pnlPoolSettings, wxID_ANY, wxEmptyString,
                                      wxDefaultPosition, wxDefaultSize, 1, capItems, wxCB_DROPDOWN);
}

// Buttons with fixed week numbers in their texts; setInfoTabProperties hides both.
void MainFrame::createWeeklyInputControls() {
    gui_lblWeeklyInputNote =
        new wxStaticText(gui_pnlWeeklyInput, wxID_ANY, translated(weeklyInputNote()));
    gui_btnInputStats =
        new wxButton(gui_pnlWeeklyInput, wxID_ANY, translated("Input Stats for Week 22"));
    gui_btnAdvanceWeek =
        new wxButton(gui_pnlWeeklyInput, wxID_ANY, translated("Advance to Week 23"));
}

// The salary-cap and weekly-input controls are placeholders that never show.
void MainFrame::setInfoTabProperties() {
    gui_lblSalaryCap->Hide();
    // wxNOT_FOUND leaves the combo box with no item chosen before it is hidden.
    gui_cboSalaryCap->SetSelection(wxNOT_FOUND);
    gui_cboSalaryCap->Hide();
    gui_btnInputStats->Hide();
    gui_btnAdvanceWeek->Hide();
}

void MainFrame::layOutAboutPage() {
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(gui_txtAbout, 1, wxEXPAND);
    fitPageToSizer(gui_pnlAbout, pageSizer);
}

// The hidden label and combo box are still added; a wx sizer gives no room to hidden windows, so
// only the note shows.
void MainFrame::layOutPoolSettingsPage() {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(gui_lblPoolSettingsNote);
    row->Add(gui_lblSalaryCap, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 4);
    row->Add(gui_cboSalaryCap, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(row, 0, wxALL, 4);
    fitPageToSizer(gui_pnlPoolSettings, pageSizer);
}

// The hidden buttons take no room, so the row shows only the note.
void MainFrame::layOutWeeklyInputPage() {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(gui_lblWeeklyInputNote);
    row->Add(gui_btnInputStats, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(gui_btnAdvanceWeek, 0, wxALIGN_CENTER_VERTICAL);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 lets the row take the page's full height, the buttons centred vertically in it.
    pageSizer->Add(row, 1, wxEXPAND | wxALL, 4);
    fitPageToSizer(gui_pnlWeeklyInput, pageSizer);
}

}  // namespace rostrix
