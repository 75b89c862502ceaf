#pragma once

#include <wx/panel.h>

namespace rostrix {

// One of the two tabs that carry only text: About (what the program does, read-only) and
// Weekly Input (a note, beside placeholder controls kept hidden). Nothing on them changes
// after they are built, and none of their controls has a handler.
class InfoPage : public wxPanel {
public:
    enum class Kind { About, WeeklyInput };

    InfoPage(wxWindow* notebook, Kind kind);

private:
    void buildAbout();
    void buildWeeklyInput();
};

}  // namespace rostrix
