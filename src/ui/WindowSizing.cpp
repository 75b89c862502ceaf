/*
 * Sets a window's minimum size, never below its best size, and fits a notebook page to its sizer.
 */
#include "ui/WindowSizing.h"

#include <wx/sizer.h>
#include <wx/window.h>

namespace rostrix {

void setMinimumSize(wxWindow* window, int width, int height) {
    wxSize size(width, height);
    size.IncTo(window->GetBestSize());
    window->SetMinSize(size);
}

void fitPageToSizer(wxWindow* page, wxSizer* sizer) {
    page->SetSizer(sizer);
    sizer->Fit(page);
    sizer->SetSizeHints(page);
}

}  // namespace rostrix
