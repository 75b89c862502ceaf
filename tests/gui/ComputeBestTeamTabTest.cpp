// The Compute Best Team tab: the candidate check, the search and its two lists.
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>

#include <set>

#include "MainFrameFixture.h"
#include "WxTestApp.h"
#include "gui/WindowIds.h"
#include "ui/TableView.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

// Fixture for the Compute Best Team tab, with helpers that fill the positions, open the tab and
// run the search under hooks that fail on any unexpected dialog.
class ComputeBestTeamTest : public MainFrameTest {
protected:
    // Centres Zed Able and amy Baker; wingers Walt Three, Wes One and Will Two: the positions
    // exactly filled, one team costing 7449999.
    void addOneTeam() {
        // With the first position shown, rows 3 through 4 are the two centres named above.
        selectRows(allPlayersGrid(), {{3, 4}});
        click(addButton());
        choose(positionSelector(), 1);
        // On the second position, rows 1 through 3 are the three wingers.
        selectRows(allPlayersGrid(), {{1, 3}});
        click(addButton());
        // Puts the selector back on the first position.
        choose(positionSelector(), 0);
    }

    void openComputeTab() {
        // A hook with no expected dialogs makes any modal dialog shown while it lives fail the
        // test.
        wxTestingModalHook noDialog(__FILE__, __LINE__, "open the Compute Best Team tab");
        notebook()->SetSelection(NotebookPages::kComputeBestTeam);
        // Processes the page-change events now, so the tab's candidate check has run before the
        // helper returns.
        flushEvents();
    }

    void compute() {
        wxTestingModalHook noDialog(__FILE__, __LINE__, "compute");
        click(computeButton());
    }

    // Worked totals: the points 4 + 6 + 6.66667 + 4 + 0 print as 20.6667, and the costs 999999 +
    // 3450000 + 1500000 + 1000000 + 500000 = 7449999 print as 7.45e+06, both with six significant
    // digits.
    const Texts oneTeamPlayersInWeek3{
        "amy Baker - Cost: 999999 - Pts: 4", "Zed Able - Cost: 3.45e+06 - Pts: 6",
        "Will Two - Cost: 1.5e+06 - Pts: 6.66667", "Wes One - Cost: 1e+06 - Pts: 4",
        "Walt Three - Cost: 500000 - Pts: 0"};
};

TEST_F(ComputeBestTeamTest, OpeningTheTabShortOfPlayersSaysWhatIsMissingAndGoesBack) {
    openSamplePool();
    selectRows(allPlayersGrid(), {{0, 0}});
    click(addButton());
    // The tab change below starts from Select Players, so the final check shows the change was
    // undone.
    notebook()->SetSelection(NotebookPages::kSelectPlayers);

    ShownMessage shown;
    // ExpectMessage records the caption, text and style of the message box into shown, which is
    // checked below.
    wxTEST_DIALOG(notebook()->SetSelection(NotebookPages::kComputeBestTeam), ExpectMessage(shown));
    flushEvents();
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.caption, "Not enough players");
    EXPECT_EQ(shown.message,
              "You have not added chosen enough players to consider in the calculation of the "
              "best teams.\nYou need to add \n  1 more centre\n  3 more wingers\n");
    EXPECT_TRUE(shown.style & wxICON_INFORMATION);
    EXPECT_TRUE(shown.iconDrawn);
    EXPECT_TRUE(shown.style & wxOK);
    EXPECT_EQ(notebook()->GetSelection(), NotebookPages::kSelectPlayers);
}

TEST_F(ComputeBestTeamTest, FilledPositionsOpenTheTabAndTheTeamAtTheCapIsListed) {
    // The cap equals the team's cost exactly, so this passes only if a cost at the cap is allowed;
    // two of two centres and three of three wingers give the single possible team.
    openSamplePool({"7449999"});
    addOneTeam();
    EXPECT_EQ(summaryText(), "centres: 2/2 - wingers: 3/3 - 1 possible teams");
    openComputeTab();
    EXPECT_EQ(notebook()->GetSelection(), NotebookPages::kComputeBestTeam);

    compute();
    EXPECT_EQ(lines(bestTeamsList()), (Texts{"Points: 20.6667 - Cost: 7.45e+06"}));
    EXPECT_EQ(bestTeamsList()->GetSelection(), 0);
    EXPECT_EQ(lines(teamPlayersList()), oneTeamPlayersInWeek3);
}

TEST_F(ComputeBestTeamTest, TeamPlayersKeepTheWeekAndWeightsOfTheirSearch) {
    openSamplePool({"7449999"});
    addOneTeam();
    openComputeTab();
    compute();

    // Another week and other weights: the lines still add up to the team's totals.
    choose(weekSelector(), 1);
    notebook()->SetSelection(NotebookPages::kWeeklyWeightings);
    weekSpin(0)->SetValue(5);
    openComputeTab();
    // The week selector and first weight were changed after the search; the team lines must still
    // show the earlier search's week 3 values.
    ASSERT_EQ(frame->getWeekWeights(), (WeekWeights{5, 1, 1}));
    selectTeam(0);
    EXPECT_EQ(lines(teamPlayersList()), oneTeamPlayersInWeek3);
    EXPECT_EQ(lines(bestTeamsList()), (Texts{"Points: 20.6667 - Cost: 7.45e+06"}));
}

TEST_F(ComputeBestTeamTest, AddThenAutoAddGivesTeamsOfDistinctPlayers) {
    openSamplePool();
    addOneTeam();
    click(autoAddButton());
    // Five centres and six wingers give C(5,2) × C(6,3) = 10 × 20 = 200 teams.
    EXPECT_EQ(summaryText(), "centres: 5/2 - wingers: 6/3 - 200 possible teams");
    openComputeTab();
    compute();
    ASSERT_EQ(frame->getBestTeamSearch().bestTeams.size(), 25u);
    // Auto add must not put an already added player into the list a second time.
    for (const TeamCombination& team : frame->getBestTeamSearch().bestTeams) {
        std::set<std::string> names;
        for (const Player& player : team.players) {
            EXPECT_TRUE(names.insert(player.name).second) << player.name << " twice";
        }
    }
}

TEST_F(ComputeBestTeamTest, NoTeamUnderTheCapGivesTwoLinesAndKeepsThePlayers) {
    // Weekly caps: week 2 is one below the team's cost, week 3 exactly at it.
    openPool(samplePositions(), 3, "weekly", {"9000000", "7449998", "7449999"});
    addOneTeam();
    openComputeTab();
    compute();
    ASSERT_EQ(lines(teamPlayersList()), oneTeamPlayersInWeek3);

    choose(weekSelector(), 1);
    compute();
    EXPECT_EQ(lines(bestTeamsList()), (Texts{"No teams satisfied the salary cap constraint.",
                                             "Pick some cheaper players."}));
    // Neither message line is selected, and selecting one leaves the previous team's players
    // shown.
    EXPECT_EQ(bestTeamsList()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(lines(teamPlayersList()), oneTeamPlayersInWeek3);
    selectTeam(1);
    EXPECT_EQ(lines(teamPlayersList()), oneTeamPlayersInWeek3);
}

TEST_F(ComputeBestTeamTest, WithoutACapTypeTheBestTwentyFiveComeHighestFirst) {
    // The cap file is not read for such a pool: its tiny cap would refuse every team.
    openPool(samplePositions(), 3, "none", {"1"});
    EXPECT_EQ(pool->salaryCapType, SalaryCapType::None);
    EXPECT_TRUE(pool->salaryCaps.empty());
    click(autoAddButton());
    EXPECT_EQ(summaryText(), "centres: 5/2 - wingers: 6/3 - 200 possible teams");
    openComputeTab();
    compute();

    const Texts teamLines = lines(bestTeamsList());
    ASSERT_EQ(teamLines.size(), 25u);
    EXPECT_EQ(teamLines.front(), "Points: 42.6667 - Cost: 1.02e+07");
    // Starting far above any score lets the first line pass; substr(8) skips "Points: ".
    double previous = 1e300;
    for (const std::string& line : teamLines) {
        ASSERT_EQ(line.rfind("Points: ", 0), 0u) << line;
        const double points = std::stod(line.substr(8));
        EXPECT_LE(points, previous) << line;
        previous = points;
    }
    EXPECT_EQ(lines(teamPlayersList()),
              (Texts{"Zed Able - Cost: 3.45e+06 - Pts: 6", "Dan Drew - Cost: 2e+06 - Pts: 10",
                     "Wyatt Four - Cost: 750000 - Pts: 12", "Wren Six - Cost: 2.5e+06 - Pts: 8",
                     "Will Two - Cost: 1.5e+06 - Pts: 6.66667"}));
}

TEST_F(ComputeBestTeamTest, ConstantCapCarriesItsLastLineToLaterWeeks) {
    // The selected week 3 has no line of its own, so it uses the cap on the last line, 7449999.
    openSamplePool({"1000", "7449999"});
    addOneTeam();
    openComputeTab();
    compute();
    EXPECT_EQ(lines(bestTeamsList()), (Texts{"Points: 20.6667 - Cost: 7.45e+06"}));
}

TEST_F(ComputeBestTeamTest, WeekWithoutAWeeklyCapIsRefusedWithoutSearching) {
    openPool(samplePositions(), 3, "weekly", {"9000000", "9000000"});
    addOneTeam();
    openComputeTab();
    ShownMessage shown;
    wxTEST_DIALOG(click(computeButton()), ExpectMessage(shown));
    EXPECT_EQ(shown.caption, "Invalid Input");
    EXPECT_NE(shown.message.find("week 3"), std::string::npos) << shown.message;
    EXPECT_NE(shown.message.find("salarycap.txt"), std::string::npos) << shown.message;
    EXPECT_TRUE(shown.style & wxICON_INFORMATION);
    // Refused before searching: the list holds one empty line and no teams are stored.
    EXPECT_EQ(lines(bestTeamsList()), (Texts{""}));
    EXPECT_TRUE(frame->getBestTeamSearch().bestTeams.empty());

    choose(weekSelector(), 1);
    compute();
    // Week 2 has its cap, so the same team is found with that week's points.
    EXPECT_EQ(lines(bestTeamsList()), (Texts{"Points: 22.5 - Cost: 7.45e+06"}));
}

TEST_F(ComputeBestTeamTest, SelectingBeforeAnySearchDoesNothing) {
    openSamplePool();
    selectTeam(0);
    // With no search done, selecting leaves the player list as its single empty line.
    EXPECT_EQ(lines(teamPlayersList()), (Texts{""}));
}

}  // namespace

}  // namespace rostrix
