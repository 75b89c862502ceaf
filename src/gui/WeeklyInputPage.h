#pragma once

#include <wx/panel.h>

class wxButton;
class wxCommandEvent;
class wxStaticText;

namespace rostrix {

class PoolWorkspace;

// The Weekly Input tab: its note, "Input Stats for Week <n>", which opens the import of the
// week after the last one, and "Advance to Week <n>", shown once later weeks lie on disk than
// the window shows, which reads them in.
class WeeklyInputPage : public wxPanel {
public:
    WeeklyInputPage(wxWindow* notebook, PoolWorkspace& workspace);

    // Follows the pool's folder and the weeks the window shows: the buttons' weeks and whether
    // the advance shows.
    void refresh();

private:
    PoolWorkspace& workspace;
    unsigned inputWeek = 1;
    unsigned advanceWeek = 0;

    wxStaticText* gui_lblWeeklyInputNote = nullptr;
    wxButton* gui_btnInputStats = nullptr;
    wxButton* gui_btnAdvanceWeek = nullptr;

    void onInputClicked(wxCommandEvent& event);
    void onAdvanceClicked(wxCommandEvent& event);
};

}  // namespace rostrix
