// The window as built over a pool: frame, menu, status bar, tabs and their fixed texts.
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "InfoTexts.h"
#include "MainFrameFixture.h"
#include "WindowIds.h"
#include "WxTestApp.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

Texts itemsOf(wxComboBox* combo) {
    Texts items;
    for (unsigned i = 0; i < combo->GetCount(); ++i) {
        items.push_back(text(combo->GetString(i)));
    }
    return items;
}

TEST_F(MainFrameTest, OpensOnTheAboutTabWithItsTitleSizeAndSixTabs) {
    openSamplePool();
    EXPECT_EQ(text(frame->GetTitle()), "Rostrix v0.1.0");
    EXPECT_EQ(frame->GetSize(), wxSize(800, 540));
    EXPECT_EQ(frame->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE, wxDEFAULT_FRAME_STYLE);
    wxNotebook* notebook = frame->gui_nbkMain;
    EXPECT_EQ(notebook->GetId(), WindowIds::notebook);
    Texts tabs;
    for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
        tabs.push_back(text(notebook->GetPageText(page)));
    }
    EXPECT_EQ(tabs, (Texts{"About", "Pool Settings", "Weekly Input", "Select Players",
                           "Compute Best Team", "Weekly Weightings"}));
    EXPECT_EQ(notebook->GetPage(NotebookPages::selectPlayers), frame->gui_pnlSelectPlayers);
    EXPECT_EQ(notebook->GetPage(NotebookPages::computeBestTeam), frame->gui_pnlComputeBestTeam);
    EXPECT_EQ(notebook->GetPage(NotebookPages::weeklyWeightings), frame->gui_pnlWeeklyWeightings);
    EXPECT_EQ(notebook->GetSelection(), NotebookPages::about);
}

TEST_F(MainFrameTest, MenuAndStatusBarHoldOnlyTheirEmptyShells) {
    openSamplePool();
    wxMenuBar* menuBar = frame->GetMenuBar();
    ASSERT_NE(menuBar, nullptr);
    ASSERT_EQ(menuBar->GetMenuCount(), 1u);
    EXPECT_EQ(text(menuBar->GetMenuLabelText(0)), "File");
    Texts items;
    std::vector<int> ids;
    for (const wxMenuItem* item : menuBar->GetMenu(0)->GetMenuItems()) {
        items.push_back(item->IsSeparator() ? "-" : text(item->GetItemLabelText()));
        ids.push_back(item->IsSeparator() ? -2 : item->GetId());
        EXPECT_EQ(text(item->GetHelp()), "");
    }
    EXPECT_EQ(items, (Texts{"New", "Save", "Close", "-", "Exit"}));
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, -2, 3}));

    wxStatusBar* statusBar = frame->GetStatusBar();
    ASSERT_NE(statusBar, nullptr);
    EXPECT_EQ(statusBar->GetFieldsCount(), 2);
    EXPECT_EQ(text(statusBar->GetStatusText(0)), "");
    EXPECT_EQ(text(statusBar->GetStatusText(1)), "");

    // Choosing a menu item changes nothing.
    for (int id :
         {WindowIds::menuNew, WindowIds::menuSave, WindowIds::menuClose, WindowIds::menuExit}) {
        wxCommandEvent chosen(wxEVT_MENU, id);
        chosen.SetEventObject(frame);
        frame->ProcessWindowEvent(chosen);
    }
    flushEvents();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->gui_nbkMain->GetSelection(), NotebookPages::about);
}

TEST_F(MainFrameTest, InformationTabsShowTheirTextsAndKeepThePlaceholdersHidden) {
    openSamplePool();
    EXPECT_EQ(text(frame->gui_txtAbout->GetValue()), aboutText());
    EXPECT_FALSE(frame->gui_txtAbout->IsEditable());
    EXPECT_TRUE(frame->gui_txtAbout->IsMultiLine());

    EXPECT_EQ(text(frame->gui_lblPoolSettingsNote->GetLabel()), poolSettingsNote());
    EXPECT_TRUE(frame->gui_lblPoolSettingsNote->IsShown());
    EXPECT_EQ(text(frame->gui_lblSalaryCap->GetLabel()), "Salary cap:");
    EXPECT_FALSE(frame->gui_lblSalaryCap->IsShown());
    EXPECT_FALSE(frame->gui_cboSalaryCap->IsShown());
    EXPECT_EQ(itemsOf(frame->gui_cboSalaryCap), (Texts{"34500000 - Week 0"}));
    EXPECT_EQ(frame->gui_cboSalaryCap->GetSelection(), wxNOT_FOUND);

    EXPECT_EQ(text(frame->gui_lblWeeklyInputNote->GetLabel()), weeklyInputNote());
    EXPECT_EQ(text(frame->gui_btnInputStats->GetLabel()), "Input Stats for Week 22");
    EXPECT_EQ(text(frame->gui_btnAdvanceWeek->GetLabel()), "Advance to Week 23");
    EXPECT_FALSE(frame->gui_btnInputStats->IsShown());
    EXPECT_FALSE(frame->gui_btnAdvanceWeek->IsShown());

    EXPECT_FALSE(frame->gui_rbxWeekRange->IsShown());
    EXPECT_EQ(frame->gui_rbxWeekRange->GetSelection(), 0);
    EXPECT_EQ(text(frame->gui_rbxWeekRange->GetString(0)), "Up to selected week");
    EXPECT_EQ(text(frame->gui_rbxWeekRange->GetString(1)), "Just selected week");
}

TEST_F(MainFrameTest, SelectorsListPositionsSortEntriesAndWeeks) {
    openSamplePool();
    EXPECT_EQ(itemsOf(frame->gui_cboPosition), (Texts{"centres", "wingers"}));
    EXPECT_EQ(frame->gui_cboPosition->GetSelection(), 0);
    EXPECT_EQ(itemsOf(frame->gui_cboSortBy),
              (Texts{"Name", "Team", "Cost", "Points", "Games", "Points Per Game",
                     "*Points Per Game*", "Games This Week", "*Projected Points*", "*Rating*"}));
    EXPECT_EQ(frame->gui_cboSortBy->GetSelection(), 0);
    EXPECT_EQ(itemsOf(frame->gui_cboWeek), (Texts{"1", "2", "3"}));
    EXPECT_EQ(frame->gui_cboWeek->GetSelection(), 2);
}

TEST_F(MainFrameTest, GridsShowTheFirstPositionInNameOrderOnTheLastWeek) {
    openSamplePool();
    wxGrid* grid = frame->gui_grdAllPlayers;
    Texts labels;
    std::vector<int> widths;
    for (int column = 0; column < grid->GetNumberCols(); ++column) {
        labels.push_back(text(grid->GetColLabelValue(column)));
        widths.push_back(grid->GetColSize(column));
    }
    EXPECT_EQ(labels, (Texts{"Name", "Team", "Cost", "Pts", "Gms", "Pts/Gm", "*Pts/Gm*", "Gms",
                             "*Proj Pts*", "*Rating*"}));
    // The columns have at least their widths, and more where a text needs it.
    const std::vector<int> narrowest{130, 35, 35, 35, 35, 50, 65, 40, 65, 55};
    for (size_t column = 0; column < narrowest.size(); ++column) {
        EXPECT_GE(widths[column], narrowest[column]) << labels[column];
        const wxString widest = column == 2 ? "3.45e+06" : grid->GetColLabelValue(column);
        const wxFont& font = column == 2 ? grid->GetDefaultCellFont() : grid->GetLabelFont();
        int textWidth = 0;
        int textHeight = 0;
        grid->GetTextExtent(widest, &textWidth, &textHeight, nullptr, nullptr, &font);
        EXPECT_GT(widths[column], textWidth) << labels[column];
    }
    EXPECT_EQ(widths[0], 130);
    EXPECT_EQ(grid->GetRowLabelSize(), 35);
    EXPECT_EQ(grid->GetColLabelSize(), 17);
    EXPECT_FALSE(grid->IsEditable());
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectRows);
    EXPECT_FALSE(frame->gui_grdAddedPlayers->CanDragRowSize(0));

    EXPECT_EQ(columnTexts(grid, 0),
              (Texts{"Carl Cole", "Dan Drew", "Ed Eddy", "Zed Able", "amy Baker"}));
    EXPECT_EQ(rowTexts(grid, 3),
              (Texts{"Zed Able", "AAA", "3.45e+06", "9", "3", "3", "3", "2", "6", "0.0308969"}));
    EXPECT_EQ(rowTexts(grid, 2),
              (Texts{"Ed Eddy", "---", "500000", "2", "1", "2", "2", "0", "0", "0"}));
    EXPECT_EQ(rowTexts(grid, 0)[2], "1e+06");
    EXPECT_EQ(frame->gui_grdAddedPlayers->GetNumberRows(), 0);
    EXPECT_EQ(summaryText(), "centres: 0/2 - wingers: 0/3 - 0 possible teams");
}

TEST_F(MainFrameTest, ComputeTabStartsWithEmptyListsInAFixedPitchFont) {
    openSamplePool();
    EXPECT_EQ(text(frame->gui_btnComputeBestTeams->GetLabel()), "Compute Best Teams");
    // The label is wrapped to its column; its words are all there.
    wxString timeText = frame->gui_lblTimeRemaining->GetLabel();
    timeText.Replace("\n", " ");
    EXPECT_EQ(text(timeText),
              "Time Remaining:  [not implemented yet.  You should see some output on the debug "
              "console]");
    EXPECT_EQ(text(frame->gui_lblBestTeams->GetLabel()), "Best Teams:");
    EXPECT_EQ(text(frame->gui_lblTeamPlayers->GetLabel()), "Players On Selected Team:");
    for (wxListBox* list : {frame->gui_lstBestTeams, frame->gui_lstTeamPlayers}) {
        EXPECT_EQ(lines(list), (Texts{""}));
        EXPECT_EQ(list->GetSelection(), 0);
        EXPECT_TRUE(list->GetFont().IsFixedWidth());
        EXPECT_EQ(list->GetFont().GetPointSize(), 8);
    }
}

TEST_F(MainFrameTest, PoolWithoutStatisticsShowsNamesOnlyAndComputesNothing) {
    openPool(samplePositions(), 0, "constant", {"50000000"});
    EXPECT_EQ(frame->gui_cboWeek->GetCount(), 0u);
    EXPECT_EQ(frame->gui_cboWeek->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(rowTexts(frame->gui_grdAllPlayers, 0),
              (Texts{"Carl Cole", "", "", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(frame->weekWeightSpins.empty());
    EXPECT_TRUE(frame->weekWeights.empty());

    // Every sort entry and Auto Add work without reading a week.
    for (int entry = 0; entry < 10; ++entry) {
        choose(frame->gui_cboSortBy, entry);
    }
    click(frame->gui_btnAutoAdd);
    EXPECT_EQ(summaryText(), "centres: 5/2 - wingers: 6/3 - 200 possible teams");
    {
        wxTestingModalHook noDialog(__FILE__, __LINE__, "open the Compute Best Team tab");
        frame->gui_nbkMain->SetSelection(NotebookPages::computeBestTeam);
    }
    ShownMessage shown;
    wxTEST_DIALOG(click(frame->gui_btnComputeBestTeams), ExpectMessage(shown));
    EXPECT_EQ(shown.caption, "Invalid Input");
    EXPECT_NE(shown.message.find("no weekly statistics yet"), std::string::npos) << shown.message;
    EXPECT_EQ(lines(frame->gui_lstBestTeams), (Texts{""}));
}

}  // namespace

}  // namespace rostrix
