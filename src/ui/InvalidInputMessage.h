#pragma once

#include <wx/string.h>

namespace rostrix {

// Tells the user that what they entered was refused: a message box captioned "Invalid Input"
// with an OK button and the information icon, without a parent window.
void showInvalidInput(const wxString& message);

}  // namespace rostrix
