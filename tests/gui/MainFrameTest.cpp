// The window as built over a pool: frame, menu, status bar, tabs and their fixed texts.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>

#include "MainFrameFixture.h"
#include "WxTestApp.h"
#include "gui/InfoPageLogic.h"
#include "gui/WindowIds.h"
#include "ui/TableView.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

// Sends the command the menu bar would send. Handlers run within this call, but work they defer
// waits for flushEvents.
void chooseMenuItem(wxFrame* frame, int id) {
    wxCommandEvent chosen(wxEVT_MENU, id);
    chosen.SetEventObject(frame);
    frame->ProcessWindowEvent(chosen);
}

Texts itemsOf(wxChoice* combo) {
    Texts items;
    for (unsigned i = 0; i < combo->GetCount(); ++i) {
        items.push_back(text(combo->GetString(i)));
    }
    return items;
}

TEST_F(MainFrameTest, OpensOnTheAboutTabWithItsTitleSizeAndSixTabs) {
    openSamplePool();
    EXPECT_EQ(text(frame->GetTitle()), "Rostrix v0.1.0 - testpool");
    EXPECT_EQ(frame->GetSize(), wxSize(800, 540));
    // Masking checks that every default frame style bit is set, while still allowing extra flags.
    EXPECT_EQ(frame->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE, wxDEFAULT_FRAME_STYLE);
    wxNotebook* book = notebook();
    ASSERT_NE(book, nullptr);
    Texts tabs;
    for (size_t index = 0; index < book->GetPageCount(); ++index) {
        tabs.push_back(text(book->GetPageText(index)));
    }
    EXPECT_EQ(tabs, (Texts{"About", "Pool Settings", "Weekly Input", "Select Players",
                           "Compute Best Team", "Weekly Weightings"}));
    // The parent checks show that each control sits directly on its own tab, not inside another
    // panel.
    EXPECT_EQ(positionSelector()->GetParent(), page(NotebookPages::kSelectPlayers));
    EXPECT_EQ(computeButton()->GetParent(), page(NotebookPages::kComputeBestTeam));
    EXPECT_EQ(weekSpin(0)->GetParent(), page(NotebookPages::kWeeklyWeightings));
    EXPECT_EQ(book->GetSelection(), NotebookPages::kAbout);
}

TEST_F(MainFrameTest, MenuAndStatusBarHoldTheirItemsAndFields) {
    openSamplePool();
    wxMenuBar* menuBar = frame->GetMenuBar();
    ASSERT_NE(menuBar, nullptr);
    ASSERT_EQ(menuBar->GetMenuCount(), 1u);
    EXPECT_EQ(text(menuBar->GetMenuLabelText(0)), "File");
    Texts items;
    std::vector<int> ids;
    for (const wxMenuItem* item : menuBar->GetMenu(0)->GetMenuItems()) {
        // Separators are recorded as "-" in the texts and as -2 in the ids, so both sequences line
        // up position by position with the expected lists.
        items.push_back(item->IsSeparator() ? "-" : text(item->GetItemLabelText()));
        ids.push_back(item->IsSeparator() ? -2 : item->GetId());
        // No item carries help text.
        EXPECT_EQ(text(item->GetHelp()), "");
    }
    EXPECT_EQ(items, (Texts{"New", "Save", "Close", "-", "Close All Cards", "-", "Exit"}));
    EXPECT_EQ(
        ids, (std::vector<int>{WindowIds::kMenuNew, WindowIds::kMenuSave, WindowIds::kMenuClose, -2,
                               WindowIds::kMenuCloseAllCards, -2, WindowIds::kMenuExit}));
    // Only an underline and the usual accelerators are added to the texts.
    EXPECT_EQ(text(menuBar->GetMenuLabel(0)), "&File");
    // GetItemLabel keeps the mnemonic '&' and the tab-separated accelerator, both of which
    // GetItemLabelText strips.
    Texts labels;
    for (const wxMenuItem* item : menuBar->GetMenu(0)->GetMenuItems()) {
        if (!item->IsSeparator()) {
            labels.push_back(text(item->GetItemLabel()));
        }
    }
    EXPECT_EQ(labels, (Texts{"&New", "&Save\tCtrl+S", "&Close\tCtrl+W",
                             "Close &All Cards\tCtrl+Shift+W", "E&xit\tCtrl+Q"}));

    wxStatusBar* statusBar = frame->GetStatusBar();
    ASSERT_NE(statusBar, nullptr);
    // At start the status bar has two fields, and both are empty.
    EXPECT_EQ(statusBar->GetFieldsCount(), 2);
    EXPECT_EQ(text(statusBar->GetStatusText(0)), "");
    EXPECT_EQ(text(statusBar->GetStatusText(1)), "");

    // Without the program's pool dialogs behind them, New, Save and Close keep the session
    // and leave the window as it is.
    for (int id : {WindowIds::kMenuNew, WindowIds::kMenuSave, WindowIds::kMenuClose}) {
        chooseMenuItem(frame, id);
    }
    // Deferred work from the three commands runs here, before the window's state is checked.
    flushEvents();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_FALSE(frame->IsBeingDeleted());
    EXPECT_EQ(notebook()->GetSelection(), NotebookPages::kAbout);
}

TEST_F(MainFrameTest, ExitClosesTheWindowAsTheCloseBoxDoes) {
    openSamplePool();
    // What the close box sends: a close request that a handler could still refuse.
    int closeRequests = 0;
    bool couldVeto = false;
    // The handler skips the event, so default close handling still goes on and destroys the frame.
    // CanVeto shows that Exit asked to close without forcing it.
    frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        ++closeRequests;
        couldVeto = event.CanVeto();
        event.Skip();
    });
    chooseMenuItem(frame, WindowIds::kMenuExit);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(couldVeto);
    // Destroying a top-level window first places it on the pending-delete list; it is deleted only
    // when events are flushed.
    EXPECT_TRUE(wxPendingDelete.Member(frame));
    flushEvents();
    EXPECT_EQ(wxTopLevelWindows.Find(frame), nullptr);
    // The window is gone, so the pointer is cleared to keep the fixture's destructor from
    // destroying it again.
    frame = nullptr;
}

TEST_F(MainFrameTest, InformationTabsShowTheirTextsAndTheWeeklyInputButtons) {
    openSamplePool();
    // The predicate accepts any window, so this finds the first text control on the About page.
    auto* about =
        findChild<wxTextCtrl>(page(NotebookPages::kAbout), [](wxWindow*) { return true; });
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(text(about->GetValue()), aboutText());
    EXPECT_FALSE(about->IsEditable());
    EXPECT_TRUE(about->IsMultiLine());

    // The Pool Settings tab works now: its old note is gone, its cap controls show.
    EXPECT_EQ(labelled<wxStaticText>(NotebookPages::kPoolSettings,
                                     "This tab doesn't do anything yet!  Go select some players!"),
              nullptr);
    auto* capLabel = labelled<wxStaticText>(NotebookPages::kPoolSettings, "Salary cap:");
    ASSERT_NE(capLabel, nullptr);
    EXPECT_TRUE(capLabel->IsShown());

    auto* inputNote = labelled<wxStaticText>(NotebookPages::kWeeklyInput, weeklyInputNote());
    ASSERT_NE(inputNote, nullptr);
    EXPECT_TRUE(inputNote->IsShown());
    // The input follows the pool (three weeks here); the advance shows only once later weeks
    // lie on disk than the window shows.
    auto* input = byId<wxButton>(WindowIds::kInputStats);
    ASSERT_NE(input, nullptr);
    // The sample pool has three weeks, so the button offers to input week 4.
    EXPECT_EQ(text(input->GetLabelText()), "Input Stats for Week 4");
    EXPECT_TRUE(input->IsShown());
    auto* advance = byId<wxButton>(WindowIds::kAdvanceWeek);
    ASSERT_NE(advance, nullptr);
    EXPECT_FALSE(advance->IsShown());

    // The week-range choice starts hidden, with its first entry selected.
    EXPECT_FALSE(byId<wxRadioBox>(WindowIds::kWeekRange)->IsShown());
    EXPECT_EQ(byId<wxRadioBox>(WindowIds::kWeekRange)->GetSelection(), 0);
    EXPECT_EQ(text(byId<wxRadioBox>(WindowIds::kWeekRange)->GetString(0)), "Up to selected week");
    EXPECT_EQ(text(byId<wxRadioBox>(WindowIds::kWeekRange)->GetString(1)), "Just selected week");
}

TEST_F(MainFrameTest, SelectorsListPositionsSortEntriesAndWeeks) {
    openSamplePool();
    EXPECT_EQ(itemsOf(positionSelector()), (Texts{"centres", "wingers"}));
    EXPECT_EQ(positionSelector()->GetSelection(), 0);
    EXPECT_EQ(itemsOf(sortSelector()),
              (Texts{"Name", "Team", "Cost", "Points", "Games", "Points Per Game",
                     "*Points Per Game*", "Games This Week", "*Projected Points*", "*Rating*"}));
    EXPECT_EQ(sortSelector()->GetSelection(), 0);
    EXPECT_EQ(itemsOf(weekSelector()), (Texts{"1", "2", "3"}));
    // Of the three weeks, the last (index 2) is selected at start.
    EXPECT_EQ(weekSelector()->GetSelection(), 2);
    // They only choose: no text field, so no text cursor.
    for (wxChoice* selector : {positionSelector(), sortSelector(), weekSelector()}) {
        // A wxChoice is not a wxTextEntry, unlike a combo box; the id printed on failure names the
        // selector.
        EXPECT_EQ(dynamic_cast<wxTextEntry*>(selector), nullptr) << selector->GetId();
    }
}

TEST_F(MainFrameTest, GridsShowTheFirstPositionInNameOrderOnTheLastWeek) {
    openSamplePool();
    TableView* grid = allPlayersGrid();
    Texts labels;
    std::vector<int> widths;
    for (int column = 0; column < grid->columnCount(); ++column) {
        labels.push_back(text(grid->columnLabel(column)));
        widths.push_back(grid->columnWidth(column));
    }
    EXPECT_EQ(labels, (Texts{"Name", "Team", "Cost", "Pts", "Gms", "Pts/Gm", "*Pts/Gm*", "Gms",
                             "*Proj Pts*", "*Rating*"}));
    // The columns have at least their widths, and more where a text needs it.
    const std::vector<int> narrowest{130, 35, 35, 35, 35, 50, 65, 40, 65, 55};
    for (size_t column = 0; column < narrowest.size(); ++column) {
        EXPECT_GE(widths[column], narrowest[column]) << labels[column];
        // For Cost, the widest text is the cell "3.45e+06" rather than its label. Every column
        // must be strictly wider than its text, which leaves some padding.
        const wxString widest =
            column == 2 ? "3.45e+06" : grid->columnLabel(static_cast<int>(column));
        EXPECT_GT(widths[column], grid->GetTextExtent(widest).x) << labels[column];
    }
    // The Name column is exactly its minimum width of 130.
    EXPECT_EQ(widths[0], 130);
    // Read-only rows of text in the toolkit's own list, several of which can be selected.
    for (TableView* list : {grid, addedPlayersGrid()}) {
        // Both grids allow multiple selection. Their cells use inert renderers, so they cannot be
        // edited, and their columns are not sortable, so only the sort selector orders rows.
        EXPECT_TRUE(list->HasFlag(wxDV_MULTIPLE));
        for (int column = 0; column < list->columnCount(); ++column) {
            const wxDataViewColumn* shown = list->GetColumn(static_cast<unsigned>(column));
            EXPECT_EQ(shown->GetRenderer()->GetMode(), wxDATAVIEW_CELL_INERT);
            EXPECT_FALSE(shown->IsSortable());
        }
    }

    // The order compares characters as they are, so capitals come first: "Zed Able" lies before
    // "amy Baker", whose lowercase initial puts it last.
    EXPECT_EQ(columnTexts(grid, 0),
              (Texts{"Carl Cole", "Dan Drew", "Ed Eddy", "Zed Able", "amy Baker"}));
    EXPECT_EQ(rowTexts(grid, 3),
              (Texts{"Zed Able", "AAA", "3.45e+06", "9", "3", "3", "3", "2", "6", "0.0308969"}));
    EXPECT_EQ(rowTexts(grid, 2),
              (Texts{"Ed Eddy", "---", "500000", "2", "1", "2", "2", "0", "0", "0"}));
    EXPECT_EQ(rowTexts(grid, 0)[2], "1e+06");
    EXPECT_EQ(addedPlayersGrid()->rowCount(), 0);
    // Nothing is added yet, so each position shows zero of its slots (2 centres, 3 wingers) and no
    // team can be formed.
    EXPECT_EQ(summaryText(), "centres: 0/2 - wingers: 0/3 - 0 possible teams");
}

TEST_F(MainFrameTest, ComputeTabStartsWithEmptyListsInAFixedPitchFont) {
    openSamplePool();
    // The '&' marks the mnemonic, which GetLabelText strips.
    EXPECT_EQ(text(computeButton()->GetLabel()), "&Compute Best Teams");
    EXPECT_EQ(text(computeButton()->GetLabelText()), "Compute Best Teams");
    // The label is wrapped to its column; its words are all there.
    wxString timeText = byId<wxStaticText>(WindowIds::kTimeRemaining)->GetLabel();
    timeText.Replace("\n", " ");
    EXPECT_EQ(text(timeText),
              "Time Remaining:  [not implemented yet.  You should see some output on the debug "
              "console]");
    for (const char* label : {"Best Teams:", "Players On Selected Team:"}) {
        EXPECT_NE(labelled<wxStaticText>(NotebookPages::kComputeBestTeam, label), nullptr) << label;
    }
    for (wxListBox* list : {bestTeamsList(), teamPlayersList()}) {
        // Each list starts with one empty line, which is selected, rather than with no lines.
        EXPECT_EQ(lines(list), (Texts{""}));
        EXPECT_EQ(list->GetSelection(), 0);
        // Both lists use an 8-point fixed-pitch font.
        EXPECT_TRUE(list->GetFont().IsFixedWidth());
        EXPECT_EQ(list->GetFont().GetPointSize(), 8);
    }
}

TEST_F(MainFrameTest, PoolWithoutStatisticsShowsNamesOnlyAndComputesNothing) {
    // With zero weeks there are no week entries and no selection, rows carry only names, there are
    // no weight spins, and the weights are empty.
    openPool(samplePositions(), 0, "constant", {"50000000"});
    EXPECT_EQ(weekSelector()->GetCount(), 0u);
    EXPECT_EQ(weekSelector()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(rowTexts(allPlayersGrid(), 0),
              (Texts{"Carl Cole", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(weekSpin(0), nullptr);
    EXPECT_TRUE(frame->getWeekWeights().empty());

    // Every sort entry and Auto Add work without reading a week.
    for (int entry = 0; entry < 10; ++entry) {
        choose(sortSelector(), entry);
    }
    click(autoAddButton());
    // Auto Add added all 5 centres and 6 wingers. Choosing 2 of 5 (10 ways) times 3 of 6 (20 ways)
    // gives the 200 teams.
    EXPECT_EQ(summaryText(), "centres: 5/2 - wingers: 6/3 - 200 possible teams");
    {
        // Switching to the tab must open no dialog.
        wxTestingModalHook noDialog(__FILE__, __LINE__, "open the Compute Best Team tab");
        notebook()->SetSelection(NotebookPages::kComputeBestTeam);
    }
    ShownMessage shown;
    // wxTEST_DIALOG runs the click while ExpectMessage answers the box; the test fails if no
    // message box appears.
    wxTEST_DIALOG(click(computeButton()), ExpectMessage(shown));
    EXPECT_EQ(shown.caption, "Invalid Input");
    EXPECT_NE(shown.message.find("no weekly statistics yet"), std::string::npos) << shown.message;
    // After the refusal the list still holds only its single empty line.
    EXPECT_EQ(lines(bestTeamsList()), (Texts{""}));
}

TEST_F(MainFrameTest, NeverShrinksBelowTheSizeWhereItsControlsFitSideBySide) {
    openSamplePool();
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    // The requested size is below the minimum, so the frame is expected to keep at least
    // kMinimumWidth by kMinimumHeight.
    frame->SetSize(420, 300);
    flushEvents();
    EXPECT_GE(frame->GetSize().x, MainFrame::kMinimumWidth);
    EXPECT_GE(frame->GetSize().y, MainFrame::kMinimumHeight);

    // At the smallest size every control of the Select Players tab has a place of its own.
    const std::vector<wxWindow*> controls{positionSelector(), sortSelector(), weekSelector(),
                                          allPlayersGrid(),   addButton(),    removeButton(),
                                          autoAddButton(),    summaryLabel(), addedPlayersGrid()};
    // Each control must have a nonzero size and lie inside the page's client area. Starting j at i
    // + 1 checks each pair of controls for overlap exactly once.
    for (size_t i = 0; i < controls.size(); ++i) {
        const wxRect rect = controls[i]->GetRect();
        EXPECT_GT(rect.width, 0) << i;
        EXPECT_GT(rect.height, 0) << i;
        EXPECT_TRUE(page(NotebookPages::kSelectPlayers)->GetClientRect().Contains(rect)) << i;
        for (size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(rect.Intersects(controls[j]->GetRect())) << i << " and " << j;
        }
    }
}

}  // namespace

}  // namespace rostrix
