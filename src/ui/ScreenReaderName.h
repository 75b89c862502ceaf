#pragma once

#include <wx/string.h>

class wxWindow;

namespace rostrix {

// Gives a list or table the name a screen reader announces for it. The toolkit names a text
// field or a drop-down by the label made just before it, but not a list, whose scrolled frame
// stands between the two.
void setScreenReaderName(wxWindow& control, const wxString& name);

// The name the accessibility interface gives the control, or an empty text.
wxString screenReaderName(wxWindow& control);

}  // namespace rostrix
