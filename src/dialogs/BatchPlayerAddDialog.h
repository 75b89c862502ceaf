#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxButton;
class wxListBox;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;

namespace rostrix {

// Fills a position's player list from pasted text: the names are the lines at one place of a
// repeating pattern of lines. Ends with 4 (OK) or 5 (Cancel, close box).
class BatchPlayerAddDialog : public wxDialog {
public:
    enum ControlId {
        kPastedTextId = 1,
        kNamePositionId = 2,
        kPatternLengthId = 3,
        kOKId = 4,
        kCancelId = 5,
        kNamesId = 6,
    };

    // The style is ignored: the dialog always has the default dialog style.
    BatchPlayerAddDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE);

    // The names found by the last extraction.
    std::vector<std::string> getNames() const { return names; }

    // Recomputes the names from the text and shows them in the list.
    void extractNames(const wxString& text, int namePosition, int patternLength);

private:
    void createControls();
    void setProperties();
    void doLayout();
    void extractFromControls();
    void applyNamePosition(int namePosition);
    void applyPatternLength(int patternLength);

    void onTextChanged(wxCommandEvent& event);
    void onNamePositionChanged(wxSpinEvent& event);
    void onPatternLengthChanged(wxSpinEvent& event);
    void onNamePositionTyped(wxCommandEvent& event);
    void onPatternLengthTyped(wxCommandEvent& event);
    void onOKClicked(wxCommandEvent& event);
    void onCancelClicked(wxCommandEvent& event);
    void onCloseWindow(wxCloseEvent& event);

    std::vector<std::string> names;

    wxStaticText* gui_lblInstructions = nullptr;
    wxTextCtrl* gui_txtPastedText = nullptr;
    wxStaticText* gui_lblNamePosition = nullptr;
    wxSpinCtrl* gui_spnNamePosition = nullptr;
    wxStaticText* gui_lblPatternLength = nullptr;
    wxSpinCtrl* gui_spnPatternLength = nullptr;
    wxListBox* gui_lstNames = nullptr;
    wxButton* gui_btnOK = nullptr;
    wxButton* gui_btnCancel = nullptr;

    wxDECLARE_CLASS(BatchPlayerAddDialog);
};

}  // namespace rostrix
