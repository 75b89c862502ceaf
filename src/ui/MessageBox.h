#pragma once

#include <wx/string.h>

class wxWindow;

namespace rostrix {

// Shows a modal message box as wxMessageBox does (same texts, buttons and style flags; the
// information icon when no icon is asked for, none with wxICON_NONE), but drawn by wx itself:
// GTK 3 draws no icon in its own message dialogs. Returns the button pressed (wxID_OK,
// wxID_YES...).
int showMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent);

}  // namespace rostrix
