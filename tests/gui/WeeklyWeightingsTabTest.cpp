// The Weekly Weightings tab: one spin control per week, read when the tab is left.
#include <wx/bookctrl.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "InfoTexts.h"
#include "MainFrameFixture.h"
#include "WindowIds.h"
#include "WxTestApp.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

// One position of four players whose points per game equal their number, for `weekCount` weeks.
std::vector<TestPoolPosition> positionsOverWeeks(unsigned weekCount) {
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

wxStaticText* weekLabel(wxWindow* page, int week) {
    for (wxWindow* child : page->GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (label != nullptr && label->GetId() == week) {
            return label;
        }
    }
    return nullptr;
}

void showPage(wxNotebook* notebook, int page) {
    wxTestingModalHook noDialog(__FILE__, __LINE__, "change page");
    notebook->SetSelection(page);
    flushEvents();
}

TEST_F(MainFrameTest, OneLabelledSpinControlPerWeekFirstHalfOnTheLeft) {
    openPool(positionsOverWeeks(5), 5, "constant", {"50000"});
    ASSERT_EQ(frame->weekWeightSpins.size(), 5u);
    EXPECT_EQ(frame->weekWeights, (WeekWeights{1, 1, 1, 1, 1}));
    showPage(frame->gui_nbkMain, NotebookPages::weeklyWeightings);

    wxWindow* page = frame->gui_pnlWeeklyWeightings;
    std::vector<int> columnsX;
    for (int week = 0; week < 5; ++week) {
        wxSpinCtrl* spin = frame->weekWeightSpins[static_cast<size_t>(week)];
        EXPECT_EQ(spin->GetId(), week);
        EXPECT_EQ(spin->GetValue(), 1);
        EXPECT_EQ(spin->GetMin(), 0);
        EXPECT_EQ(spin->GetMax(), 100);
        wxStaticText* label = weekLabel(page, week);
        ASSERT_NE(label, nullptr) << week;
        EXPECT_EQ(text(label->GetLabel()), "Week " + std::to_string(week + 1) + ": ");
        EXPECT_LT(label->GetPosition().x, spin->GetPosition().x);
        columnsX.push_back(spin->GetPosition().x);
    }
    EXPECT_EQ(columnsX[0], columnsX[1]);
    EXPECT_EQ(columnsX[1], columnsX[2]);
    EXPECT_LT(columnsX[2], columnsX[3]);
    EXPECT_EQ(columnsX[3], columnsX[4]);
    EXPECT_LT(frame->weekWeightSpins[0]->GetPosition().y,
              frame->weekWeightSpins[1]->GetPosition().y);
    EXPECT_EQ(frame->weekWeightSpins[0]->GetPosition().y,
              frame->weekWeightSpins[3]->GetPosition().y);

    // The help text is wrapped to the page; its words are all there.
    wxString help = frame->gui_lblWeightingsHelp->GetLabel();
    help.Replace("\n", " ");
    wxString expected = wxString::FromUTF8(weightingsHelpText());
    expected.Replace("\n", " ");
    EXPECT_EQ(help, expected);
    EXPECT_LT(frame->gui_lblWeightingsHelp->GetPosition().y,
              frame->weekWeightSpins[0]->GetPosition().y);
}

TEST_F(MainFrameTest, PoolWithoutWeeksShowsOnlyTheHelpText) {
    openPool(positionsOverWeeks(0), 0, "constant", {"50000"});
    EXPECT_TRUE(frame->weekWeightSpins.empty());
    const wxWindowList& children = frame->gui_pnlWeeklyWeightings->GetChildren();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children.front(), frame->gui_lblWeightingsHelp);
}

TEST_F(MainFrameTest, WeightsAreReadWhenTheTabIsLeftAndUsedAtTheNextFill) {
    openSamplePool();
    showPage(frame->gui_nbkMain, NotebookPages::weeklyWeightings);
    frame->weekWeightSpins[2]->SetValue(0);
    EXPECT_EQ(frame->weekWeights, (WeekWeights{1, 1, 1}));

    showPage(frame->gui_nbkMain, NotebookPages::selectPlayers);
    EXPECT_EQ(frame->weekWeights, (WeekWeights{1, 1, 0}));
    // Zed Able (row 3) keeps the figures of the last fill until a selector is chosen.
    EXPECT_EQ(rowTexts(frame->gui_grdAllPlayers, 3)[6], "3");
    choose(frame->gui_cboSortBy, 0);
    EXPECT_EQ(rowTexts(frame->gui_grdAllPlayers, 3),
              (Texts{"Zed Able", "AAA", "3.45e+06", "9", "3", "3", "2.5", "2", "5", "0.0257474"}));
}

TEST_F(MainFrameTest, OnlyLeavingTheWeightingsTabReadsTheWeights) {
    openSamplePool();
    frame->weekWeightSpins[0]->SetValue(7);
    for (const auto& [type, oldPage, newPage] : {std::tuple{wxEVT_NOTEBOOK_PAGE_CHANGING, 3, 5},
                                                 std::tuple{wxEVT_NOTEBOOK_PAGE_CHANGED, 5, 3},
                                                 std::tuple{wxEVT_NOTEBOOK_PAGE_CHANGING, 0, 1}}) {
        wxBookCtrlEvent event(type, WindowIds::notebook, newPage, oldPage);
        event.SetEventObject(frame->gui_nbkMain);
        frame->gui_nbkMain->ProcessWindowEvent(event);
        EXPECT_EQ(frame->weekWeights, (WeekWeights{1, 1, 1}));
    }
    wxBookCtrlEvent leaving(wxEVT_NOTEBOOK_PAGE_CHANGING, WindowIds::notebook, 1, 5);
    leaving.SetEventObject(frame->gui_nbkMain);
    frame->gui_nbkMain->ProcessWindowEvent(leaving);
    EXPECT_EQ(frame->weekWeights, (WeekWeights{7, 1, 1}));
}

}  // namespace

}  // namespace rostrix
