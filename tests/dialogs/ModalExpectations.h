#pragma once

// Modal dialogs opened by the code under test are answered by expectations instead of the
// user. An unexpected dialog is a test failure and is dismissed with Cancel, so that a test
// never waits for input that will not come.

#include <wx/modalhook.h>

class NonBlockingModalHook;
#define wxTEST_DIALOG_HOOK_CLASS NonBlockingModalHook

#include <wx/testing.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/BatchPlayerAddDialog.h"
#include "dialogs/CreatePoolDialog.h"
#include "dialogs/LoadPoolDialog.h"
#include "dialogs/PositionPlayersDialog.h"
#include "dialogs/WeeklyInputDialog.h"

class NonBlockingModalHook : public wxTestingModalHook {
public:
    NonBlockingModalHook(const char* file, int line, const char* func)
        : wxTestingModalHook(file, line, func) {}

protected:
    int Enter(wxDialog* dialog) override {
        const int result = wxTestingModalHook::Enter(dialog);
        return result == wxID_NONE ? wxID_CANCEL : result;
    }
};

// An expectation that lets `actions` work on the dialog, then ends it with `result`. The
// dialog is not in a modal loop while the actions run, so they must not press a button that
// ends it: the result stands for that last press.
template <class Dialog>
class ScriptedModal : public wxExpectModalBase<Dialog> {
public:
    using Actions = std::function<void(Dialog&)>;

    explicit ScriptedModal(int dialogResult, Actions dialogActions = {})
        : result(dialogResult), actions(std::move(dialogActions)) {}

protected:
    int OnInvoked(Dialog* dialog) const override {
        if (actions) {
            actions(*dialog);
        }
        return result;
    }

private:
    int result;
    Actions actions;
};

template <>
class wxExpectModal<rostrix::LoadPoolDialog> : public ScriptedModal<rostrix::LoadPoolDialog> {
public:
    using ScriptedModal::ScriptedModal;
};

template <>
class wxExpectModal<rostrix::CreatePoolDialog> : public ScriptedModal<rostrix::CreatePoolDialog> {
public:
    using ScriptedModal::ScriptedModal;
};

template <>
class wxExpectModal<rostrix::WeeklyInputDialog> : public ScriptedModal<rostrix::WeeklyInputDialog> {
public:
    using ScriptedModal::ScriptedModal;
};

// Batch Player Add: pastes `text`, sets the name position and the pattern length, and ends
// with `result` (4 for OK, 5 for Cancel).
template <>
class wxExpectModal<rostrix::BatchPlayerAddDialog>
    : public ScriptedModal<rostrix::BatchPlayerAddDialog> {
public:
    wxExpectModal(const wxString& text, int namePosition, int patternLength, int dialogResult);
};

// The position players editor: adds the names of each position with "Add Player", moving on
// with "Next", and ends with `result` (5 as on the last "OK", 6 for Cancel). `headings`
// collects the heading shown at each position, when given.
template <>
class wxExpectModal<rostrix::PositionPlayersDialog>
    : public ScriptedModal<rostrix::PositionPlayersDialog> {
public:
    wxExpectModal(std::vector<std::vector<wxString>> names, int dialogResult,
                  std::vector<wxString>* headings = nullptr);
};

class wxStaticText;

namespace rostrix {

// A message box that must show `text` (or contain it, when `fragment`) under `caption`, with
// only an OK button and the given icon flag (wxICON_NONE for none), drawn by wx so that the
// icon shows; answered with OK.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialogBase, ExpectMessageBox> {
public:
    ExpectMessageBox(const wxString& expectedCaption, const wxString& expectedText,
                     long expectedIcon, bool textIsFragment = false,
                     std::function<void()> whenShown = {})
        : caption(expectedCaption),
          text(expectedText),
          icon(expectedIcon),
          fragment(textIsFragment),
          onShown(std::move(whenShown)) {}

protected:
    int OnInvoked(wxMessageDialogBase* dialog) const override;

private:
    wxString caption;
    wxString text;
    long icon;
    bool fragment;
    std::function<void()> onShown;
};

// The position name heading of the editor.
wxStaticText* positionHeading(PositionPlayersDialog& dialog);

// The "Invalid Input" box with exactly `text`, or containing it.
ExpectMessageBox invalidInput(const wxString& text);
ExpectMessageBox invalidInputContaining(const wxString& fragment);

}  // namespace rostrix
