/*
 * Supplies the scripted answers for the batch-add and position-players dialogs, and the
 * message-box check. Each wxExpectModal constructor hands ScriptedModal a fixed result and a
 * lambda that fills the dialog through GuiInput's helpers. ExpectMessageBox::OnInvoked checks the
 * caption, the text, the buttons and the icon, and that wx's generic message dialog was used. It
 * then runs the optional callback and answers OK. positionHeading lets the editor script record
 * what each position shows.
 */
#include "ModalExpectations.h"

#include <gtest/gtest.h>
#include <wx/generic/msgdlgg.h>
#include <wx/stattext.h>

#include "GuiInput.h"

using rostrix::BatchPlayerAddDialog;
using rostrix::PositionPlayersDialog;

// The lambda captures its arguments by value, so it stays valid after the constructor returns and
// until the hook invokes it.
wxExpectModal<rostrix::BatchPlayerAddDialog>::wxExpectModal(const wxString& text, int namePosition,
                                                            int patternLength, int dialogResult)
    : ScriptedModal(dialogResult, [=](BatchPlayerAddDialog& dialog) {
          typeText(dialog, BatchPlayerAddDialog::kPastedTextId, text);
          setSpin(dialog, BatchPlayerAddDialog::kPatternLengthId, patternLength);
          setSpin(dialog, BatchPlayerAddDialog::kNamePositionId, namePosition);
      }) {}

// Next is clicked before each position after the first, so a heading is read once per position
// after moving to it. For example, {{"A"},{"B"}} adds A, clicks Next and adds B, collecting two
// headings. `headings` is captured as a pointer and must outlive the expectation.
wxExpectModal<rostrix::PositionPlayersDialog>::wxExpectModal(
    std::vector<std::vector<wxString>> names, int dialogResult, std::vector<wxString>* headings)
    : ScriptedModal(dialogResult, [=](PositionPlayersDialog& dialog) {
          for (size_t position = 0; position < names.size(); ++position) {
              if (position > 0) {
                  click(dialog, PositionPlayersDialog::kNextId);
              }
              const wxStaticText* heading = positionHeading(dialog);
              if (headings != nullptr && heading != nullptr) {
                  headings->push_back(heading->GetLabel());
              }
              for (const wxString& name : names[position]) {
                  typeText(dialog, PositionPlayersDialog::kPlayerNameId, name);
                  click(dialog, PositionPlayersDialog::kAddPlayerId);
              }
          }
      }) {}

namespace rostrix {

// Returns the first wxStaticText in child order. It records a failure and returns null when there
// is none.
wxStaticText* positionHeading(PositionPlayersDialog& dialog) {
    // The heading is the dialog's first label.
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            return label;
        }
    }
    ADD_FAILURE() << "the editor has no heading";
    return nullptr;
}

// With `fragment`, the expected text only has to appear somewhere in the message. The buttons must
// be exactly OK, and only the icon bits are compared with `icon`.
int ExpectMessageBox::OnInvoked(wxMessageDialogBase* dialog) const {
    EXPECT_EQ(dialog->GetCaption().utf8_string(), caption.utf8_string());
    if (fragment) {
        EXPECT_NE(dialog->GetMessage().Find(text), wxNOT_FOUND)
            << "message: " << dialog->GetMessage().utf8_string();
    } else {
        EXPECT_EQ(dialog->GetMessage().utf8_string(), text.utf8_string());
    }
    const long style = dialog->GetMessageDialogStyle();
    EXPECT_EQ(style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    EXPECT_EQ(style & wxICON_MASK, icon);
    // GTK 3 draws no icon in its own message dialogs; the generic box draws the one asked for.
    EXPECT_NE(dynamic_cast<wxGenericMessageDialog*>(dialog), nullptr)
        << "a message box that GTK draws without its icon";
    // The callback runs before OK is returned, while the calling code still waits on the box.
    if (onShown) {
        onShown();
    }
    return wxID_OK;
}

// Needs the exact text.
ExpectMessageBox invalidInput(const wxString& text) {
    return ExpectMessageBox("Invalid Input", text, wxICON_INFORMATION);
}

// Needs only a text containing `fragment`.
ExpectMessageBox invalidInputContaining(const wxString& fragment) {
    return ExpectMessageBox("Invalid Input", fragment, wxICON_INFORMATION, true);
}

}  // namespace rostrix
