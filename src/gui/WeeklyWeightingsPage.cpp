/*
 * Scrolled panel holding one weight spin control per week. build destroys and recreates all
 * children for a given week count, places each label and spin in one of two flex grids chosen by
 * weekGoesLeft, and keeps the spins in weekWeightSpins by week index. readWeights and showWeights
 * read or set those spins by index, bounded by both the asked-for count and the spins built, so
 * they do nothing before build has run.
 */
#include "gui/WeeklyWeightingsPage.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "gui/WeeklyWeightingsPageLogic.h"
#include "gui/WindowIds.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

WeeklyWeightingsPage::WeeklyWeightingsPage(wxWindow* notebook)
    : wxScrolledWindow(notebook, wxID_ANY) {}

void WeeklyWeightingsPage::build(unsigned weekCount) {
    // Built again when weeks were added.
    DestroyChildren();
    gui_lblWeightingsHelp = new wxStaticText(this, wxID_ANY, translated(weightingsHelpText()));
    // Labels do not wrap by themselves on every toolkit.
    gui_lblWeightingsHelp->Wrap(705);
    setMinimumSize(gui_lblWeightingsHelp, 705, 100);

    // Two columns (label, spin), no vertical gap and 5 pixels between the columns.
    auto* leftWeeks = new wxFlexGridSizer(2, 0, 5);
    auto* rightWeeks = new wxFlexGridSizer(2, 0, 5);
    auto* weeksRow = new wxBoxSizer(wxHORIZONTAL);
    weeksRow->Add(leftWeeks);
    // A stretching spacer pushes the right grid to the far edge of the row.
    weeksRow->Add(20, 20, 1);
    weeksRow->Add(rightWeeks);

    auto* group = new wxBoxSizer(wxVERTICAL);
    group->Add(gui_lblWeightingsHelp, 1, wxTOP, 20);
    group->Add(weeksRow, 0, wxEXPAND);

    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT, 20);

    // DestroyChildren has already deleted the old spins; clearing drops the pointers to them.
    weekWeightSpins.clear();
    for (unsigned week = 0; week < weekCount; ++week) {
        // Made just before its spin control, the label names it and its mnemonic reaches it.
        const int mnemonic = weekLabelMnemonic(week);
        const wxString labelText = toWxString(weekLabelText(week));
        auto* label = new wxStaticText(
            this, WindowIds::weekLabel(week),
            mnemonic < 0 ? labelText : withMnemonic(labelText, static_cast<size_t>(mnemonic)));
        // Weights run from 0 to 100 and start at 1; WindowIds gives the spin the identifier just
        // after its label's.
        auto* spin = new wxSpinCtrl(this, WindowIds::weekWeight(week), "1", wxDefaultPosition,
                                    wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 1, "wxSpinCtrl");
        wxFlexGridSizer* column = weekGoesLeft(week, weekCount) ? leftWeeks : rightWeeks;
        column->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        column->Add(spin);
        weekWeightSpins.push_back(spin);
    }

    SetSizer(pageSizer);
    // Vertical scrolling only, 10 pixels per step; FitInside sets the scrollable size from the
    // sizer.
    SetScrollRate(0, 10);
    FitInside();
    Layout();
}

WeekWeights WeeklyWeightingsPage::readWeights(unsigned weekCount) const {
    WeekWeights read;
    // Stops at the spins built, so a count above the built weeks returns fewer weights.
    for (unsigned week = 0; week < weekCount && week < weekWeightSpins.size(); ++week) {
        read.push_back(weekWeightSpins[week]->GetValue());
    }
    return read;
}

void WeeklyWeightingsPage::showWeights(const WeekWeights& weights) {
    // Weights beyond the spins are ignored; spins beyond the weights keep their current values.
    for (size_t week = 0; week < weights.size() && week < weekWeightSpins.size(); ++week) {
        weekWeightSpins[week]->SetValue(weights[week]);
    }
}

}  // namespace rostrix
