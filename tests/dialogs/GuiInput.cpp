/*
 * Simulates user input on wx dialogs for tests. Each helper finds its control by id through
 * `existing`, changes the control, sends the control's event itself where the change does not, and
 * calls flushEvents before returning. One file-scope modal hook fails and cancels any modal dialog
 * that reaches it, except the one dialog showModalWith marks as allowed. A global test environment
 * registers that hook for the whole run. showModalWith queues the scripted actions with CallAfter
 * so that they run inside the dialog's modal loop, and ends the loop with kLeftOpen when the
 * actions leave it open.
 */
#include "GuiInput.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <utility>

#include "WxTestApp.h"

namespace rostrix {

namespace {

// Any modal dialog that no expectation answers fails the test and is cancelled at once, so
// that a test never waits for input. Only the dialog shown by showModalWith runs for real.
class UnexpectedDialogGuard : public wxModalDialogHook {
public:
    // The single dialog let through into a real modal loop. showModalWith sets it around ShowModal
    // and then restores the previous value, so a nested call hands control back to the outer
    // dialog.
    wxDialog* allowed = nullptr;

protected:
    // Returning wxID_NONE lets the dialog show as usual. Any other value becomes the dialog's
    // result without it being shown. The failure names the message for message boxes and the title
    // for other dialogs.
    int Enter(wxDialog* dialog) override {
        if (dialog == allowed) {
            return wxID_NONE;
        }
        wxString text = dialog->GetTitle();
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            text = message->GetMessage();
        }
        ADD_FAILURE() << "unexpected modal dialog: " << text.utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Shared between the environment, which registers it, and showModalWith, which sets `allowed`.
UnexpectedDialogGuard guard;

// Registered during static initialisation through AddGlobalTestEnvironment, which takes ownership.
// SetUp runs before the first test and TearDown after the last, so the guard covers every test.
class GuardEnvironment : public ::testing::Environment {
public:
    void SetUp() override { guard.Register(); }
    void TearDown() override { guard.Unregister(); }
};

[[maybe_unused]] const auto* const guardEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuardEnvironment);

// On a missing control or one of another type, this records a failure and returns null. Every
// caller then returns without acting.
template <class Control>
Control* existing(wxWindow& dialog, int id) {
    auto* found = control<Control>(dialog, id);
    if (found == nullptr) {
        ADD_FAILURE() << "no control of the expected kind with id " << id;
    }
    return found;
}

}  // namespace

// A disabled button is refused with a failure, since a user could not press it. The event goes
// straight to the button's handlers rather than through a mouse click.
void click(wxWindow& dialog, int buttonId) {
    auto* button = existing<wxButton>(dialog, buttonId);
    if (button == nullptr) {
        return;
    }
    if (!button->IsEnabled()) {
        ADD_FAILURE() << "button " << buttonId << " is disabled";
        return;
    }
    wxCommandEvent event(wxEVT_BUTTON, buttonId);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
    flushEvents();
}

// wxTextCtrl::SetValue sends wxEVT_TEXT itself, so unlike the other helpers no event is built
// here.
void typeText(wxWindow& dialog, int textId, const wxString& text) {
    if (auto* box = existing<wxTextCtrl>(dialog, textId)) {
        box->SetValue(text);
        flushEvents();
    }
}

// wxSpinCtrl::SetValue sends no event. The one built here carries the value as its position, so
// handlers reading GetPosition see the new value.
void setSpin(wxWindow& dialog, int spinId, int value) {
    auto* spin = existing<wxSpinCtrl>(dialog, spinId);
    if (spin == nullptr) {
        return;
    }
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spinId);
    event.SetEventObject(spin);
    event.SetPosition(value);
    spin->ProcessWindowEvent(event);
    flushEvents();
}

// Only a text event is sent, carrying the typed string. The spin's committed value is left to
// whatever its handlers do.
void typeIntoSpin(wxWindow& dialog, int spinId, const wxString& text) {
    auto* spin = existing<wxSpinCtrl>(dialog, spinId);
    if (spin == nullptr) {
        return;
    }
    spin->SetValue(text);  // the entry's text only; sends no event
    wxCommandEvent event(wxEVT_TEXT, spinId);
    event.SetEventObject(spin);
    event.SetString(text);
    spin->ProcessWindowEvent(event);
    flushEvents();
}

// wxChoice::SetSelection sends no event. The event is filled with the index and its entry's text,
// as a real choice event is. `index` is taken to be an existing entry.
void chooseEntry(wxWindow& dialog, int comboId, int index) {
    auto* combo = existing<wxChoice>(dialog, comboId);
    if (combo == nullptr) {
        return;
    }
    combo->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, comboId);
    event.SetEventObject(combo);
    event.SetInt(index);
    event.SetString(combo->GetString(index));
    combo->ProcessWindowEvent(event);
    flushEvents();
}

// On a multiple-selection list each SetSelection adds to the selection, so entries already
// selected stay selected. No selection event is sent. An empty `indices` only flushes events.
void selectEntries(wxWindow& dialog, int listId, const std::vector<int>& indices) {
    if (auto* list = existing<wxListBox>(dialog, listId)) {
        for (int index : indices) {
            list->SetSelection(index);
        }
        flushEvents();
    }
}

// wxEVT_CHAR_HOOK starts at `focus` and propagates up to the dialog. The id lets handlers tell
// which control had focus. Only the key code is set, with no modifier keys.
void pressKey(wxWindow& focus, int keyCode) {
    focus.SetFocus();
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = keyCode;
    event.SetEventObject(&focus);
    event.SetId(focus.GetId());
    focus.ProcessWindowEvent(event);
    flushEvents();
}

// Update and the flush come first so the list is drawn and HitTest reflects what is on screen. The
// scan runs down a column a third of the way across and stops at the first row where both y and
// y+4 hit the entry, then clicks at y+2. For example, an entry covering rows 18 to 34 is clicked
// at row 20. The real pointer is used, so the list must be shown on screen, and an entry scrolled
// out of view fails.
void clickEntry(wxWindow& dialog, int listId, int index) {
    auto* list = existing<wxListBox>(dialog, listId);
    if (list == nullptr) {
        return;
    }
    list->Update();
    flushEvents();
    const wxSize size = list->GetClientSize();
    for (int y = 1; y < size.GetHeight(); ++y) {
        const wxPoint inside(size.GetWidth() / 3, y);
        if (list->HitTest(inside) == index && list->HitTest(inside + wxPoint(0, 4)) == index) {
            wxUIActionSimulator mouse;
            mouse.MouseMove(list->ClientToScreen(inside + wxPoint(0, 2)));
            flushEvents();
            mouse.MouseClick();
            flushEvents();
            return;
        }
    }
    ADD_FAILURE() << "entry " << index << " is not visible";
}

// Returns empty when the list is missing.
std::vector<int> selectedEntries(wxWindow& dialog, int listId) {
    std::vector<int> indices;
    if (auto* list = existing<wxListBox>(dialog, listId)) {
        wxArrayInt selections;
        list->GetSelections(selections);
        indices.assign(selections.begin(), selections.end());
    }
    return indices;
}

// Goes through the dialog's close handling, as the close box does, rather than ending the modal
// loop directly.
void closeWindow(wxDialog& dialog) {
    dialog.Close();
    flushEvents();
}

// CallAfter runs the lambda once ShowModal's loop handles events. Capturing `actions` by reference
// holds because ShowModal does not return until that loop ends.
int showModalWith(wxDialog& dialog, const std::function<void()>& actions) {
    dialog.CallAfter([&dialog, &actions] {
        actions();
        if (dialog.IsModal()) {
            dialog.EndModal(kLeftOpen);
        }
    });
    wxDialog* const previous = std::exchange(guard.allowed, &dialog);
    const int result = dialog.ShowModal();
    guard.allowed = previous;
    return result;
}

// Casting to wxItemContainerImmutable accepts list boxes, choices and combo boxes alike, so
// `existing` is not used. A missing control gives a failure and an empty vector.
std::vector<wxString> entriesOf(wxWindow& dialog, int id) {
    std::vector<wxString> entries;
    auto* items = dynamic_cast<wxItemContainerImmutable*>(dialog.FindWindow(id));
    if (items == nullptr) {
        ADD_FAILURE() << "no list with id " << id;
        return entries;
    }
    for (unsigned i = 0; i < items->GetCount(); ++i) {
        entries.push_back(items->GetString(i));
    }
    return entries;
}

}  // namespace rostrix
