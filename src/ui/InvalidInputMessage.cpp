#include "InvalidInputMessage.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace rostrix {

void showInvalidInput(const wxString& message) {
    wxMessageBox(message, _("Invalid Input"), wxOK | wxICON_INFORMATION | wxCENTRE, nullptr);
}

}  // namespace rostrix
