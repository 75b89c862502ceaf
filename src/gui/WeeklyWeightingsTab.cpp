// The Weekly Weightings tab: one weight per week of statistics.
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "gui/MainFrame.h"
#include "gui/WeeklyWeightingsTabLogic.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

// Fills the gui_pnlWeeklyWeightings page with the help text and a labelled spin per week of
// playerManager, and resets weekWeights to 1 per week, the value every spin starts with.
void MainFrame::buildWeeklyWeightingsTab() {
    const unsigned weekCount = playerManager.getWeekCount();
    wxScrolledWindow* page = gui_pnlWeeklyWeightings;

    gui_lblWeightingsHelp = new wxStaticText(page, wxID_ANY, translated(weightingsHelpText()));
    // Labels do not wrap by themselves on every toolkit.
    gui_lblWeightingsHelp->Wrap(705);
    setMinimumSize(gui_lblWeightingsHelp, 705, 100);

    // Two columns (label, spin), no vertical gap and 5 pixels between the columns; the spacer
    // between the grids stretches.
    auto* leftWeeks = new wxFlexGridSizer(2, 0, 5);
    auto* rightWeeks = new wxFlexGridSizer(2, 0, 5);
    auto* weeksRow = new wxBoxSizer(wxHORIZONTAL);
    weeksRow->Add(leftWeeks);
    weeksRow->Add(20, 20, 1);
    weeksRow->Add(rightWeeks);

    auto* group = new wxBoxSizer(wxVERTICAL);
    group->Add(gui_lblWeightingsHelp, 1, wxTOP, 20);
    group->Add(weeksRow, 0, wxEXPAND);

    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT, 20);

    // Both lists are rebuilt together, so the same index means the same week in each.
    weekWeightSpins.clear();
    weekWeights.clear();
    for (unsigned week = 0; week < weekCount; ++week) {
        // The week index itself is the window identifier of both the week's label and its spin.
        const auto id = static_cast<wxWindowID>(week);
        auto* label = new wxStaticText(page, id, toWxString(weekLabelText(week)));
        auto* spin = new wxSpinCtrl(page, id, "1", wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 0, 100, 1, "wxSpinCtrl");
        wxFlexGridSizer* column = weekGoesLeft(week, weekCount) ? leftWeeks : rightWeeks;
        column->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        column->Add(spin);
        weekWeightSpins.push_back(spin);
        // Matches the spin's starting value, so a first read with no edits reports no change.
        weekWeights.push_back(1);
    }

    page->SetSizer(pageSizer);
    page->SetScrollRate(0, 10);
    page->FitInside();
    page->Layout();
}

// Reads the spins for the pool's weeks, stores the values as weekWeights and returns true only
// when they differ from the stored ones, a different count included.
bool MainFrame::readWeekWeights() {
    WeekWeights read;
    const unsigned weekCount = playerManager.getWeekCount();
    // Stops at the spins built, so a week count above them yields fewer weights, which counts as a
    // change.
    for (unsigned week = 0; week < weekCount && week < weekWeightSpins.size(); ++week) {
        read.push_back(weekWeightSpins[week]->GetValue());
    }
    const bool changed = read != weekWeights;
    weekWeights = std::move(read);
    return changed;
}

}  // namespace rostrix
