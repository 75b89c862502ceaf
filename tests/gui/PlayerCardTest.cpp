// The player card: opened from either Select Players grid, one per player, following the
// chosen week and the weights, closed by Escape or its close box.
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>

#include <fstream>

#include "MainFrameFixture.h"
#include "WxTestApp.h"
#include "card/PlayerCardWindow.h"
#include "card/PlayerCards.h"
#include "card/SeasonChart.h"
#include "gui/WindowIds.h"
#include "ui/ScreenReaderName.h"
#include "ui/TableView.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

class PlayerCardTest : public MainFrameTest {
protected:
    // The list reports a double-click on a row as the row's activation; below the last row
    // there is no row to report.
    void doubleClick(TableView* list, int row) {
        const wxDataViewItem item =
            row < list->rowCount() ? list->RowToItem(row) : wxDataViewItem();
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_ACTIVATED, list, item);
        list->ProcessWindowEvent(event);
        flushEvents();
    }

    // A key pressed in the list reaches the list before the toolkit moves its cursor.
    void pressKey(TableView* list, int keyCode) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = keyCode;
        event.SetEventObject(list);
        list->ProcessWindowEvent(event);
        flushEvents();
    }

    std::vector<PlayerCardWindow*> cards() const { return openPlayerCards(frame); }

    std::string title(const PlayerCardWindow* card) const { return text(card->GetTitle()); }

    bool highlighted(const PlayerCardWindow* card, int row) const {
        return card->table()->rowBackground(row).IsOk();
    }

    void leaveWeightingsTab() {
        wxBookCtrlEvent leaving(wxEVT_NOTEBOOK_PAGE_CHANGING, WindowIds::kNotebook,
                                NotebookPages::kSelectPlayers, NotebookPages::kWeeklyWeightings);
        leaving.SetEventObject(notebook());
        notebook()->ProcessWindowEvent(leaving);
        flushEvents();
    }
};

TEST_F(PlayerCardTest, DoubleClickOnEitherGridOpensTheCardOfThatRowsPlayer) {
    openSamplePool();
    // Name order: Carl Cole, Dan Drew, Ed Eddy, Zed Able, amy Baker; the last week chosen.
    doubleClick(allPlayersGrid(), 1);
    ASSERT_EQ(cards().size(), 1u);
    const PlayerCardWindow* dan = cards()[0];
    EXPECT_EQ(title(dan), "Dan Drew (centre)");
    EXPECT_TRUE(dan->IsShown());
    // A screen reader names the lists and the card's table.
    EXPECT_EQ(screenReaderName(*allPlayersGrid()), "All Players");
    EXPECT_EQ(screenReaderName(*addedPlayersGrid()), "Added Players");
    EXPECT_EQ(screenReaderName(*dan->table()), "Dan Drew (centre)");
    EXPECT_EQ(dan->table()->rowCount(), 3);
    EXPECT_TRUE(highlighted(dan, 2));
    EXPECT_FALSE(highlighted(dan, 0));

    selectRows(allPlayersGrid(), {{3, 3}});
    click(addButton());
    doubleClick(addedPlayersGrid(), 0);
    const PlayerCardWindow* zed = findPlayerCard(frame, 0, "Zed Able");
    ASSERT_NE(zed, nullptr);
    EXPECT_EQ(title(zed), "Zed Able (centre)");
    EXPECT_EQ(rowTexts(zed->table(), 0), (Texts{"1", "AAA", "3,450,000", "3", "1", "3", "1", "3",
                                                "3", "3", "9", "0.0463453"}));
    EXPECT_EQ(cards().size(), 2u);

    // The wingers' grid opens wingers' cards; a row past the end opens nothing.
    choose(positionSelector(), 1);
    doubleClick(allPlayersGrid(), 0);
    ASSERT_NE(findPlayerCard(frame, 1, "Wade Five"), nullptr);
    EXPECT_EQ(title(findPlayerCard(frame, 1, "Wade Five")), "Wade Five (winger)");
    doubleClick(addedPlayersGrid(), 0);
    doubleClick(allPlayersGrid(), 6);
    EXPECT_EQ(cards().size(), 3u);
}

// Rewrites a week's file of the test pool without the entry of one player (its name line and
// the two value lines after it).
void dropFromFile(const std::string& path, const std::string& name) {
    std::ifstream in(path);
    std::string kept;
    std::string line;
    int skip = 0;
    while (std::getline(in, line)) {
        std::string bare = line;
        if (!bare.empty() && bare.back() == '\r') {
            bare.pop_back();
        }
        if (skip > 0) {
            --skip;
        } else if (bare == name) {
            skip = 2;
        } else {
            kept += line + "\n";
        }
    }
    in.close();
    std::ofstream(path, std::ios::trunc) << kept;
}

// Zed Able is in neither file of week 2: his figures there are week 1's, which both lists and
// his card say; in week 3 he is listed again and nothing is marked.
TEST_F(PlayerCardTest, FiguresCarriedOverFromAnEarlierWeekAreMarkedAndNameThatWeek) {
    openPool(samplePositions(), 3, "constant", {"50000000"}, [] {
        dropFromFile("data/testpool/pl-info2.txt", "Zed Able");
        dropFromFile("data/testpool/pl-stats2.txt", "Zed Able");
    });
    const std::string note = "Not listed in the files of week 2: figures of week 1";
    constexpr int kZed = 3;
    choose(weekSelector(), 1);
    selectRows(allPlayersGrid(), {{kZed, kZed}});
    click(addButton());
    ASSERT_EQ(rowTexts(allPlayersGrid(), kZed)[0], "Zed Able");
    ASSERT_EQ(rowTexts(addedPlayersGrid(), 0)[0], "Zed Able");
    allPlayersGrid()->UnselectAll();
    for (TableView* list : {allPlayersGrid(), addedPlayersGrid()}) {
        const int zed = list == allPlayersGrid() ? kZed : 0;
        for (int row = 0; row < list->rowCount(); ++row) {
            const bool carried = row == zed;
            EXPECT_EQ(text(list->rowToolTip(row)), carried ? note : "") << row;
            EXPECT_EQ(list->rowItalic(row), carried) << row;
            EXPECT_EQ(list->cellTextColour(row, 0) != list->GetForegroundColour(), carried) << row;
        }
    }
    // Selected, the row takes the selection's colours and keeps its italics.
    selectRows(allPlayersGrid(), {{kZed, kZed}});
    EXPECT_EQ(allPlayersGrid()->cellTextColour(kZed, 0), allPlayersGrid()->GetForegroundColour());
    EXPECT_TRUE(allPlayersGrid()->rowItalic(kZed));

    doubleClick(allPlayersGrid(), kZed);
    PlayerCardWindow* zed = findPlayerCard(frame, 0, "Zed Able");
    ASSERT_NE(zed, nullptr);
    EXPECT_EQ(text(zed->chosenWeekNote()), note);
    EXPECT_EQ(text(zed->table()->rowToolTip(1)), note);
    EXPECT_EQ(text(zed->table()->rowToolTip(0)), "");

    choose(weekSelector(), 2);
    EXPECT_EQ(text(zed->chosenWeekNote()), "");
    EXPECT_FALSE(allPlayersGrid()->rowItalic(kZed));
    EXPECT_EQ(text(allPlayersGrid()->rowToolTip(kZed)), "");
}

TEST_F(PlayerCardTest, SecondDoubleClickOrEnterRaisesTheOpenCard) {
    openSamplePool();
    doubleClick(allPlayersGrid(), 1);
    ASSERT_EQ(cards().size(), 1u);
    PlayerCardWindow* first = cards()[0];
    doubleClick(allPlayersGrid(), 1);
    EXPECT_EQ(cards(), std::vector<PlayerCardWindow*>{first});

    // Enter opens the card of the cursor's row instead of moving the cursor.
    allPlayersGrid()->setCurrentRow(4);
    pressKey(allPlayersGrid(), WXK_RETURN);
    EXPECT_EQ(allPlayersGrid()->currentRow(), 4);
    ASSERT_NE(findPlayerCard(frame, 0, "amy Baker"), nullptr);
    allPlayersGrid()->setCurrentRow(1);
    pressKey(allPlayersGrid(), WXK_NUMPAD_ENTER);
    EXPECT_EQ(cards().size(), 2u);
    EXPECT_EQ(findPlayerCard(frame, 0, "Dan Drew"), first);
}

TEST_F(PlayerCardTest, OpenCardsFollowTheWeightsAndTheChosenWeek) {
    openSamplePool();
    doubleClick(allPlayersGrid(), 3);
    const PlayerCardWindow* zed = findPlayerCard(frame, 0, "Zed Able");
    ASSERT_NE(zed, nullptr);
    // Week 3: 9 points in 3 games, AAA plays 2 games, cost 3,450,000.
    EXPECT_EQ(rowTexts(zed->table(), 2), (Texts{"3", "AAA", "3,450,000", "9", "3", "4", "1", "3",
                                                "3", "2", "6", "0.0308969"}));

    // Without week 3's own figures the weighted points per game are those of weeks 1 and 2.
    weekSpin(2)->SetValue(0);
    leaveWeightingsTab();
    EXPECT_EQ(rowTexts(zed->table(), 2), (Texts{"3", "AAA", "3,450,000", "9", "3", "4", "1", "3",
                                                "2.5", "2", "5", "0.0257474"}));

    choose(weekSelector(), 0);
    EXPECT_TRUE(highlighted(zed, 0));
    EXPECT_FALSE(highlighted(zed, 2));
}

TEST_F(PlayerCardTest, EscapeAndTheCloseBoxCloseTheCard) {
    openSamplePool();
    doubleClick(allPlayersGrid(), 0);
    ASSERT_EQ(cards().size(), 1u);
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(cards()[0]->table());
    cards()[0]->table()->ProcessWindowEvent(escape);
    flushEvents();
    EXPECT_TRUE(cards().empty());

    // The close box asks the window to close, as Close does.
    doubleClick(allPlayersGrid(), 0);
    ASSERT_EQ(cards().size(), 1u);
    cards()[0]->Close();
    flushEvents();
    EXPECT_TRUE(cards().empty());

    // A card closed is opened anew by the next double-click.
    doubleClick(allPlayersGrid(), 0);
    EXPECT_EQ(cards().size(), 1u);
}

// Weights typed on Weekly Weightings reach the open cards at once, before the page is left.
TEST_F(PlayerCardTest, OpenCardsFollowWeightsAsTheyAreTyped) {
    openSamplePool();
    doubleClick(allPlayersGrid(), 3);
    const PlayerCardWindow* zed = findPlayerCard(frame, 0, "Zed Able");
    ASSERT_NE(zed, nullptr);
    notebook()->SetSelection(NotebookPages::kWeeklyWeightings);
    flushEvents();
    wxSpinCtrl* spin = weekSpin(2);
    spin->SetValue(0);
    wxCommandEvent typed(wxEVT_SPINCTRL, spin->GetId());
    typed.SetEventObject(spin);
    typed.SetInt(0);
    spin->ProcessWindowEvent(typed);
    flushEvents();
    EXPECT_EQ(rowTexts(zed->table(), 2), (Texts{"3", "AAA", "3,450,000", "9", "3", "4", "1", "3",
                                                "2.5", "2", "5", "0.0257474"}));
}

// Cards are ordinary windows: not held above the main window, cascaded from its corner, on
// the screen, and no taller than the screen; the chart keeps its height when a card is small.
TEST_F(PlayerCardTest, CardsCascadeFromTheMainWindowWithinTheScreen) {
    openSamplePool();
    frame->Move(100, 80);
    flushEvents();
    const wxRect screen = wxDisplay(frame).GetClientArea();
    std::vector<wxPoint> corners;
    for (int row = 0; row < 5; ++row) {
        doubleClick(allPlayersGrid(), row);
    }
    ASSERT_EQ(cards().size(), 5u);
    for (PlayerCardWindow* card : cards()) {
        EXPECT_FALSE(card->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_FALSE(card->HasFlag(wxSTAY_ON_TOP));
        const wxRect rect = card->GetScreenRect();
        EXPECT_TRUE(screen.Contains(rect))
            << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        corners.push_back(rect.GetPosition());
    }
    for (size_t i = 1; i < corners.size(); ++i) {
        EXPECT_GT(corners[i].x, corners[i - 1].x) << i;
        EXPECT_GT(corners[i].y, corners[i - 1].y) << i;
    }
    EXPECT_GT(corners[0].x, frame->GetScreenPosition().x);

    PlayerCardWindow* card = cards()[0];
    card->SetSize(card->GetMinSize());
    card->Layout();
    flushEvents();
    EXPECT_GE(card->chart()->GetSize().y, 200);
    EXPECT_GE(card->table()->GetSize().y, 100);
}

TEST_F(PlayerCardTest, CloseAllCardsClosesEveryCard) {
    openSamplePool();
    for (int row = 0; row < 3; ++row) {
        doubleClick(allPlayersGrid(), row);
    }
    ASSERT_EQ(cards().size(), 3u);
    wxCommandEvent chosen(wxEVT_MENU, WindowIds::kMenuCloseAllCards);
    chosen.SetEventObject(frame);
    frame->ProcessWindowEvent(chosen);
    flushEvents();
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(frame->IsShown());
}

// PLplot keeps at most 100 plot streams at a time: each closed card must give its stream back.
TEST_F(PlayerCardTest, CardsOpenedAndClosedBeyondPlplotsStreamCountStillOpen) {
    openSamplePool();
    constexpr int kMoreThanPlplotStreams = 105;
    for (int i = 0; i < kMoreThanPlplotStreams; ++i) {
        PlayerCardWindow* card =
            showPlayerCard(frame, *pool, 0, "Zed Able", 2, frame->getWeekWeights());
        flushEvents();
        ASSERT_TRUE(card->chart()->IsReady()) << "card " << i;
        card->Close();
        flushEvents();
    }
    EXPECT_TRUE(cards().empty());
}

}  // namespace

}  // namespace rostrix
