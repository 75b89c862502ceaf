#pragma once

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestPool.h"
#include "data/PlayerManager.h"
#include "gui/MainFrame.h"

class wxButton;
class wxChoice;
class wxComboBox;
class wxListBox;
class wxNotebook;
class wxSpinCtrl;
class wxStaticText;

namespace rostrix {

class TableView;

// What a message box showed.
struct ShownMessage {
    std::string message;
    std::string caption;
    long style = 0;
    bool iconDrawn = false;
    int count = 0;
};

// Expects a message box, records it and closes it with OK.
class ExpectMessage : public wxExpectModalBase<wxMessageDialogBase, ExpectMessage> {
public:
    explicit ExpectMessage(ShownMessage& record) : shown(&record) {}

protected:
    int OnInvoked(wxMessageDialogBase* dialog) const override;

private:
    ShownMessage* shown;
};

// A main window over a pool written into a temporary working folder.
class MainFrameTest : public ::testing::Test {
protected:
    ~MainFrameTest() override;

    // Writes the pool, reads its settings as the pool dialogs do, and builds the window.
    // `beforeLoad` may change the written files first.
    void openPool(const std::vector<TestPoolPosition>& positions, unsigned weekCount,
                  const std::string& capTypeWord, const std::vector<std::string>& capLines,
                  const std::function<void()>& beforeLoad = {});
    // The sample pool of three weeks under a constant cap.
    void openSamplePool(const std::vector<std::string>& capLines = {"50000000"});

    // Simulated input, delivered as the controls deliver it.
    void choose(wxChoice* selector, int item);
    void choose(wxComboBox* combo, int item);
    void click(wxButton* button);
    void selectTeam(int line);
    void selectRows(TableView* grid, const std::vector<std::pair<int, int>>& blocks);

    // The window's controls, found by identifier as the user's input reaches them.
    template <class Control>
    Control* byId(int id) const {
        return findChild<Control>(frame, [id](wxWindow* window) { return window->GetId() == id; });
    }
    wxNotebook* notebook() const;
    wxWindow* page(int index) const;
    wxChoice* positionSelector() const;
    wxChoice* sortSelector() const;
    wxChoice* weekSelector() const;
    TableView* allPlayersGrid() const;
    TableView* addedPlayersGrid() const;
    wxButton* addButton() const;
    wxButton* removeButton() const;
    wxButton* autoAddButton() const;
    wxStaticText* summaryLabel() const;
    wxButton* computeButton() const;
    wxListBox* bestTeamsList() const;
    wxListBox* teamPlayersList() const;
    // The Weekly Weightings tab's spin control of the 0-based week.
    wxSpinCtrl* weekSpin(int week) const;
    // A control made without an identifier of its own: the one of its kind on the page with
    // that label.
    template <class Control>
    Control* labelled(int pageIndex, const std::string& label) const {
        return findChild<Control>(page(pageIndex), [&label](wxWindow* window) {
            return window->GetLabel().utf8_string() == label;
        });
    }

    std::vector<std::string> rowTexts(TableView* grid, int row) const;
    std::vector<std::string> columnTexts(TableView* grid, int column) const;
    static std::vector<std::string> lines(wxListBox* list);
    std::string summaryText() const;

    TestPoolFolder folder;
    std::unique_ptr<PlayerManager> pool;
    MainFrame* frame = nullptr;
};

std::string text(const wxString& value);
// A label's text with the line breaks its wrapping put in turned back into blanks.
std::string unwrapped(const wxStaticText* label);

// The first window of type Control under `root` (depth first) for which `matches` holds.
template <class Control, class Predicate>
Control* findChild(wxWindow* root, Predicate matches) {
    if (root == nullptr) {
        return nullptr;
    }
    for (wxWindow* child : root->GetChildren()) {
        auto* control = dynamic_cast<Control*>(child);
        if (control != nullptr && matches(child)) {
            return control;
        }
        if (Control* found = findChild<Control>(child, matches)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace rostrix
