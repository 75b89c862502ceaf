#include "gui/InfoPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui/InfoPageLogic.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

InfoPage::InfoPage(wxWindow* notebook, Kind kind) : wxPanel(notebook, wxID_ANY) {
    switch (kind) {
        case Kind::About:
            buildAbout();
            break;
        case Kind::WeeklyInput:
            buildWeeklyInput();
            break;
    }
}

void InfoPage::buildAbout() {
    auto* gui_txtAbout =
        new wxTextCtrl(this, wxID_ANY, translated(aboutText()), wxDefaultPosition, wxDefaultSize,
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);

    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(gui_txtAbout, 1, wxEXPAND);
    fitPageToSizer(this, pageSizer);
}

// The weekly-input buttons are placeholders that never show.
void InfoPage::buildWeeklyInput() {
    auto* gui_lblWeeklyInputNote = new wxStaticText(this, wxID_ANY, translated(weeklyInputNote()));
    auto* gui_btnInputStats = new wxButton(this, wxID_ANY, translated("Input Stats for Week 22"));
    auto* gui_btnAdvanceWeek = new wxButton(this, wxID_ANY, translated("Advance to Week 23"));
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
