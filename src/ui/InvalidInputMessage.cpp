/*
 * Shows a refusal message through the project's own message box rather than wxMessageBox.
 */
#include "ui/InvalidInputMessage.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "ui/MessageBox.h"

namespace rostrix {

void showInvalidInput(const wxString& message) {
    showMessageBox(message, _("Invalid Input"), wxOK | wxICON_INFORMATION | wxCENTRE, nullptr);
}

}  // namespace rostrix
