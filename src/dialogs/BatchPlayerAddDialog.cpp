/*
 * Builds the Batch Player Add dialog and keeps its name list in step with the pasted text and the
 * two spin controls. Every text or spin change ends in extractNames, which stores the result in
 * `names` and refills the list box. Spin changes first pass through afterNamePositionChanged or
 * afterPatternLengthChanged, so that the other spin follows. OK, Cancel and the close box end the
 * modal loop with dialogresult codes, and the caller reads getNames afterwards.
 */
#include "dialogs/BatchPlayerAddDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/BatchPlayerAddDialogLogic.h"
#include "dialogs/DialogResults.h"
#include "ui/WindowSizing.h"
#include "ui/WxText.h"

namespace rostrix {

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 480;

const char kInstructions[] =
    "(This process will be simpler in the future, letting you read in stats directly and "
    "intuitively from webpages)\n"
    "Paste in text containing the names of the players.  Use the pattern length and position "
    "numbers to get the bottom list box to contain just the player names.\n"
    "Tabs will be converted into new lines.\n"
    "TIPS: \n"
    "Internet Explorer:  copy and paste a table of player info into MSWord.  Press CTRL+A to "
    "select the table in MSWord.  Copy and paste into the textbox below.\n"
    "Firefox/Mozilla: copy and paste directly from a webpage table into the textbox below.";

}  // namespace

// Pairs with wxDECLARE_CLASS in the class to give it wxWidgets run-time type information.
wxIMPLEMENT_CLASS(BatchPlayerAddDialog, wxDialog);

// The style argument is unnamed and ignored; wxDEFAULT_DIALOG_STYLE is always passed on.
BatchPlayerAddDialog::BatchPlayerAddDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long)
    : wxDialog(parent, id, title, pos, size, wxDEFAULT_DIALOG_STYLE) {
    // Bound first, as a table would be, so that events fired while the controls are built
    // reach the handlers too.
    Bind(wxEVT_TEXT, &BatchPlayerAddDialog::onTextChanged, this, kPastedTextId);
    // Spin events carry values the control has already committed, from the arrows or from focus
    // leaving.
    Bind(wxEVT_SPINCTRL, &BatchPlayerAddDialog::onNamePositionChanged, this, kNamePositionId);
    Bind(wxEVT_SPINCTRL, &BatchPlayerAddDialog::onPatternLengthChanged, this, kPatternLengthId);
    // A spin control takes a typed number only when focus leaves; its text events follow the
    // typing.
    Bind(wxEVT_TEXT, &BatchPlayerAddDialog::onNamePositionTyped, this, kNamePositionId);
    Bind(wxEVT_TEXT, &BatchPlayerAddDialog::onPatternLengthTyped, this, kPatternLengthId);
    Bind(wxEVT_BUTTON, &BatchPlayerAddDialog::onOKClicked, this, kOKId);
    Bind(wxEVT_BUTTON, &BatchPlayerAddDialog::onCancelClicked, this, kCancelId);
    Bind(wxEVT_CLOSE_WINDOW, &BatchPlayerAddDialog::onCloseWindow, this);
    // The order matters: setProperties and doLayout use the controls created here.
    createControls();
    setProperties();
    doLayout();
}

void BatchPlayerAddDialog::createControls() {
    gui_lblInstructions = new wxStaticText(this, wxID_ANY, _(kInstructions));
    gui_txtPastedText = new wxTextCtrl(this, kPastedTextId, wxEmptyString, wxDefaultPosition,
                                       wxDefaultSize, wxTE_MULTILINE);
    gui_lblNamePosition =
        new wxStaticText(this, wxID_ANY, _("Position of player name in pattern:"));
    // The range of 1 to kMaxPatternLength matches what typedPatternNumber accepts while typing.
    gui_spnNamePosition = new wxSpinCtrl(this, kNamePositionId, "1", wxDefaultPosition,
                                         wxDefaultSize, wxSP_ARROW_KEYS, 1, kMaxPatternLength, 1);
    gui_lblPatternLength = new wxStaticText(this, wxID_ANY, _("Length of pattern:"));
    gui_spnPatternLength = new wxSpinCtrl(this, kPatternLengthId, "1", wxDefaultPosition,
                                          wxDefaultSize, wxSP_ARROW_KEYS, 1, kMaxPatternLength, 1);
    // The list starts with one empty entry, which setProperties selects.
    const wxString initialEntry[] = {wxEmptyString};
    gui_lstNames = new wxListBox(this, kNamesId, wxDefaultPosition, wxDefaultSize, 1, initialEntry,
                                 wxLB_SINGLE);
    gui_btnOK = new wxButton(this, kOKId, withMnemonic(_("OK"), 0));
    gui_btnCancel = new wxButton(this, kCancelId, withMnemonic(_("Cancel"), 0));
}

void BatchPlayerAddDialog::setProperties() {
    SetTitle(_("Batch Player Add"));
    SetSize(wxSize(kWidth, kHeight));
    gui_lstNames->SetSelection(0);
    // Escape acts as the Cancel button, ending the dialog with kBatchCancelled.
    SetEscapeId(kCancelId);
    // The instructions' long lines would be cut off at the dialog's width.
    gui_lblInstructions->Wrap(GetClientSize().GetWidth() - 2 * kDialogBorder);
}

void BatchPlayerAddDialog::doLayout() {
    auto* spinGrid = new wxFlexGridSizer(2, 2, kDialogBorder, kDialogBorder);
    spinGrid->Add(gui_lblNamePosition, 0, wxALIGN_CENTER_VERTICAL);
    spinGrid->Add(gui_spnNamePosition);
    spinGrid->Add(gui_lblPatternLength, 0, wxALIGN_CENTER_VERTICAL);
    spinGrid->Add(gui_spnPatternLength);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(gui_btnOK, 0, wxRIGHT, kDialogBorder);
    buttons->Add(gui_btnCancel);

    auto* column = new wxBoxSizer(wxVERTICAL);
    // The instructions, pasted text and name list share the spare height equally; the spin grid
    // and buttons keep their natural size.
    column->Add(gui_lblInstructions, 1, wxEXPAND | wxALL, kDialogBorder);
    column->Add(gui_txtPastedText, 1, wxEXPAND | wxALL, kDialogBorder);
    column->Add(spinGrid, 0, wxALL, kDialogBorder);
    column->Add(gui_lstNames, 1, wxEXPAND | wxALL, kDialogBorder);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, kDialogBorder);
    SetSizer(column);
    Layout();
    Centre(wxBOTH);
}

void BatchPlayerAddDialog::extractNames(const wxString& text, int namePosition, int patternLength) {
    // Cleared before refilling, so the list shows only the latest extraction.
    gui_lstNames->Clear();
    // Spin values are at least 1, so the unsigned casts keep them. A position larger than the
    // length gives an empty list.
    names = rostrix::extractNames(toStdString(text), static_cast<unsigned>(namePosition),
                                  static_cast<unsigned>(patternLength));
    for (const std::string& name : names) {
        gui_lstNames->Append(toWxString(name));
    }
}

void BatchPlayerAddDialog::extractFromControls() {
    extractNames(gui_txtPastedText->GetValue(), gui_spnNamePosition->GetValue(),
                 gui_spnPatternLength->GetValue());
}

// Editing the pasted text re-extracts with the current spin values.
void BatchPlayerAddDialog::onTextChanged(wxCommandEvent&) {
    extractFromControls();
}

void BatchPlayerAddDialog::applyNamePosition(int namePosition) {
    // Setting the position to 5 while the length is 3 raises the length to 5.
    const NamePattern pattern =
        afterNamePositionChanged({namePosition, gui_spnPatternLength->GetValue()});
    gui_spnPatternLength->SetValue(pattern.patternLength);
    // Uses the pattern's values rather than reading the spins back, because while typing, the spin
    // being edited may not yet hold the typed number.
    extractNames(gui_txtPastedText->GetValue(), pattern.namePosition, pattern.patternLength);
}

void BatchPlayerAddDialog::applyPatternLength(int patternLength) {
    // Lowering the length to 2 while the position is 4 brings the position down to 2.
    const NamePattern pattern =
        afterPatternLengthChanged({gui_spnNamePosition->GetValue(), patternLength});
    gui_spnNamePosition->SetValue(pattern.namePosition);
    extractNames(gui_txtPastedText->GetValue(), pattern.namePosition, pattern.patternLength);
}

void BatchPlayerAddDialog::onNamePositionChanged(wxSpinEvent&) {
    applyNamePosition(gui_spnNamePosition->GetValue());
}

void BatchPlayerAddDialog::onPatternLengthChanged(wxSpinEvent&) {
    applyPatternLength(gui_spnPatternLength->GetValue());
}

void BatchPlayerAddDialog::onNamePositionTyped(wxCommandEvent& event) {
    // Empty, partial or out-of-range text gives no number, so the list keeps its last result until
    // the typing forms a valid value.
    if (const auto typed = typedPatternNumber(toStdString(event.GetString()))) {
        applyNamePosition(*typed);
    }
}

void BatchPlayerAddDialog::onPatternLengthTyped(wxCommandEvent& event) {
    if (const auto typed = typedPatternNumber(toStdString(event.GetString()))) {
        applyPatternLength(*typed);
    }
}

void BatchPlayerAddDialog::onOKClicked(wxCommandEvent&) {
    // The caller reads the accepted names through getNames.
    EndModal(dialogresult::kBatchAccepted);
}

void BatchPlayerAddDialog::onCancelClicked(wxCommandEvent&) {
    EndModal(dialogresult::kBatchCancelled);
}

// Closing the window counts as Cancel and ends the modal loop instead of destroying the dialog.
void BatchPlayerAddDialog::onCloseWindow(wxCloseEvent&) {
    EndModal(dialogresult::kBatchCancelled);
}

}  // namespace rostrix
