// A search far beyond what the plain odometer could finish, run from the Compute Best Teams
// button on the demo pool with every player a candidate.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <set>

#include "ConsoleCapture.h"
#include "MainFrameFixture.h"
#include "WxTestApp.h"
#include "gui/WindowIds.h"
#include "ui/TableView.h"

namespace rostrix {

namespace {

template <class Control>
Control* control(wxWindow* frame, int id) {
    auto* found = dynamic_cast<Control*>(frame->FindWindow(id));
    EXPECT_NE(found, nullptr) << "no control " << id;
    return found;
}

class SearchProgressTest : public MainFrameTest {
protected:
    // The demo pool in the fixture's temporary working folder, opened on its last week.
    void openDemoPool() {
        copyDemoPool();
        openCopiedPool();
    }

    static void copyDemoPool() {
        std::filesystem::copy(ROSTRIX_DEMO_DATA, "data", std::filesystem::copy_options::recursive);
    }

    void openCopiedPool() {
        pool = std::make_unique<PlayerManager>(std::cout);
        ConsoleCapture loading;
        pool->loadPoolSeasonInfo(0);
        wxTestingModalHook noDialog(__FILE__, __LINE__, "open the demo pool");
        frame = new MainFrame(*pool, nullptr, wxID_ANY, wxEmptyString);
        frame->Show();
        flushEvents();
    }

    void addEveryPlayer() {
        auto* positions = control<wxChoice>(frame, WindowIds::kPosition);
        auto* allPlayers = control<TableView>(frame, WindowIds::kAllPlayers);
        auto* add = control<wxButton>(frame, WindowIds::kAdd);
        for (unsigned p = 0; p < positions->GetCount(); ++p) {
            choose(positions, static_cast<int>(p));
            selectRows(allPlayers, {{0, allPlayers->rowCount() - 1}});
            click(add);
        }
        flushEvents();
    }
};

TEST_F(SearchProgressTest, EveryDemoPlayerACandidateComputesFromTheButton) {
    openDemoPool();
    addEveryPlayer();
    // 40 centres pick 2, 56 wingers pick 4, 44 defencemen pick 3, 30 goalies pick 1.
    EXPECT_NE(summaryText().find("1.13827e+14 possible teams"), std::string::npos) << summaryText();

    ConsoleCapture console;
    {
        wxTestingModalHook noDialog(__FILE__, __LINE__, "compute");
        click(control<wxButton>(frame, WindowIds::kComputeBestTeams));
        flushEvents();
    }
    const std::vector<std::string> teams = lines(control<wxListBox>(frame, WindowIds::kBestTeams));
    ASSERT_EQ(teams.size(), 25u);
    for (const std::string& team : teams) {
        EXPECT_TRUE(std::regex_match(team, std::regex("Points: [0-9.]+ - Cost: [0-9.e+]+")))
            << team;
    }
    EXPECT_EQ(control<wxListBox>(frame, WindowIds::kBestTeams)->GetSelection(), 0);
    EXPECT_EQ(control<wxListBox>(frame, WindowIds::kTeamPlayers)->GetCount(), 10u);

    // Header, a line every 5 x 10^9 teams (22765 of them, not 2.3 x 10^8), the summary.
    const std::string text = console.text();
    const std::string header =
        "113826696984000 team combinations will be tested.  Please wait... \n";
    ASSERT_EQ(text.substr(0, header.size()), header);
    EXPECT_EQ(text.substr(header.size(), 18), "5.00e+09/1.14e+14\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 22765 + 1);
    const std::size_t summary = text.rfind("Tried ");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_EQ(text.substr(summary - 18, 18), "1.14e+14/1.14e+14\n");
    EXPECT_TRUE(std::regex_match(
        text.substr(summary),
        std::regex("Tried 1\\.14e\\+14 teams \\([0-9]\\.[0-9]{2}e\\+[0-9]{2} valid\\) in [0-9]+s "
                   "\\(.* teams/s\\)\n")))
        << text.substr(summary);
}

// A search that runs for more than a second shows the progress dialog. The best teams are
// listed while the valid teams are still counted; Cancel then stops the count, keeps those
// teams and the console says the count was not finished.
TEST_F(SearchProgressTest, CancelWhileCountingKeepsTheTeamsJustFound) {
    // Every cost moved off the steps of 25,000 by a few dollars, as whole-dollar salaries are:
    // counting the valid teams among 10^14 then takes seconds, not milliseconds.
    copyDemoPool();
    {
        std::ifstream in("data/Demo_Pool/pl-info14.txt", std::ios::binary);
        std::string line;
        std::string info;
        for (int i = 0; std::getline(in, line); ++i) {
            // Name, team and cost lines, each ending in CR LF.
            if (i % 3 == 2) {
                line = std::to_string(std::stol(line) + i % 997) + "\r";
            }
            info += line + "\n";
        }
        ASSERT_GT(info.size(), 1000u);
        std::ofstream("data/Demo_Pool/pl-info14.txt", std::ios::binary) << info;
    }
    openCopiedPool();
    click(control<wxButton>(frame, WindowIds::kAutoAdd));
    {
        ConsoleCapture quiet;
        click(control<wxButton>(frame, WindowIds::kComputeBestTeams));
        flushEvents();
    }
    auto* bestTeams = control<wxListBox>(frame, WindowIds::kBestTeams);
    const std::vector<std::string> previous = lines(bestTeams);
    ASSERT_EQ(previous.size(), 25u);
    addEveryPlayer();

    bool dialogSeen = false;
    std::vector<std::string> listedWhileCounting;
    std::string message;
    wxTimer pressCancel;
    pressCancel.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxGenericProgressDialog*>(window);
            if (dialog == nullptr) {
                continue;
            }
            dialogSeen = true;
            EXPECT_EQ(text(dialog->GetTitle()), "Computing Best Teams");
            message = text(dialog->GetMessage());
            if (message.rfind("The best teams are listed", 0) != 0) {
                break;  // the teams are not final yet
            }
            listedWhileCounting = lines(bestTeams);
            wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
            dialog->ProcessWindowEvent(cancel);
            return;
        }
        pressCancel.StartOnce(200);
    });
    pressCancel.StartOnce(1500);
    ConsoleCapture console;
    click(control<wxButton>(frame, WindowIds::kComputeBestTeams));
    flushEvents();
    pressCancel.Stop();

    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(message.substr(0, message.find('\n', message.find('\n') + 1)),
              "The best teams are listed; counting the valid teams.\n"
              "Cancel keeps these teams, without the count.");
    ASSERT_EQ(listedWhileCounting.size(), 25u);
    EXPECT_NE(listedWhileCounting, previous);
    EXPECT_EQ(lines(bestTeams), listedWhileCounting);
    EXPECT_EQ(control<wxListBox>(frame, WindowIds::kTeamPlayers)->GetCount(), 10u);
    EXPECT_NE(unwrapped(control<wxStaticText>(frame, WindowIds::kTimeRemaining))
                  .find("Its count of the valid teams was cancelled."),
              std::string::npos);
    // Progress lines written before the cancel may stand between the header and the note; no
    // summary follows.
    EXPECT_TRUE(std::regex_match(
        console.text(),
        std::regex("[0-9]+ team combinations will be tested\\.  Please wait\\.\\.\\. \n"
                   "([0-9.e+]+/[0-9.e+]+\n)*"
                   "Search cancelled while counting the valid teams; the best teams found are "
                   "kept, the count was not finished\\.\n")))
        << console.text();
}

// Every forward of the demo pool listed both as a centre and as a winger: the best forwards
// are worth both places, yet a person is in a team once.
TEST_F(SearchProgressTest, PlayersListedAtTwoPositionsAreNeverTwiceInATeam) {
    copyDemoPool();
    const auto rosterNames = [](const std::string& path) {
        std::vector<std::string> found;
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (!line.empty()) {
                found.push_back(line);
            }
        }
        return found;
    };
    const std::string centresFile = "data/Demo_Pool/pl-pos-centres.txt";
    const std::string wingersFile = "data/Demo_Pool/pl-pos-wingers.txt";
    const std::vector<std::string> centres = rosterNames(centresFile);
    const std::vector<std::string> wingers = rosterNames(wingersFile);
    ASSERT_EQ(centres.size(), 40u);
    ASSERT_EQ(wingers.size(), 56u);
    const auto append = [](const std::string& path, const std::vector<std::string>& added) {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        for (const std::string& name : added) {
            out << name << "\r\n";
        }
    };
    append(centresFile, wingers);
    append(wingersFile, centres);
    openCopiedPool();
    addEveryPlayer();
    {
        ConsoleCapture quiet;
        wxTestingModalHook noDialog(__FILE__, __LINE__, "compute");
        click(control<wxButton>(frame, WindowIds::kComputeBestTeams));
        flushEvents();
    }
    auto* bestTeams = control<wxListBox>(frame, WindowIds::kBestTeams);
    auto* teamPlayers = control<wxListBox>(frame, WindowIds::kTeamPlayers);
    ASSERT_EQ(bestTeams->GetCount(), 25u);
    // Forwards placed away from the position they were first listed at.
    int crossed = 0;
    const auto listed = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    std::set<std::set<std::string>> lineups;
    for (int team = 0; team < 25; ++team) {
        selectTeam(team);
        const std::vector<std::string> players = lines(teamPlayers);
        ASSERT_EQ(players.size(), 10u) << team;
        std::set<std::string> names;
        for (std::size_t i = 0; i < players.size(); ++i) {
            const std::string name = players[i].substr(0, players[i].find(" - Cost: "));
            EXPECT_TRUE(names.insert(name).second)
                << "team " << team + 1 << " holds " << name << " twice";
            // Lines 1 and 2 are the centres, 3 to 6 the wingers.
            if ((i < 2 && listed(wingers, name)) || (i >= 2 && i < 6 && listed(centres, name))) {
                ++crossed;
            }
        }
        EXPECT_TRUE(lineups.insert(names).second) << "team " << team + 1 << " repeats a lineup";
    }
    // The rule matters here: without it the best forwards would fill both positions.
    EXPECT_GT(crossed, 0);
}

}  // namespace

}  // namespace rostrix
