#pragma once

#include <wx/panel.h>
// PLplot's window header uses the timer without including it.
#include <wx/timer.h>

#include <wxPLplotwindow.h>

#include "card/PlayerSeason.h"

namespace rostrix {

// The season of one player drawn by PLplot: points per game in each week and the weighted
// points per game on the left axis, the cost on its own axis on the right, weeks across.
// Drawn anew at every size.
class SeasonChart : public wxPLplotwindow<wxPanel> {
public:
    explicit SeasonChart(wxWindow* parent);

    void showSeason(const SeasonSeries& newSeries, unsigned newWeekCount);

protected:
    // PLplot's stream exists only once the window is on the screen: the first drawing waits
    // for it.
    void OnCreate(wxWindowCreateEvent& event) override;
    // PLplot replays a plot at a new size with its default background: draw it anew instead.
    void OnPaint(wxPaintEvent& event) override;

private:
    void draw();

    SeasonSeries series;
    unsigned weekCount = 0;
    wxSize drawnSize;
};

}  // namespace rostrix
