// The Weekly Weightings tab: one spin control per week, read when the tab is left.
#include <wx/bookctrl.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "MainFrameFixture.h"
#include "WxTestApp.h"
#include "gui/WeeklyWeightingsPageLogic.h"
#include "gui/WindowIds.h"
#include "ui/TableView.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

// One position of four players whose points per game equal their number, for `weekCount` weeks.
std::vector<TestPoolPosition> positionsOverWeeks(unsigned weekCount) {
    // One pick per week; player n has n × week points over week games, so n points a game every
    // week, e.g. Player 3 after week 2: 6 points in 2 games.
    TestPoolPosition centres{"centre", "centres", 1, {}};
    for (unsigned player = 1; player <= 4; ++player) {
        TestPoolPlayer entry{"Player " + std::to_string(player), "AAA", 1000, {}, {}};
        for (unsigned week = 1; week <= weekCount; ++week) {
            entry.cumulativePoints.push_back(player * week);
            entry.cumulativeGames.push_back(week);
        }
        centres.players.push_back(entry);
    }
    return {centres};
}

// Looks only at the page's direct children and returns nullptr when no label carries the week's
// id, which callers assert against.
wxStaticText* weekLabel(wxWindow* page, int week) {
    for (wxWindow* child : page->GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (label != nullptr &&
            label->GetId() == WindowIds::weekLabel(static_cast<unsigned>(week))) {
            return label;
        }
    }
    return nullptr;
}

void showPage(wxNotebook* notebook, int page) {
    // The hook fails the test if a dialog opens during the change; flushEvents lets the
    // page-change handlers run before anything is checked.
    wxTestingModalHook noDialog(__FILE__, __LINE__, "change page");
    notebook->SetSelection(page);
    flushEvents();
}

TEST_F(MainFrameTest, OneLabelledSpinControlPerWeekFirstHalfOnTheLeft) {
    openPool(positionsOverWeeks(5), 5, "constant", {"50000"});
    ASSERT_NE(weekSpin(4), nullptr);
    // Week indexes start at 0, so five weeks give spins 0 to 4 and none at 5.
    EXPECT_EQ(weekSpin(5), nullptr);
    EXPECT_EQ(frame->getWeekWeights(), (WeekWeights{1, 1, 1, 1, 1}));
    showPage(notebook(), NotebookPages::kWeeklyWeightings);

    wxWindow* weightsPage = page(NotebookPages::kWeeklyWeightings);
    std::vector<int> columnsX;
    for (int week = 0; week < 5; ++week) {
        wxSpinCtrl* spin = weekSpin(static_cast<size_t>(week));
        EXPECT_EQ(spin->GetId(), WindowIds::weekWeight(static_cast<unsigned>(week)));
        EXPECT_EQ(spin->GetValue(), 1);
        EXPECT_EQ(spin->GetMin(), 0);
        EXPECT_EQ(spin->GetMax(), 100);
        wxStaticText* label = weekLabel(weightsPage, week);
        ASSERT_NE(label, nullptr) << week;
        // The text shown stays; the week's digit is underlined (Alt+1 to Alt+5).
        EXPECT_EQ(text(label->GetLabelText()), "Week " + std::to_string(week + 1) + ": ");
        EXPECT_EQ(text(label->GetLabel()), "Week &" + std::to_string(week + 1) + ": ");
        EXPECT_LT(label->GetPosition().x, spin->GetPosition().x);
        columnsX.push_back(spin->GetPosition().x);
    }
    // Weeks 1 to 3 share one column and weeks 4 and 5 a column further right, so with five weeks
    // the left half takes the extra week; week 1 and week 4 share a row.
    EXPECT_EQ(columnsX[0], columnsX[1]);
    EXPECT_EQ(columnsX[1], columnsX[2]);
    EXPECT_LT(columnsX[2], columnsX[3]);
    EXPECT_EQ(columnsX[3], columnsX[4]);
    EXPECT_LT(weekSpin(0)->GetPosition().y, weekSpin(1)->GetPosition().y);
    EXPECT_EQ(weekSpin(0)->GetPosition().y, weekSpin(3)->GetPosition().y);

    // The help text is wrapped to the page; its words are all there.
    wxStaticText* helpLabel =
        findChild<wxStaticText>(weightsPage, [](wxWindow* window) { return window->GetId() < 0; });
    ASSERT_NE(helpLabel, nullptr);
    wxString help = helpLabel->GetLabel();
    // Line breaks become spaces on both sides, so the comparison holds whatever width the text was
    // wrapped to.
    help.Replace("\n", " ");
    wxString expected = wxString::FromUTF8(weightingsHelpText());
    expected.Replace("\n", " ");
    EXPECT_EQ(help, expected);
    EXPECT_LT(helpLabel->GetPosition().y, weekSpin(0)->GetPosition().y);
}

TEST_F(MainFrameTest, PoolWithoutWeeksShowsOnlyTheHelpText) {
    openPool(positionsOverWeeks(0), 0, "constant", {"50000"});
    EXPECT_EQ(weekSpin(0), nullptr);
    const wxWindowList& children = page(NotebookPages::kWeeklyWeightings)->GetChildren();
    // With no weeks the page has a single child: the help text.
    ASSERT_EQ(children.size(), 1u);
    auto* help = dynamic_cast<wxStaticText*>(children.front());
    ASSERT_NE(help, nullptr);
    EXPECT_NE(help->GetLabel().Find("\"weight,\""), wxNOT_FOUND);
}

TEST_F(MainFrameTest, LeavingTheTabShowsTheNewWeightsInBothGridsAtOnce) {
    openSamplePool();
    selectRows(allPlayersGrid(), {{3, 3}});
    click(addButton());
    showPage(notebook(), NotebookPages::kWeeklyWeightings);
    weekSpin(2)->SetValue(0);
    // Changing a spin alone leaves the frame's weights as they were until the tab is left.
    EXPECT_EQ(frame->getWeekWeights(), (WeekWeights{1, 1, 1}));

    showPage(notebook(), NotebookPages::kSelectPlayers);
    EXPECT_EQ(frame->getWeekWeights(), (WeekWeights{1, 1, 0}));
    // Zed Able, row 3 of the players and the only candidate.
    const Texts zedUnderNewWeights{"Zed Able", "AAA", "3.45e+06", "9", "3",
                                   "3",        "2.5", "2",        "5", "0.0257474"};
    // With week 3 weighted 0, 2.5 matches Zed's first two weeks: 5 points over 2 games.
    EXPECT_EQ(rowTexts(allPlayersGrid(), 3), zedUnderNewWeights);
    EXPECT_EQ(rowTexts(addedPlayersGrid(), 0), zedUnderNewWeights);
}

TEST_F(MainFrameTest, LeavingTheTabReordersAStarredSort) {
    openSamplePool();
    constexpr int kSortByWeightedPointsPerGame = 6;
    choose(sortSelector(), kSortByWeightedPointsPerGame);
    // Dan Drew leads on the whole season; in week 1 alone Zed Able (3 a game) beats him (3).
    const Texts before = columnTexts(allPlayersGrid(), 0);
    showPage(notebook(), NotebookPages::kWeeklyWeightings);
    // Weeks 2 and 3 at 0 leave week 1 as the only one counted.
    weekSpin(1)->SetValue(0);
    weekSpin(2)->SetValue(0);
    showPage(notebook(), NotebookPages::kSelectPlayers);
    const Texts after = columnTexts(allPlayersGrid(), 0);
    EXPECT_NE(after, before);
    Texts poolOrder;
    for (const Player& player : pool->positionPlayers[0]) {
        poolOrder.push_back(player.name);
    }
    // After the reorder the grid lists the names in the order the pool holds them for position 0.
    EXPECT_EQ(after, poolOrder);
    // Column 6 must never rise going down; starting at 1e300 lets the first row pass.
    double previous = 1e300;
    for (const std::string& figure : columnTexts(allPlayersGrid(), 6)) {
        EXPECT_LE(std::stod(figure), previous);
        previous = std::stod(figure);
    }
}

TEST_F(MainFrameTest, OnlyLeavingTheWeightingsTabReadsTheWeights) {
    openSamplePool();
    weekSpin(0)->SetValue(7);
    // None of these is a change away from page 5 (the weightings page): a change from 3 to 5, the
    // changed event from 5 to 3, and a change from 0 to 1, so the 7 is never read.
    for (const auto& [type, oldPage, newPage] : {std::tuple{wxEVT_NOTEBOOK_PAGE_CHANGING, 3, 5},
                                                 std::tuple{wxEVT_NOTEBOOK_PAGE_CHANGED, 5, 3},
                                                 std::tuple{wxEVT_NOTEBOOK_PAGE_CHANGING, 0, 1}}) {
        wxBookCtrlEvent event(type, WindowIds::kNotebook, newPage, oldPage);
        event.SetEventObject(notebook());
        notebook()->ProcessWindowEvent(event);
        EXPECT_EQ(frame->getWeekWeights(), (WeekWeights{1, 1, 1}));
    }
    // Only a changing event whose old page is 5 reads the spins, taking week 1's 7.
    wxBookCtrlEvent leaving(wxEVT_NOTEBOOK_PAGE_CHANGING, WindowIds::kNotebook, 1, 5);
    leaving.SetEventObject(notebook());
    notebook()->ProcessWindowEvent(leaving);
    EXPECT_EQ(frame->getWeekWeights(), (WeekWeights{7, 1, 1}));
}

}  // namespace

}  // namespace rostrix
