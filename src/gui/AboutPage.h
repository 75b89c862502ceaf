#pragma once

#include <wx/panel.h>

class wxTextCtrl;

namespace rostrix {

// The About tab: what the program does, read-only.
class AboutPage : public wxPanel {
public:
    explicit AboutPage(wxWindow* notebook);

private:
    wxTextCtrl* gui_txtAbout = nullptr;
};

}  // namespace rostrix
