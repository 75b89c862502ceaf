// The Compute Best Team tab: the candidate check, the search and its two lists.
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/notebook.h>

#include "MainFrameFixture.h"
#include "WindowIds.h"
#include "WxTestApp.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

class ComputeBestTeamTest : public MainFrameTest {
protected:
    // Centres Zed Able and amy Baker; wingers Walt Three, Wes One and Will Two: the positions
    // exactly filled, one team costing 7449999.
    void addOneTeam() {
        selectRows(frame->gui_grdAllPlayers, {{3, 4}});
        click(frame->gui_btnAdd);
        choose(frame->gui_cboPosition, 1);
        selectRows(frame->gui_grdAllPlayers, {{1, 3}});
        click(frame->gui_btnAdd);
        choose(frame->gui_cboPosition, 0);
    }

    void openComputeTab() {
        wxTestingModalHook noDialog(__FILE__, __LINE__, "open the Compute Best Team tab");
        frame->gui_nbkMain->SetSelection(NotebookPages::computeBestTeam);
        flushEvents();
    }

    void compute() {
        wxTestingModalHook noDialog(__FILE__, __LINE__, "compute");
        click(frame->gui_btnComputeBestTeams);
    }

    const Texts oneTeamPlayersInWeek3{
        "amy Baker - Cost: 999999 - Pts: 4", "Zed Able - Cost: 3.45e+06 - Pts: 6",
        "Will Two - Cost: 1.5e+06 - Pts: 6.66667", "Wes One - Cost: 1e+06 - Pts: 4",
        "Walt Three - Cost: 500000 - Pts: 0"};
};

TEST_F(ComputeBestTeamTest, OpeningTheTabShortOfPlayersSaysWhatIsMissingAndGoesBack) {
    openSamplePool();
    selectRows(frame->gui_grdAllPlayers, {{0, 0}});
    click(frame->gui_btnAdd);
    frame->gui_nbkMain->SetSelection(NotebookPages::selectPlayers);

    ShownMessage shown;
    wxTEST_DIALOG(frame->gui_nbkMain->SetSelection(NotebookPages::computeBestTeam),
                  ExpectMessage(shown));
    flushEvents();
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.caption, "Not enough players");
    EXPECT_EQ(shown.message,
              "You have not added chosen enough players to consider in the calculation of the "
              "best teams.\nYou need to add \n  1 more centre\n  3 more wingers\n");
    EXPECT_TRUE(shown.style & wxICON_INFORMATION);
    EXPECT_TRUE(shown.iconDrawn);
    EXPECT_TRUE(shown.style & wxOK);
    EXPECT_EQ(frame->gui_nbkMain->GetSelection(), NotebookPages::selectPlayers);
}

TEST_F(ComputeBestTeamTest, FilledPositionsOpenTheTabAndTheTeamAtTheCapIsListed) {
    openSamplePool({"7449999"});
    addOneTeam();
    EXPECT_EQ(summaryText(), "centres: 2/2 - wingers: 3/3 - 1 possible teams");
    openComputeTab();
    EXPECT_EQ(frame->gui_nbkMain->GetSelection(), NotebookPages::computeBestTeam);

    compute();
    EXPECT_EQ(lines(frame->gui_lstBestTeams), (Texts{"Points: 20.6667 - Cost: 7.45e+06"}));
    EXPECT_EQ(frame->gui_lstBestTeams->GetSelection(), 0);
    EXPECT_EQ(lines(frame->gui_lstTeamPlayers), oneTeamPlayersInWeek3);
}

TEST_F(ComputeBestTeamTest, TeamPlayersFollowTheWeekSelectedWhenTheTeamIsChosen) {
    openSamplePool({"7449999"});
    addOneTeam();
    openComputeTab();
    compute();

    choose(frame->gui_cboWeek, 1);
    EXPECT_EQ(lines(frame->gui_lstTeamPlayers), oneTeamPlayersInWeek3);
    selectTeam(0);
    EXPECT_EQ(lines(frame->gui_lstTeamPlayers),
              (Texts{"amy Baker - Cost: 999999 - Pts: 3", "Zed Able - Cost: 3.45e+06 - Pts: 10",
                     "Will Two - Cost: 1.5e+06 - Pts: 1.5", "Wes One - Cost: 1e+06 - Pts: 8",
                     "Walt Three - Cost: 500000 - Pts: 0"}));
    // The team line keeps the totals of its search.
    EXPECT_EQ(lines(frame->gui_lstBestTeams), (Texts{"Points: 20.6667 - Cost: 7.45e+06"}));
}

TEST_F(ComputeBestTeamTest, NoTeamUnderTheCapGivesTwoLinesAndKeepsThePlayers) {
    // Weekly caps: week 2 is one below the team's cost, week 3 exactly at it.
    openPool(samplePositions(), 3, "weekly", {"9000000", "7449998", "7449999"});
    addOneTeam();
    openComputeTab();
    compute();
    ASSERT_EQ(lines(frame->gui_lstTeamPlayers), oneTeamPlayersInWeek3);

    choose(frame->gui_cboWeek, 1);
    compute();
    EXPECT_EQ(
        lines(frame->gui_lstBestTeams),
        (Texts{"No teams satisfied the salary cap constraint.", "Pick some cheaper players."}));
    EXPECT_EQ(frame->gui_lstBestTeams->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(lines(frame->gui_lstTeamPlayers), oneTeamPlayersInWeek3);
    selectTeam(1);
    EXPECT_EQ(lines(frame->gui_lstTeamPlayers), oneTeamPlayersInWeek3);
}

TEST_F(ComputeBestTeamTest, WithoutACapTypeTheBestTwentyFiveComeHighestFirst) {
    // The cap file is not read for such a pool: its tiny cap would refuse every team.
    openPool(samplePositions(), 3, "none", {"1"});
    EXPECT_EQ(pool->salaryCapType, SalaryCapType::None);
    EXPECT_TRUE(pool->salaryCaps.empty());
    click(frame->gui_btnAutoAdd);
    EXPECT_EQ(summaryText(), "centres: 5/2 - wingers: 6/3 - 200 possible teams");
    openComputeTab();
    compute();

    const Texts teamLines = lines(frame->gui_lstBestTeams);
    ASSERT_EQ(teamLines.size(), 25u);
    EXPECT_EQ(teamLines.front(), "Points: 42.6667 - Cost: 1.02e+07");
    double previous = 1e300;
    for (const std::string& line : teamLines) {
        ASSERT_EQ(line.rfind("Points: ", 0), 0u) << line;
        const double points = std::stod(line.substr(8));
        EXPECT_LE(points, previous) << line;
        previous = points;
    }
    EXPECT_EQ(lines(frame->gui_lstTeamPlayers),
              (Texts{"Zed Able - Cost: 3.45e+06 - Pts: 6", "Dan Drew - Cost: 2e+06 - Pts: 10",
                     "Wyatt Four - Cost: 750000 - Pts: 12", "Wren Six - Cost: 2.5e+06 - Pts: 8",
                     "Will Two - Cost: 1.5e+06 - Pts: 6.66667"}));
}

TEST_F(ComputeBestTeamTest, ConstantCapCarriesItsLastLineToLaterWeeks) {
    openSamplePool({"1000", "7449999"});
    addOneTeam();
    openComputeTab();
    compute();
    EXPECT_EQ(lines(frame->gui_lstBestTeams), (Texts{"Points: 20.6667 - Cost: 7.45e+06"}));
}

TEST_F(ComputeBestTeamTest, WeekWithoutAWeeklyCapIsRefusedWithoutSearching) {
    openPool(samplePositions(), 3, "weekly", {"9000000", "9000000"});
    addOneTeam();
    openComputeTab();
    ShownMessage shown;
    wxTEST_DIALOG(click(frame->gui_btnComputeBestTeams), ExpectMessage(shown));
    EXPECT_EQ(shown.caption, "Invalid Input");
    EXPECT_NE(shown.message.find("week 3"), std::string::npos) << shown.message;
    EXPECT_NE(shown.message.find("salarycap.txt"), std::string::npos) << shown.message;
    EXPECT_TRUE(shown.style & wxICON_INFORMATION);
    EXPECT_EQ(lines(frame->gui_lstBestTeams), (Texts{""}));
    EXPECT_TRUE(frame->bestTeamSearch.bestTeams.empty());

    choose(frame->gui_cboWeek, 1);
    compute();
    EXPECT_EQ(lines(frame->gui_lstBestTeams), (Texts{"Points: 22.5 - Cost: 7.45e+06"}));
}

TEST_F(ComputeBestTeamTest, SelectingBeforeAnySearchDoesNothing) {
    openSamplePool();
    selectTeam(0);
    EXPECT_EQ(lines(frame->gui_lstTeamPlayers), (Texts{""}));
}

}  // namespace

}  // namespace rostrix
