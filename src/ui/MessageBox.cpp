#include "MessageBox.h"

// The generic box needs its base class declared first.
#include <wx/msgdlg.h>
// clang-format off
#include <wx/generic/msgdlgg.h>
// clang-format on

namespace rostrix {

void showMessageBox(const wxString& message, const wxString& caption, long style,
                    wxWindow* parent) {
    if ((style & wxICON_MASK) == 0) {
        style |= (style & wxYES) != 0 ? wxICON_QUESTION : wxICON_INFORMATION;
    }
    wxGenericMessageDialog box(parent, message, caption, style);
    box.ShowModal();
}

}  // namespace rostrix
