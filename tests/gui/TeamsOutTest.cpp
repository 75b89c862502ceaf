// The teams taken out of the Compute Best Team tab (Copy, Export), the cap and room beside them,
// the note on teams from an earlier search, and the time label.
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "MainFrameFixture.h"
#include "WxTestApp.h"
#include "gui/ComputeBestTeamPage.h"
#include "gui/WindowIds.h"
#include "ui/TableView.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

Texts splitLines(const std::string& text) {
    Texts result;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        result.push_back(line);
    }
    return result;
}

class TeamsOutTest : public MainFrameTest {
protected:
    // All five centres and all six wingers: many teams under a roomy cap.
    void addEveryone() {
        for (int position : {0, 1}) {
            choose(positionSelector(), position);
            selectRows(allPlayersGrid(), {{0, allPlayersGrid()->rowCount() - 1}});
            click(addButton());
        }
        choose(positionSelector(), 0);
    }

    void openComputeTab() {
        wxTestingModalHook noDialog(__FILE__, __LINE__, "open the Compute Best Team tab");
        notebook()->SetSelection(NotebookPages::kComputeBestTeam);
        flushEvents();
    }

    void compute() {
        openComputeTab();
        wxTestingModalHook noDialog(__FILE__, __LINE__, "compute");
        click(computeButton());
    }

    ComputeBestTeamPage* computePage() const {
        return dynamic_cast<ComputeBestTeamPage*>(page(NotebookPages::kComputeBestTeam));
    }

    wxStaticText* staleNotice() const { return byId<wxStaticText>(WindowIds::kStaleTeams); }
};

// A row per player: rank, team points and cost, then the player's position, name, team, cost
// and projected points, as the command line's CSV report has them.
TEST_F(TeamsOutTest, CopyGivesTheSelectedTeamOrAllAsTabSeparatedRows) {
    openSamplePool({"9000000"});
    addEveryone();
    compute();
    const size_t teams = bestTeamsList()->GetCount();
    ASSERT_GT(teams, 2u);

    const Texts all = splitLines(computePage()->teamsText(true));
    ASSERT_EQ(all.size(), 1 + teams * 5);
    EXPECT_EQ(all[0], "Rank\tTeam Points\tTeam Cost\tPosition\tName\tTeam\tCost\tProjected Points");
    EXPECT_EQ(all[1].substr(0, 2), "1\t");
    EXPECT_EQ(all.back().substr(0, std::to_string(teams).size() + 1), std::to_string(teams) + "\t");

    selectTeam(1);
    const Texts one = splitLines(computePage()->teamsText(false));
    ASSERT_EQ(one.size(), 6u);
    EXPECT_EQ(one[0], all[0]);
    // The second team's rows, word for word.
    EXPECT_TRUE(std::equal(one.begin() + 1, one.end(), all.begin() + 6));
    // Its players are those the players list shows.
    const Texts shown = lines(teamPlayersList());
    for (size_t row = 1; row < one.size(); ++row) {
        std::istringstream fields(one[row]);
        std::string rank, points, cost, position, name;
        std::getline(fields, rank, '\t');
        std::getline(fields, points, '\t');
        std::getline(fields, cost, '\t');
        std::getline(fields, position, '\t');
        std::getline(fields, name, '\t');
        EXPECT_EQ(rank, "2");
        EXPECT_EQ(position, row <= 2 ? "centre" : "winger");
        EXPECT_EQ(shown[row - 1].rfind(name + " - Cost: ", 0), 0u) << shown[row - 1];
    }

    ASSERT_TRUE(computePage()->copyTeams(false));
    wxClipboardLocker locker;
    ASSERT_FALSE(!locker);
    wxTextDataObject data;
    ASSERT_TRUE(wxTheClipboard->GetData(data));
    EXPECT_EQ(text(data.GetText()), computePage()->teamsText(false));
}

TEST_F(TeamsOutTest, ExportWritesTheTeamsAsCsvAndTheCapAndRoomAreShown) {
    openSamplePool({"9000000"});
    // Nothing to copy or export before a search.
    EXPECT_FALSE(byId<wxButton>(WindowIds::kCopyTeams)->IsEnabled());
    EXPECT_FALSE(byId<wxButton>(WindowIds::kExportTeams)->IsEnabled());
    addEveryone();
    compute();
    EXPECT_TRUE(byId<wxButton>(WindowIds::kExportTeams)->IsEnabled());

    // The button asks where to write; cancelled, it writes nothing.
    wxTEST_DIALOG(click(byId<wxButton>(WindowIds::kExportTeams)),
                  wxExpectModal<wxFileDialog>(wxString(), wxID_CANCEL));
    EXPECT_FALSE(wxFileExists("teams.csv"));
    // The file chosen gets the teams (GTK's chooser keeps no path unless it was shown, so the
    // write is driven directly).
    const std::string path = wxGetCwd().utf8_string() + "/teams.csv";
    std::string error;
    ASSERT_TRUE(computePage()->exportTeams(path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream written;
    written << in.rdbuf();
    std::string expected = computePage()->teamsText(true);
    std::replace(expected.begin(), expected.end(), '\t', ',');
    EXPECT_EQ(written.str(), expected);

    const std::string first = lines(bestTeamsList()).front();
    // "Points: <p> - Cost: <c>": the room is the cap less the cost.
    const TeamCombination& team = frame->getBestTeamSearch().bestTeams.front();
    EXPECT_EQ(text(byId<wxStaticText>(WindowIds::kSearchedCap)->GetLabel()),
              "Cap of week 3: 9000000\nRoom of team 1: " +
                  std::to_string(static_cast<long long>(9000000 - team.totalCost)))
        << first;
    selectTeam(2);
    const TeamCombination& third = frame->getBestTeamSearch().bestTeams[2];
    EXPECT_EQ(text(byId<wxStaticText>(WindowIds::kSearchedCap)->GetLabel()),
              "Cap of week 3: 9000000\nRoom of team 3: " +
                  std::to_string(static_cast<long long>(9000000 - third.totalCost)));
}

TEST_F(TeamsOutTest, TeamsOfAnEarlierSearchAreMarkedUntilTheNextSearch) {
    openSamplePool({"9000000"});
    addEveryone();
    compute();
    EXPECT_FALSE(staleNotice()->IsShown());
    EXPECT_EQ(
        unwrapped(byId<wxStaticText>(WindowIds::kTimeRemaining)).rfind("The last search took ", 0),
        0u);

    // Another week: marked, naming the searched week; back to it: the teams match again.
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    choose(weekSelector(), 0);
    openComputeTab();
    EXPECT_TRUE(staleNotice()->IsShown());
    EXPECT_NE(unwrapped(staleNotice()).find("search of week 3"), std::string::npos);
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    choose(weekSelector(), 2);
    openComputeTab();
    EXPECT_FALSE(staleNotice()->IsShown());

    // New weights.
    notebook()->SetSelection(NotebookPages::kWeeklyWeightings);
    weekSpin(1)->SetValue(4);
    openComputeTab();
    EXPECT_TRUE(staleNotice()->IsShown());
    compute();
    EXPECT_FALSE(staleNotice()->IsShown());

    // A candidate fewer.
    notebook()->SetSelection(NotebookPages::kSelectPlayers);
    selectRows(addedPlayersGrid(), {{0, 0}});
    click(removeButton());
    openComputeTab();
    EXPECT_TRUE(staleNotice()->IsShown());
    compute();
    EXPECT_FALSE(staleNotice()->IsShown());
}

}  // namespace

}  // namespace rostrix
