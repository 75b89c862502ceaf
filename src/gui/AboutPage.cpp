/*
 * Builds the About tab as one read-only, word-wrapping text control holding the translated about
 * text.
 */
#include "gui/AboutPage.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "gui/InfoPagesLogic.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

AboutPage::AboutPage(wxWindow* notebook) : wxPanel(notebook, wxID_ANY) {
    gui_txtAbout = new wxTextCtrl(this, wxID_ANY, translated(aboutText()), wxDefaultPosition,
                                  wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);

    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 with wxEXPAND lets the text take all the space the notebook page is given, both
    // ways.
    pageSizer->Add(gui_txtAbout, 1, wxEXPAND);
    fitPageToSizer(this, pageSizer);
}

}  // namespace rostrix
