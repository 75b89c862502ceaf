#pragma once

#include <wx/scrolwin.h>

#include <vector>

#include "data/WeekWeights.h"

class wxSpinCtrl;
class wxStaticText;

namespace rostrix {

// The Weekly Weightings tab: one weight per week of statistics. A scrolled panel, so that a
// season of weeks stays reachable with tall spin controls.
class WeeklyWeightingsPage : public wxScrolledWindow {
public:
    explicit WeeklyWeightingsPage(wxWindow* notebook);

    // Builds the help text and a weight of 1 for each of the pool's weeks.
    void build(unsigned weekCount);
    // The weights as the spin controls show them now, for the first `weekCount` weeks.
    WeekWeights readWeights(unsigned weekCount) const;
    // Shows `weights`, one per week from the first.
    void showWeights(const WeekWeights& weights);

private:
    wxStaticText* gui_lblWeightingsHelp = nullptr;
    std::vector<wxSpinCtrl*> weekWeightSpins;
};

}  // namespace rostrix
