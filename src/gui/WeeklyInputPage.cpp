/*
 * Panel of the Weekly Input tab: a note and two buttons whose week numbers come from the pool's
 * folder on disk. refresh works out the week to input and the week to advance to from the
 * workspace's pool, relabels both buttons and shows the advance button only when that week is
 * above 0. Each click hands the stored week to the workspace and then calls refresh. The labels
 * set in the constructor are replaced by the first refresh.
 */
#include "gui/WeeklyInputPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "data/CompleteWeeks.h"
#include "gui/InfoPageLogic.h"
#include "gui/PoolWorkspace.h"
#include "gui/WeeklyInputPageLogic.h"
#include "gui/WindowIds.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

WeeklyInputPage::WeeklyInputPage(wxWindow* notebook, PoolWorkspace& shared)
    : wxPanel(notebook, wxID_ANY), workspace(shared) {
    gui_lblWeeklyInputNote = new wxStaticText(this, wxID_ANY, translated(weeklyInputNote()));
    gui_btnInputStats = new wxButton(this, WindowIds::kInputStats,
                                     withMnemonic(translated(inputButtonLabel(22)), 0));
    gui_btnAdvanceWeek = new wxButton(this, WindowIds::kAdvanceWeek,
                                      withMnemonic(translated(advanceButtonLabel(23)), 0));
    // Stays hidden until a refresh finds more complete weeks on disk than the window shows.
    gui_btnAdvanceWeek->Hide();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(gui_btnInputStats, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    buttons->Add(gui_btnAdvanceWeek, 0, wxALIGN_CENTER_VERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(gui_lblWeeklyInputNote, 0, wxBOTTOM, 12);
    column->Add(buttons);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(column, 1, wxEXPAND | wxALL, 4);
    fitPageToSizer(this, pageSizer);

    gui_btnInputStats->Bind(wxEVT_BUTTON, &WeeklyInputPage::onInputClicked, this);
    gui_btnAdvanceWeek->Bind(wxEVT_BUTTON, &WeeklyInputPage::onAdvanceClicked, this);
}

void WeeklyInputPage::refresh() {
    const PlayerManager& pool = workspace.pool();
    // The weeks the window shows, counted with the pool's week count as the limit.
    const unsigned loaded = completeWeekCount(pool.dataDirectory, pool.getWeekCount());
    inputWeek = weekToInput(pool.dataDirectory);
    // 0 unless the disk holds more complete weeks than `loaded`.
    advanceWeek = weekToAdvanceTo(pool.dataDirectory, loaded);
    gui_btnInputStats->SetLabel(withMnemonic(translated(inputButtonLabel(inputWeek)), 0));
    gui_btnAdvanceWeek->SetLabel(withMnemonic(translated(advanceButtonLabel(advanceWeek)), 0));
    gui_btnAdvanceWeek->Show(advanceWeek > 0);
    Layout();
}

void WeeklyInputPage::onInputClicked(wxCommandEvent&) {
    // Uses the week from the last refresh, so refresh must have run before the button can be
    // clicked.
    workspace.inputWeek(inputWeek);
    // Refreshing first means the advanceWeek tested below already counts the newly written week.
    refresh();
    // After a week was written the next step is to show it.
    if (advanceWeek > 0) {
        gui_btnAdvanceWeek->SetFocus();
    }
}

void WeeklyInputPage::onAdvanceClicked(wxCommandEvent&) {
    workspace.advanceWeeks();
    refresh();
}

}  // namespace rostrix
