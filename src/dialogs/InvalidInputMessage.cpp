/*
 * Shows a validation message in an information box that has no parent window.
 */
#include "InvalidInputMessage.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

void showInvalidInput(const wxString& message) {
    wxMessageBox(message, _("Invalid Input"), wxOK | wxICON_INFORMATION | wxCENTRE, nullptr);
}
