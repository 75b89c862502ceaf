// A search far beyond what the plain odometer could finish, run from the Compute Best Teams
// button on the demo pool with every player a candidate.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/progdlg.h>
#include <wx/timer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>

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

// A search that runs for more than a second shows the progress dialog; its Cancel stops the
// search, the teams of the previous search stay listed and the console says so once.
TEST_F(SearchProgressTest, CancelInTheProgressDialogKeepsThePreviousTeams) {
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
    wxTimer pressCancel;
    pressCancel.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<wxGenericProgressDialog*>(window)) {
                dialogSeen = true;
                EXPECT_EQ(text(dialog->GetTitle()), "Computing Best Teams");
                wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
                dialog->ProcessWindowEvent(cancel);
                return;
            }
        }
        pressCancel.StartOnce(200);  // not shown yet
    });
    pressCancel.StartOnce(1500);
    ConsoleCapture console;
    click(control<wxButton>(frame, WindowIds::kComputeBestTeams));
    flushEvents();
    pressCancel.Stop();

    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(lines(bestTeams), previous);
    // The auto-added players are candidates twice now, so the count is not the one above.
    EXPECT_TRUE(std::regex_match(
        console.text(),
        std::regex("[0-9]+ team combinations will be tested\\.  Please wait\\.\\.\\. \n"
                   "Search cancelled; the best teams of the previous search "
                   "are kept\\.\n")))
        << console.text();
}

}  // namespace

}  // namespace rostrix
