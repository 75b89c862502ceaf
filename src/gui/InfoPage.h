#pragma once

#include <wx/panel.h>

namespace rostrix {

// The tab that carries only text: About (what the program does, read-only). Nothing on it
// changes after it is built.
class InfoPage : public wxPanel {
public:
    enum class Kind { About };

    InfoPage(wxWindow* notebook, Kind kind);

private:
    void buildAbout();
};

}  // namespace rostrix
