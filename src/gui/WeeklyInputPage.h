#pragma once

#include <wx/panel.h>

class wxButton;
class wxStaticText;

namespace rostrix {

// The Weekly Input tab: a note, and weekly-input buttons kept hidden.
class WeeklyInputPage : public wxPanel {
public:
    explicit WeeklyInputPage(wxWindow* notebook);

private:
    wxStaticText* gui_lblWeeklyInputNote = nullptr;
    wxButton* gui_btnInputStats = nullptr;
    wxButton* gui_btnAdvanceWeek = nullptr;
};

}  // namespace rostrix
