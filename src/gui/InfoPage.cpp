/*
 * Builds a notebook page that shows only text: the constructor builds by `Kind`, and About fills
 * the page with `aboutText()`, translated, in a read-only, word-wrapping, multi-line text box.
 */
#include "gui/InfoPage.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "gui/InfoPageLogic.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

InfoPage::InfoPage(wxWindow* notebook, Kind kind) : wxPanel(notebook, wxID_ANY) {
    switch (kind) {
        case Kind::About:
            buildAbout();
            break;
    }
}

void InfoPage::buildAbout() {
    auto* gui_txtAbout =
        new wxTextCtrl(this, wxID_ANY, translated(aboutText()), wxDefaultPosition, wxDefaultSize,
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);

    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 with wxEXPAND lets the text box take the whole page.
    pageSizer->Add(gui_txtAbout, 1, wxEXPAND);
    fitPageToSizer(this, pageSizer);
}

}  // namespace rostrix
