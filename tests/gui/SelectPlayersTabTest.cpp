// The Select Players tab: selectors, grids, Add, Remove and Auto Add.
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "MainFrameFixture.h"
#include "WxTestApp.h"
#include "gui/WindowIds.h"
#include "ui/TableView.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

constexpr int kSortByPoints = 3;
constexpr int kSortByRating = 9;

Texts namesOf(const std::vector<Player>& players) {
    Texts names;
    for (const Player& player : players) {
        names.push_back(player.name);
    }
    return names;
}

Texts candidateNames(const MainFrame& frame, unsigned position) {
    return namesOf(frame.getBestTeamSearch().candidates[position]);
}

TEST_F(MainFrameTest, SortEntryOrdersPlayersAndCandidatesByTheSelectedWeek) {
    openSamplePool();
    selectRows(allPlayersGrid(), {{0, 4}});
    click(addButton());

    choose(sortSelector(), kSortByPoints);
    const Texts week3Order{"Dan Drew", "Zed Able", "Carl Cole", "amy Baker", "Ed Eddy"};
    EXPECT_EQ(columnTexts(allPlayersGrid(), 0), week3Order);
    EXPECT_EQ(columnTexts(allPlayersGrid(), 3), (Texts{"10", "9", "4", "3", "2"}));
    EXPECT_EQ(candidateNames(*frame, 0), week3Order);
    EXPECT_EQ(columnTexts(addedPlayersGrid(), 0), week3Order);

    // Week 1: equal players keep the order the week 3 sort gave them.
    choose(weekSelector(), 0);
    const Texts week1Order{"Dan Drew", "Zed Able", "Ed Eddy", "amy Baker", "Carl Cole"};
    EXPECT_EQ(columnTexts(allPlayersGrid(), 0), week1Order);
    EXPECT_EQ(columnTexts(allPlayersGrid(), 3), (Texts{"6", "3", "2", "1", "0"}));
    EXPECT_EQ(columnTexts(addedPlayersGrid(), 0), week1Order);
    EXPECT_EQ(pool->positionPlayers[1].front().name, "Wren Six");
}

TEST_F(MainFrameTest, AnotherWeekUnderNameOrderChangesOnlyTheFigures) {
    openSamplePool();
    const Texts names = columnTexts(allPlayersGrid(), 0);
    choose(weekSelector(), 0);
    EXPECT_EQ(columnTexts(allPlayersGrid(), 0), names);
    EXPECT_EQ(rowTexts(allPlayersGrid(), 3),
              (Texts{"Zed Able", "AAA", "3.45e+06", "3", "1", "3", "3", "3", "9", "0.0463453"}));
}

TEST_F(MainFrameTest, PositionChoiceShowsThatPositionsPlayersAndCandidates) {
    openSamplePool();
    choose(positionSelector(), 1);
    EXPECT_EQ(columnTexts(allPlayersGrid(), 0),
              (Texts{"Wade Five", "Walt Three", "Wes One", "Will Two", "Wren Six", "Wyatt Four"}));
    selectRows(allPlayersGrid(), {{5, 5}});
    click(addButton());
    EXPECT_EQ(columnTexts(addedPlayersGrid(), 0), (Texts{"Wyatt Four"}));
    choose(positionSelector(), 0);
    EXPECT_EQ(columnTexts(allPlayersGrid(), 0)[0], "Carl Cole");
    EXPECT_EQ(addedPlayersGrid()->rowCount(), 0);
    EXPECT_EQ(summaryText(), "centres: 0/2 - wingers: 1/3 - 0 possible teams");
}

TEST_F(MainFrameTest, AddTakesEachSelectedRowOnceAndSkipsPlayersAlreadyCandidates) {
    openSamplePool();
    // Name order: Carl Cole, Dan Drew, Ed Eddy, Zed Able, amy Baker.
    selectRows(allPlayersGrid(), {{1, 2}, {4, 4}});
    EXPECT_EQ(frame->getSelectedRows(allPlayersGrid()), (std::vector<int>{1, 2, 4}));
    click(addButton());
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"Dan Drew", "Ed Eddy", "amy Baker"}));
    EXPECT_EQ(summaryText(), "centres: 3/2 - wingers: 0/3 - 0 possible teams");

    // Dan Drew and Ed Eddy are candidates already: only Carl Cole and Zed Able are added.
    selectRows(allPlayersGrid(), {{0, 1}, {1, 3}});
    click(addButton());
    EXPECT_EQ(columnTexts(addedPlayersGrid(), 0),
              (Texts{"Carl Cole", "Dan Drew", "Ed Eddy", "Zed Able", "amy Baker"}));
    EXPECT_EQ(rowTexts(addedPlayersGrid(), 3),
              (Texts{"Zed Able", "AAA", "3.45e+06", "9", "3", "3", "3", "2", "6", "0.0308969"}));
    EXPECT_EQ(summaryText(), "centres: 5/2 - wingers: 0/3 - 0 possible teams");
}

TEST_F(MainFrameTest, AddWithNothingSelectedSortsAndRefillsTheGridWhoseOrderChanged) {
    openSamplePool();
    selectRows(allPlayersGrid(), {{3, 4}});
    click(addButton());
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"Zed Able", "amy Baker"}));

    // Chosen without its event: nothing is sorted until Add, which then shows the new order.
    sortSelector()->SetSelection(kSortByRating);
    allPlayersGrid()->UnselectAll();
    click(addButton());
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"amy Baker", "Zed Able"}));
    EXPECT_EQ(pool->positionPlayers[0].front().name, "Dan Drew");
    EXPECT_EQ(columnTexts(allPlayersGrid(), 0), namesOf(pool->positionPlayers[0]));
    EXPECT_EQ(summaryText(), "centres: 2/2 - wingers: 0/3 - 0 possible teams");
}

// The list's top row once the toolkit has done the scrolling asked of it, which it may leave
// until the list's rows are measured: up to a second for `expected` to show.
int settledTopRow(TableView* list, int expected) {
    for (int attempt = 0; attempt < 100 && list->topRow() != expected; ++attempt) {
        flushEvents();
        wxMilliSleep(10);
    }
    return list->topRow();
}

// Forty centres whose points order is the reverse of their name order.
std::vector<TestPoolPosition> fortyCentres() {
    TestPoolPosition centres{"centre", "centres", 1, {}};
    for (int i = 0; i < 40; ++i) {
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        const double points = 40 - i;
        centres.players.push_back(
            {"Centre " + number, "AAA", 1000, {points, points, points}, {1, 2, 3}});
    }
    return {centres};
}

TEST_F(MainFrameTest, AGridStillShowingItsListKeepsItsSelectionAndARefilledOneItsScrollPlace) {
    openPool(fortyCentres(), 3, "constant", {"50000000"});
    TableView* grid = allPlayersGrid();
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    flushEvents();

    // The order does not change: the grid is left as it is, selection and all.
    selectRows(grid, {{30, 31}});
    click(addButton());
    EXPECT_EQ(frame->getSelectedRows(grid), (std::vector<int>{30, 31}));

    // The order changes: the grid shows the list again, scrolled where the user left it.
    grid->scrollToTopRow(20);
    const int viewY = settledTopRow(grid, 20);
    ASSERT_GT(viewY, 0);
    sortSelector()->SetSelection(kSortByPoints);
    click(addButton());
    EXPECT_EQ(columnTexts(grid, 0), namesOf(pool->positionPlayers[0]));
    EXPECT_EQ(columnTexts(grid, 0).front(), "Centre 00");
    EXPECT_EQ(columnTexts(grid, 0).back(), "Centre 39");
    EXPECT_EQ(settledTopRow(grid, viewY), viewY);
    EXPECT_EQ(positionSelector()->GetSelection(), 0);
    EXPECT_EQ(sortSelector()->GetSelection(), kSortByPoints);
    EXPECT_EQ(weekSelector()->GetSelection(), 2);
}

TEST_F(MainFrameTest, RemoveTakesOutTheSelectedCandidatesFromTheHighestDown) {
    openSamplePool();
    selectRows(allPlayersGrid(), {{0, 3}});
    click(addButton());
    selectRows(addedPlayersGrid(), {{0, 0}, {2, 2}});
    click(removeButton());
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"Dan Drew", "Zed Able"}));
    EXPECT_EQ(columnTexts(addedPlayersGrid(), 0), (Texts{"Dan Drew", "Zed Able"}));
    EXPECT_EQ(summaryText(), "centres: 2/2 - wingers: 0/3 - 0 possible teams");

    // Overlapping blocks name row 1 twice: it is removed once, and nothing past the end.
    selectRows(addedPlayersGrid(), {{1, 1}, {0, 1}});
    click(removeButton());
    EXPECT_EQ(candidateNames(*frame, 0), Texts{});
    EXPECT_EQ(addedPlayersGrid()->rowCount(), 0);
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

    // Goalie C is a candidate already: Auto Add skips him.
    choose(positionSelector(), 2);
    selectRows(allPlayersGrid(), {{2, 2}});
    click(addButton());
    click(autoAddButton());
    // Only 5 centres and 6 wingers exist; 5 of the 8 goalies are taken, Goalie C once.
    EXPECT_EQ(candidateNames(*frame, 2),
              (Texts{"Goalie A", "Goalie B", "Goalie C", "Goalie D", "Goalie E"}));
    EXPECT_EQ(summaryText(), "centres: 5/2 - wingers: 6/3 - goalies: 5/1 - 1000 possible teams");
    // A second Auto Add finds them all there already.
    click(autoAddButton());
    EXPECT_EQ(summaryText(), "centres: 5/2 - wingers: 6/3 - goalies: 5/1 - 1000 possible teams");
    EXPECT_EQ(addedPlayersGrid()->rowCount(), 5);
    choose(positionSelector(), 0);
    EXPECT_EQ(columnTexts(addedPlayersGrid(), 0),
              (Texts{"Carl Cole", "Dan Drew", "Ed Eddy", "Zed Able", "amy Baker"}));
}

TEST_F(MainFrameTest, ClickingARowAndAddAddsThatPlayer) {
    openSamplePool();
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    frame->Raise();
    flushEvents();
    TableView* grid = allPlayersGrid();
    const wxRect cell = grid->GetItemRect(grid->RowToItem(1), grid->GetColumn(0));
    ASSERT_FALSE(cell.IsEmpty());
    const wxPoint cellCentre =
        grid->ClientToScreen(cell.GetPosition() + wxSize(cell.width / 2, cell.height / 2));

    wxUIActionSimulator simulator;
    simulator.MouseMove(cellCentre);
    flushEvents();
    simulator.MouseClick();
    flushEvents();
    ASSERT_EQ(frame->getSelectedRows(grid), (std::vector<int>{1}));

    simulator.MouseMove(addButton()->GetScreenRect().GetPosition() + wxSize(5, 5));
    flushEvents();
    simulator.MouseClick();
    flushEvents();
    EXPECT_EQ(candidateNames(*frame, 0), (Texts{"Dan Drew"}));
    EXPECT_EQ(summaryText(), "centres: 1/2 - wingers: 0/3 - 0 possible teams");
}

// Keys pressed as the user presses them, to the window that has the keyboard focus.
void pressKeys(int keyCode, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator keys;
    keys.Char(keyCode, modifiers);
    flushEvents();
}

void focusGrid(TableView* grid) {
    grid->SetFocus();
    flushEvents();
    ASSERT_EQ(wxWindow::FindFocus(), grid) << grid->GetId();
}

TEST_F(MainFrameTest, TabAndShiftTabLeaveTheGridsToTheNeighbouringControls) {
    openSamplePool();
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    frame->Raise();
    flushEvents();

    focusGrid(allPlayersGrid());
    pressKeys(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), addButton());

    focusGrid(addedPlayersGrid());
    pressKeys(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(wxWindow::FindFocus(), autoAddButton());

    // From the buttons Tab reaches the Added Players grid, Shift+Tab All Players.
    addButton()->SetFocus();
    flushEvents();
    pressKeys(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(wxWindow::FindFocus(), allPlayersGrid());
    autoAddButton()->SetFocus();
    flushEvents();
    pressKeys(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), addedPlayersGrid());

    // The arrow keys still move within the list, once the pointer has given the window the
    // keyboard (there is no window manager to do it).
    TableView* list = allPlayersGrid();
    const wxRect cell = list->GetItemRect(list->RowToItem(0), list->GetColumn(0));
    wxUIActionSimulator mouse;
    mouse.MouseMove(list->ClientToScreen(cell.GetPosition() + wxSize(5, cell.height / 2)));
    flushEvents();
    mouse.MouseClick();
    flushEvents();
    ASSERT_EQ(list->currentRow(), 0);
    pressKeys(WXK_DOWN);
    EXPECT_EQ(allPlayersGrid()->currentRow(), 1);
    EXPECT_EQ(wxWindow::FindFocus(), allPlayersGrid());
}

TEST_F(MainFrameTest, CtrlASelectsEveryRowAndTheButtonsCarryMnemonics) {
    openSamplePool();
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    frame->Raise();
    flushEvents();

    focusGrid(allPlayersGrid());
    pressKeys('a', wxMOD_CONTROL);
    EXPECT_EQ(frame->getSelectedRows(allPlayersGrid()), (std::vector<int>{0, 1, 2, 3, 4}));
    click(addButton());
    EXPECT_EQ(candidateNames(*frame, 0).size(), 5u);

    focusGrid(addedPlayersGrid());
    pressKeys('a', wxMOD_CONTROL);
    EXPECT_EQ(frame->getSelectedRows(addedPlayersGrid()), (std::vector<int>{0, 1, 2, 3, 4}));
    click(removeButton());
    EXPECT_TRUE(candidateNames(*frame, 0).empty());

    // Alt+A, Alt+R and Alt+U; the texts shown stay the same.
    EXPECT_EQ(text(addButton()->GetLabel()), "&Add");
    EXPECT_EQ(text(removeButton()->GetLabel()), "&Remove");
    EXPECT_EQ(text(autoAddButton()->GetLabel()), "A&uto Add");
    for (wxButton* button : {addButton(), removeButton(), autoAddButton()}) {
        EXPECT_EQ(button->GetLabelText().Find('&'), wxNOT_FOUND);
    }
}

// A heading click sorts as the "Sort By:" entry of the same figure, and the selector follows;
// after a new order the list shows its top.
TEST_F(MainFrameTest, AColumnHeadingClickSortsByThatColumnAndShowsTheFirstRow) {
    openPool(fortyCentres(), 3, "constant", {"50000000"});
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    frame->Raise();
    flushEvents();
    TableView* grid = allPlayersGrid();
    choose(sortSelector(), 0);
    ASSERT_EQ(columnTexts(grid, 0).front(), "Centre 00");
    const auto scrolledDown = [&] {
        grid->scrollToTopRow(20);
        return settledTopRow(grid, 20) > 0;
    };
    const auto firstShownRow = [&] { return settledTopRow(grid, 0); };

    ASSERT_TRUE(scrolledDown());
    const int column = kSortByRating;
    // The headings sit above the rows, in the columns of the rows' cells.
    const wxRect cell = grid->GetItemRect(grid->RowToItem(grid->topRow()), grid->GetColumn(column));
    ASSERT_FALSE(cell.IsEmpty());
    const wxPoint heading = grid->ClientToScreen(wxPoint(cell.x + cell.width / 2, 8));
    wxUIActionSimulator mouse;
    mouse.MouseMove(heading);
    flushEvents();
    mouse.MouseClick();
    flushEvents();
    EXPECT_EQ(sortSelector()->GetSelection(), kSortByRating);
    EXPECT_EQ(firstShownRow(), 0);
    const Texts byRating = columnTexts(grid, 0);
    choose(sortSelector(), kSortByRating);
    EXPECT_EQ(columnTexts(grid, 0), byRating);

    // The selector's own choice and another position also show the top.
    for (int entry : {0, kSortByPoints}) {
        ASSERT_TRUE(scrolledDown());
        choose(sortSelector(), entry);
        EXPECT_EQ(firstShownRow(), 0) << entry;
    }
    ASSERT_TRUE(scrolledDown());
    choose(positionSelector(), 0);
    EXPECT_EQ(firstShownRow(), 0);
}

// WCAG contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const wxColour& a, const wxColour& b) {
    const auto luminance = [](const wxColour& c) {
        const auto channel = [](unsigned char value) {
            const double s = value / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.Red()) + 0.7152 * channel(c.Green()) + 0.0722 * channel(c.Blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The name cell of the list's first row as it is on the screen: the strongest contrast between
// its background (its commonest colour) and any of its pixels.
double cellContrastOnScreen(TableView* list) {
    const wxRect cell = list->GetItemRect(list->RowToItem(0), list->GetColumn(0));
    const wxPoint corner = list->ClientToScreen(cell.GetPosition());
    wxBitmap bitmap(cell.width, cell.height);
    {
        wxScreenDC screen;
        wxMemoryDC dc(bitmap);
        dc.Blit(0, 0, cell.width, cell.height, &screen, corner.x, corner.y);
    }
    const wxImage image = bitmap.ConvertToImage();
    std::map<unsigned long, int> counts;
    for (int x = 0; x < cell.width; ++x) {
        for (int y = 0; y < cell.height; ++y) {
            ++counts[wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
                         .GetRGB()];
        }
    }
    const auto commonest =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    wxColour background;
    background.SetRGB(static_cast<wxUint32>(commonest->first));
    double strongest = 1;
    for (int x = 0; x < cell.width; ++x) {
        for (int y = 0; y < cell.height; ++y) {
            const wxColour pixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            strongest = std::max(strongest, contrast(background, pixel));
        }
    }
    return strongest;
}

// The same once the row is painted: the toolkit paints on its own frame clock, so a cell of
// one colour (1) may only mean that its text is not drawn yet. Up to two seconds.
double selectedCellContrast(TableView* list) {
    double strongest = 1;
    for (int attempt = 0; attempt < 40 && strongest <= 1; ++attempt) {
        if (attempt > 0) {
            wxMilliSleep(50);
        }
        list->Update();
        flushEvents();
        strongest = cellContrastOnScreen(list);
    }
    return strongest;
}

TEST_F(MainFrameTest, SelectedRowsStayReadableWithAndWithoutFocus) {
    openSamplePool();
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    frame->Raise();
    flushEvents();
    for (TableView* grid : {allPlayersGrid(), addedPlayersGrid()}) {
        click(autoAddButton());
        grid->selectRows({0});
        grid->SetFocus();
        flushEvents();
        ASSERT_EQ(wxWindow::FindFocus(), grid);
        const double focused = selectedCellContrast(grid);
        // The theme's own selection colours (white on blue here) reach about 3.7.
        EXPECT_GE(focused, 3) << "focused list " << grid->GetId();

        sortSelector()->SetFocus();
        flushEvents();
        ASSERT_NE(wxWindow::FindFocus(), grid);
        EXPECT_GE(selectedCellContrast(grid), 3) << "unfocused list " << grid->GetId();
        EXPECT_DOUBLE_EQ(selectedCellContrast(grid), focused) << "unfocused list " << grid->GetId();
    }
}

}  // namespace

}  // namespace rostrix
