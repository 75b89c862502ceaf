#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

#include <functional>
#include <vector>

namespace rostrix {

// Simulated user input: each change goes through the control as the user's would, and the
// control's event is sent to the dialog's handlers.

// The control with identifier `id` inside `dialog`, or null when there is none of that type.
template <class Control>
Control* control(wxWindow& dialog, int id) {
    return dynamic_cast<Control*>(dialog.FindWindow(id));
}

// Presses an enabled button.
void click(wxWindow& dialog, int buttonId);
// Replaces a text box's text; the text-changed event follows.
void typeText(wxWindow& dialog, int textId, const wxString& text);
// Sets a spin control's value and sends its value-changed event.
void setSpin(wxWindow& dialog, int spinId, int value);
// Types `text` into a spin control's entry: only the text-changed event is sent, as while the
// user types, before the control takes the value when focus leaves.
void typeIntoSpin(wxWindow& dialog, int spinId, const wxString& text);
// Chooses an entry of a drop-down list, as picking it with the mouse does.
void chooseEntry(wxWindow& dialog, int comboId, int index);
// Selects entries of a multiple-selection list box.
void selectEntries(wxWindow& dialog, int listId, const std::vector<int>& indices);
// Presses a key while `focus` has the keyboard focus: the dialog's key hook sees it first.
void pressKey(wxWindow& focus, int keyCode);
// Clicks entry `index` of a shown list box with the real mouse pointer, as the user does.
void clickEntry(wxWindow& dialog, int listId, int index);
// The indices of a list box's selected entries.
std::vector<int> selectedEntries(wxWindow& dialog, int listId);
// Asks the dialog to close, as its close box does.
void closeWindow(wxDialog& dialog);

// What showModalWith returns when the actions left the dialog open.
inline constexpr int kLeftOpen = -77;

// Shows `dialog` modally and runs `actions` inside its modal loop. Returns the dialog's modal
// result, or kLeftOpen after ending it when the actions did not.
int showModalWith(wxDialog& dialog, const std::function<void()>& actions);

// The texts of a list box's or combo box's entries.
std::vector<wxString> entriesOf(wxWindow& dialog, int id);

}  // namespace rostrix
