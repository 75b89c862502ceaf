/*
 * Gives the GUI tests a main window over a freshly written pool, a way to reach its controls, and
 * simulated user input. openPool writes the pool files, loads them into a PlayerManager, and
 * builds and shows the MainFrame; the destructor destroys that frame again. Every other helper
 * reads the frame pointer, so controls can be found only after openPool. Input helpers set a
 * control's state and then send the command event the control itself would send, so the frame's
 * handlers run inside the call. Readers turn list, grid and label contents into UTF-8 strings, so
 * expectations can be plain literals.
 */
#include "MainFrameFixture.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/generic/msgdlgg.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <iostream>

#include "WxTestApp.h"
#include "gui/WindowIds.h"
#include "ui/TableView.h"

namespace rostrix {

std::string text(const wxString& value) {
    return value.utf8_string();
}

std::string unwrapped(const wxStaticText* label) {
    std::string value = text(label->GetLabel());
    // Only newline characters become blanks, so a label wrapped over two lines reads as one line
    // with a single space at each break.
    std::replace(value.begin(), value.end(), '\n', ' ');
    return value;
}

// The testing hook calls this in place of showing the dialog. It records what the box would have
// shown into the shared ShownMessage, counts each call, and answers wxID_OK as if the user pressed
// OK.
int ExpectMessage::OnInvoked(wxMessageDialogBase* dialog) const {
    shown->message = text(dialog->GetMessage());
    shown->caption = text(dialog->GetCaption());
    shown->style = dialog->GetMessageDialogStyle();
    // GTK 3 draws no icon in its own message dialogs; the generic box draws it.
    shown->iconDrawn = dynamic_cast<wxGenericMessageDialog*>(dialog) != nullptr;
    ++shown->count;
    return wxID_OK;
}

// Destroy only schedules deletion, so events are flushed to let it run while the pool the frame
// was built over still exists. A test that has already closed the frame sets frame to nullptr, so
// it is not destroyed twice.
MainFrameTest::~MainFrameTest() {
    if (frame != nullptr) {
        frame->Destroy();
        flushEvents();
    }
}

void MainFrameTest::openPool(const std::vector<TestPoolPosition>& positions, unsigned weekCount,
                             const std::string& capTypeWord,
                             const std::vector<std::string>& capLines,
                             const std::function<void()>& beforeLoad) {
    // The files are written first, so that beforeLoad can edit them and the load below reads the
    // edited versions.
    folder.write(positions, sampleTeams(), weekCount, capTypeWord, capLines);
    if (beforeLoad) {
        beforeLoad();
    }
    // The pool reports to std::cout, which is flushed at the end so that its output comes before
    // the test's own.
    pool = std::make_unique<PlayerManager>(std::cout);
    pool->loadPoolSeasonInfo(0);
    {
        // Building the window must never open a dialog.
        wxTestingModalHook noDialog(__FILE__, __LINE__, "openPool");
        frame = new MainFrame(*pool, nullptr, wxID_ANY, wxEmptyString);
        frame->Show();
        // Pending events are processed inside the hook's scope, so deferred setup that opens a
        // dialog is still caught.
        flushEvents();
    }
    std::cout.flush();
}

void MainFrameTest::openSamplePool(const std::vector<std::string>& capLines) {
    openPool(samplePositions(), 3, "constant", capLines);
}

// SetSelection sends no event, so the event is built by hand with the fields a real choice fills
// in. For example, choose(sortSelector(), 3) sends index 3 with the string "Points". The item must
// be a valid index, because its string is read.
void MainFrameTest::choose(wxChoice* selector, int item) {
    selector->SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, selector->GetId());
    event.SetEventObject(selector);
    event.SetInt(item);
    event.SetString(selector->GetString(static_cast<unsigned>(item)));
    selector->ProcessWindowEvent(event);
}

void MainFrameTest::choose(wxComboBox* combo, int item) {
    combo->SetSelection(item);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetEventObject(combo);
    event.SetInt(item);
    event.SetString(combo->GetString(static_cast<unsigned>(item)));
    combo->ProcessWindowEvent(event);
}

void MainFrameTest::click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Unlike choose, this sets no string on the event; the handler gets only the line index.
void MainFrameTest::selectTeam(int line) {
    wxListBox* list = bestTeamsList();
    list->SetSelection(line);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(line);
    list->ProcessWindowEvent(event);
}

wxNotebook* MainFrameTest::notebook() const {
    return byId<wxNotebook>(WindowIds::kNotebook);
}

wxWindow* MainFrameTest::page(int index) const {
    return notebook()->GetPage(static_cast<size_t>(index));
}

wxChoice* MainFrameTest::positionSelector() const {
    return byId<wxChoice>(WindowIds::kPosition);
}

wxChoice* MainFrameTest::sortSelector() const {
    return byId<wxChoice>(WindowIds::kSortBy);
}

wxChoice* MainFrameTest::weekSelector() const {
    return byId<wxChoice>(WindowIds::kWeek);
}

TableView* MainFrameTest::allPlayersGrid() const {
    return byId<TableView>(WindowIds::kAllPlayers);
}

TableView* MainFrameTest::addedPlayersGrid() const {
    return byId<TableView>(WindowIds::kAddedPlayers);
}

wxButton* MainFrameTest::addButton() const {
    return byId<wxButton>(WindowIds::kAdd);
}

wxButton* MainFrameTest::removeButton() const {
    return byId<wxButton>(WindowIds::kRemove);
}

wxButton* MainFrameTest::autoAddButton() const {
    return byId<wxButton>(WindowIds::kAutoAdd);
}

wxStaticText* MainFrameTest::summaryLabel() const {
    return byId<wxStaticText>(WindowIds::kSummary);
}

wxButton* MainFrameTest::computeButton() const {
    return byId<wxButton>(WindowIds::kComputeBestTeams);
}

wxListBox* MainFrameTest::bestTeamsList() const {
    return byId<wxListBox>(WindowIds::kBestTeams);
}

wxListBox* MainFrameTest::teamPlayersList() const {
    return byId<wxListBox>(WindowIds::kTeamPlayers);
}

// The search covers only the Weekly Weightings page. It returns null when the pool has no such
// week, for example under a pool of zero weeks.
wxSpinCtrl* MainFrameTest::weekSpin(int week) const {
    return findChild<wxSpinCtrl>(page(NotebookPages::kWeeklyWeightings), [week](wxWindow* window) {
        return window->GetId() == WindowIds::weekWeight(static_cast<unsigned>(week));
    });
}

// Blocks are inclusive ranges. {{1, 2}, {4, 4}} selects rows 1, 2 and 4, and a block whose top
// lies below its bottom adds nothing.
void MainFrameTest::selectRows(TableView* grid, const std::vector<std::pair<int, int>>& blocks) {
    std::vector<int> rows;
    for (const auto& [top, bottom] : blocks) {
        for (int row = top; row <= bottom; ++row) {
            rows.push_back(row);
        }
    }
    grid->selectRows(rows);
}

std::vector<std::string> MainFrameTest::rowTexts(TableView* grid, int row) const {
    std::vector<std::string> cells;
    for (int column = 0; column < grid->columnCount(); ++column) {
        cells.push_back(text(grid->cellText(row, column)));
    }
    return cells;
}

std::vector<std::string> MainFrameTest::columnTexts(TableView* grid, int column) const {
    std::vector<std::string> cells;
    for (int row = 0; row < grid->rowCount(); ++row) {
        cells.push_back(text(grid->cellText(row, column)));
    }
    return cells;
}

std::vector<std::string> MainFrameTest::lines(wxListBox* list) {
    std::vector<std::string> all;
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        all.push_back(text(list->GetString(i)));
    }
    return all;
}

// The summary as written, before wrapping to its row.
std::string MainFrameTest::summaryText() const {
    // GetLabelText drops mnemonic markers, which unwrapped's GetLabel keeps.
    wxString summary = summaryLabel()->GetLabelText();
    summary.Replace("\n", " ");
    return text(summary);
}

}  // namespace rostrix
