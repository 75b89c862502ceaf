#include "gui/WeeklyInputPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "gui/InfoPagesLogic.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

WeeklyInputPage::WeeklyInputPage(wxWindow* notebook) : wxPanel(notebook, wxID_ANY) {
    gui_lblWeeklyInputNote = new wxStaticText(this, wxID_ANY, translated(weeklyInputNote()));
    gui_btnInputStats = new wxButton(this, wxID_ANY, translated("Input Stats for Week 22"));
    gui_btnAdvanceWeek = new wxButton(this, wxID_ANY, translated("Advance to Week 23"));

    // The weekly-input buttons are placeholders that never show.
    gui_btnInputStats->Hide();
    gui_btnAdvanceWeek->Hide();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(gui_lblWeeklyInputNote);
    row->Add(gui_btnInputStats, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(gui_btnAdvanceWeek, 0, wxALIGN_CENTER_VERTICAL);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(row, 1, wxEXPAND | wxALL, 4);
    fitPageToSizer(this, pageSizer);
}

}  // namespace rostrix
