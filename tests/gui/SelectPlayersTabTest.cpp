// The Select Players tab: selectors, grids, Add, Remove and Auto Add.
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "MainFrameFixture.h"
#include "WindowIds.h"
#include "WxTestApp.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

constexpr int sortByPoints = 3;
constexpr int sortByRating = 9;

Texts candidateNames(const MainFrame& frame, unsigned position) {
    Texts names;
    for (const Player& player : frame.bestTeamSearch.candidates[position]) {
        names.push_back(player.name);
    }
    return names;
}

TEST_F(MainFrameTest, SortEntryOrdersPlayersAndCandidatesByTheSelectedWeek) {
    openSamplePool();
    selectRows(frame->gui_grdAllPlayers, {{0, 4}});
    click(frame->gui_btnAdd);

    choose(frame->gui_cboSortBy, sortByPoints);
    const Texts week3Order{"Dan Drew", "Zed Able", "Carl Cole", "amy Baker", "Ed Eddy"};
    EXPECT_EQ(columnTexts(frame->gui_grdAllPlayers, 0), week3Order);
    EXPECT_EQ(columnTexts(frame->gui_grdAllPlayers, 3), (Texts{"10", "9", "4", "3", "2"}));
    EXPECT_EQ(candidateNames(*frame, 0), week3Order);
    EXPECT_EQ(columnTexts(frame->gui_grdAddedPlayers, 0), week3Order);

    // Week 1: equal players keep the order the week 3 sort gave them.
    choose(frame->gui_cboWeek, 0);
    const Texts week1Order{"Dan Drew", "Zed Able", "Ed Eddy", "amy Baker", "Carl Cole"};
    EXPECT_EQ(columnTexts(frame->gui_grdAllPlayers, 0), week1Order);
    EXPECT_EQ(columnTexts(frame->gui_grdAllPlayers, 3), (Texts{"6", "3", "2", "1", "0"}));
    EXPECT_EQ(columnTexts(frame->gui_grdAddedPlayers, 0), week1Order);
    EXPECT_EQ(pool->positionPlayers[1].front().name, "Wren Six");
}

TEST_F(MainFrameTest, AnotherWeekUnderNameOrderChangesOnlyTheFigures) {
    openSamplePool();
    const Texts names = columnTexts(frame->gui_grdAllPlayers, 0);
    choose(frame->gui_cboWeek, 0);
    EXPECT_EQ(columnTexts(frame->gui_grdAllPlayers, 0), names);
    EXPECT_EQ(rowTexts(frame->gui_grdAllPlayers, 3),
              (Texts{"Zed Able", "AAA", "3.45e+06", "3", "1", "3", "3", "3", "9", "0.0463453"}));
}

TEST_F(MainFrameTest, PositionChoiceShowsThatPositionsPlayersAndCandidates) {
    openSamplePool();
    choose(frame->gui_cboPosition, 1);
    EXPECT_EQ(columnTexts(frame->gui_grdAllPlayers, 0),
              (Texts{"Wade Five", "Walt Three", "Wes One", "Will Two", "Wren Six", "Wyatt Four"}));
    selectRows(frame->gui_grdAllPlayers, {{5, 5}});
    click(frame->gui_btnAdd);
    EXPECT_EQ(columnTexts(frame->gui_grdAddedPlayers, 0), (Texts{"Wyatt Four"}));
    choose(frame->gui_cboPosition, 0);
    EXPECT_EQ(columnTexts(frame->gui_grdAllPlayers, 0)[0], "Carl Cole");
    EXPECT_EQ(frame->gui_grdAddedPlayers->GetNumberRows(), 0);
    EXPECT_EQ(summaryText(), "centres: 0/2 - wingers: 1/3 - 0 possible teams");
}

TEST_F(MainFrameTest, AddTakesTheRowsOfEverySelectionBlockOnce) {
    openSamplePool();
    // Name order: Carl Cole, Dan Drew, Ed Eddy, Zed Able, amy Baker.
    selectRows(frame->gui_grdAllPlayers, {{1, 2}, {4, 4}});
    EXPECT_EQ(frame->getSelectedRows(frame->gui_grdAllPlayers), (std::vector<int>{1, 2, 4}));
    click(frame->gui_btnAdd);
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"Dan Drew", "Ed Eddy", "amy Baker"}));
    EXPECT_EQ(summaryText(), "centres: 3/2 - wingers: 0/3 - 0 possible teams");

    selectRows(frame->gui_grdAllPlayers, {{0, 1}, {1, 3}});
    click(frame->gui_btnAdd);
    EXPECT_EQ(columnTexts(frame->gui_grdAddedPlayers, 0),
              (Texts{"Carl Cole", "Dan Drew", "Dan Drew", "Ed Eddy", "Ed Eddy", "Zed Able",
                     "amy Baker"}));
    EXPECT_EQ(rowTexts(frame->gui_grdAddedPlayers, 5),
              (Texts{"Zed Able", "AAA", "3.45e+06", "9", "3", "3", "3", "2", "6", "0.0308969"}));
    EXPECT_EQ(summaryText(), "centres: 7/2 - wingers: 0/3 - 0 possible teams");
}

TEST_F(MainFrameTest, AddWithNothingSelectedStillSortsButLeavesTheGrid) {
    openSamplePool();
    selectRows(frame->gui_grdAllPlayers, {{3, 4}});
    click(frame->gui_btnAdd);
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"Zed Able", "amy Baker"}));

    // Chosen without its event: nothing is sorted until Add.
    frame->gui_cboSortBy->SetSelection(sortByRating);
    frame->gui_grdAllPlayers->ClearSelection();
    click(frame->gui_btnAdd);
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"amy Baker", "Zed Able"}));
    EXPECT_EQ(pool->positionPlayers[0].front().name, "Dan Drew");
    EXPECT_EQ(columnTexts(frame->gui_grdAllPlayers, 0)[0], "Carl Cole");
    EXPECT_EQ(summaryText(), "centres: 2/2 - wingers: 0/3 - 0 possible teams");
}

TEST_F(MainFrameTest, RemoveTakesOutTheSelectedCandidatesFromTheHighestDown) {
    openSamplePool();
    selectRows(frame->gui_grdAllPlayers, {{0, 3}});
    click(frame->gui_btnAdd);
    selectRows(frame->gui_grdAddedPlayers, {{0, 0}, {2, 2}});
    click(frame->gui_btnRemove);
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"Dan Drew", "Zed Able"}));
    EXPECT_EQ(columnTexts(frame->gui_grdAddedPlayers, 0), (Texts{"Dan Drew", "Zed Able"}));
    EXPECT_EQ(summaryText(), "centres: 2/2 - wingers: 0/3 - 0 possible teams");

    // Overlapping blocks name row 1 twice: it is removed once, and nothing past the end.
    selectRows(frame->gui_grdAddedPlayers, {{1, 1}, {0, 1}});
    click(frame->gui_btnRemove);
    EXPECT_EQ(candidateNames(*frame, 0), Texts{});
    EXPECT_EQ(frame->gui_grdAddedPlayers->GetNumberRows(), 0);
    EXPECT_EQ(summaryText(), "centres: 0/2 - wingers: 0/3 - 0 possible teams");
}

TEST_F(MainFrameTest, AutoAddTakesTheFirstTwicePicksPlusThreeOfEveryPosition) {
    std::vector<TestPoolPosition> positions = samplePositions();
    TestPoolPosition goalies{"goalie", "goalies", 1, {}};
    for (char letter = 'A'; letter <= 'H'; ++letter) {
        goalies.players.push_back(
            {std::string("Goalie ") + letter, "AAA", 100000, {0, 0, 0}, {1, 2, 3}});
    }
    positions.push_back(goalies);
    openPool(positions, 3, "constant", {"50000000"});

    click(frame->gui_btnAutoAdd);
    // Only 5 centres and 6 wingers exist; 5 of the 8 goalies are taken.
    EXPECT_EQ(candidateNames(*frame, 2),
              (Texts{"Goalie A", "Goalie B", "Goalie C", "Goalie D", "Goalie E"}));
    EXPECT_EQ(summaryText(), "centres: 5/2 - wingers: 6/3 - goalies: 5/1 - 1000 possible teams");
    click(frame->gui_btnAutoAdd);
    EXPECT_EQ(summaryText(),
              "centres: 10/2 - wingers: 12/3 - goalies: 10/1 - 99000 possible teams");
    EXPECT_EQ(frame->gui_grdAddedPlayers->GetNumberRows(), 10);
    EXPECT_EQ(columnTexts(frame->gui_grdAddedPlayers, 0)[1], "Carl Cole");
}

TEST_F(MainFrameTest, ClickingARowAndAddAddsThatPlayer) {
    openSamplePool();
    frame->gui_nbkMain->SetSelection(NotebookPages::selectPlayers);
    frame->Raise();
    flushEvents();
    wxGrid* grid = frame->gui_grdAllPlayers;
    const wxRect cell = grid->CellToRect(1, 0);
    const wxPoint cellCentre = grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(cell.GetPosition()) + wxSize(cell.width / 2, cell.height / 2));

    wxUIActionSimulator simulator;
    simulator.MouseMove(cellCentre);
    flushEvents();
    simulator.MouseClick();
    flushEvents();
    ASSERT_EQ(frame->getSelectedRows(grid), (std::vector<int>{1}));

    simulator.MouseMove(frame->gui_btnAdd->GetScreenRect().GetPosition() + wxSize(5, 5));
    flushEvents();
    simulator.MouseClick();
    flushEvents();
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"Dan Drew"}));
    EXPECT_EQ(summaryText(), "centres: 1/2 - wingers: 0/3 - 0 possible teams");
}

}  // namespace

}  // namespace rostrix
