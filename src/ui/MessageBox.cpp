#include "ui/MessageBox.h"

// The generic box's header needs its base class declared first.
#include <wx/msgdlg.h>

#include <wx/generic/msgdlgg.h>

namespace rostrix {

int showMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent) {
    if ((style & wxICON_MASK) == 0) {
        style |= (style & wxYES) != 0 ? wxICON_QUESTION : wxICON_INFORMATION;
    }
    wxGenericMessageDialog box(parent, message, caption, style);
    return box.ShowModal();
}

}  // namespace rostrix
