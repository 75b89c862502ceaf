// The work kept in the pool's session file: saved on Save, Exit and the close box, restored when
// the pool is opened again.
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>

#include <fstream>
#include <sstream>

#include "MainFrameFixture.h"
#include "WxTestApp.h"
#include "gui/WindowIds.h"
#include "ui/TableView.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;

class SessionTest : public MainFrameTest {
protected:
    void chooseMenuItem(int id) {
        wxCommandEvent chosen(wxEVT_MENU, id);
        chosen.SetEventObject(frame);
        frame->ProcessWindowEvent(chosen);
        wxYield();
    }

    // Ends the window with File > Exit and opens the pool again in a new one, as a new run of
    // the program would; the store reports on `console`.
    void exitAndReopen() {
        chooseMenuItem(WindowIds::kMenuExit);
        flushEvents();
        ASSERT_EQ(wxTopLevelWindows.Find(frame), nullptr);
        frame = nullptr;
        reopen();
    }

    void reopen() {
        console.str("");
        pool = std::make_unique<PlayerManager>(console);
        pool->loadPoolSeasonInfo(0);
        wxTestingModalHook noDialog(__FILE__, __LINE__, "reopen");
        frame = new MainFrame(*pool, nullptr, wxID_ANY, wxEmptyString);
        frame->Show();
        flushEvents();
    }

    std::vector<Names> candidateNames() const {
        std::vector<Names> names;
        for (const auto& list : frame->getBestTeamSearch().candidates) {
            Names& out = names.emplace_back();
            for (const Player& player : list) {
                out.push_back(player.name);
            }
        }
        return names;
    }

    void setWeight(int week, int weight) {
        weekSpin(week)->SetValue(weight);
        // Leaving the page puts the weights to use.
        notebook()->SetSelection(NotebookPages::kWeeklyWeightings);
        notebook()->SetSelection(NotebookPages::kSelectPlayers);
        wxYield();
    }

    // The last line the store's console got.
    std::string lastConsoleLine() const {
        std::string all = console.str();
        if (!all.empty() && all.back() == '\n') {
            all.pop_back();
        }
        return all.substr(all.find_last_of('\n') + 1);
    }

    static void writeSession(const std::string& content) {
        std::ofstream("./data/testpool/session.txt", std::ios::binary) << content;
    }

    std::ostringstream console;
};

TEST_F(SessionTest, WorkComesBackAfterExitAndANewStart) {
    openSamplePool();
    click(autoAddButton());
    choose(positionSelector(), 1);
    selectRows(addedPlayersGrid(), {{0, 0}});
    click(removeButton());
    choose(sortSelector(), 3);
    choose(weekSelector(), 1);
    setWeight(0, 3);
    setWeight(2, 0);
    const std::vector<Names> candidates = candidateNames();
    ASSERT_EQ(candidates.size(), 2u);
    ASSERT_FALSE(candidates[0].empty());
    ASSERT_FALSE(candidates[1].empty());

    exitAndReopen();
    EXPECT_EQ(candidateNames(), candidates);
    EXPECT_EQ(sortSelector()->GetSelection(), 3);
    EXPECT_EQ(weekSelector()->GetSelection(), 1);
    EXPECT_EQ(weekSpin(0)->GetValue(), 3);
    EXPECT_EQ(weekSpin(1)->GetValue(), 1);
    EXPECT_EQ(weekSpin(2)->GetValue(), 0);
    EXPECT_EQ(frame->getWeekWeights(), (WeekWeights{3, 1, 0}));
    // The summary and the Added Players grid show the kept candidates.
    EXPECT_NE(summaryText().find("centres: " + std::to_string(candidates[0].size()) + "/2"),
              std::string::npos)
        << summaryText();
    EXPECT_EQ(addedPlayersGrid()->rowCount(), static_cast<int>(candidates[0].size()));
    EXPECT_EQ(console.str().find("loadSession"), std::string::npos) << console.str();
}

// Weights changed but not yet put to use are the ones saved; Save writes at once.
TEST_F(SessionTest, SaveWritesTheSpinControlsAsTheyStand) {
    openSamplePool();
    weekSpin(1)->SetValue(7);
    chooseMenuItem(WindowIds::kMenuSave);
    std::ifstream in("./data/testpool/session.txt", std::ios::binary);
    std::ostringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(saved.str(), "Rostrix session 1\r\nweek 3\r\nsort Name\r\nweights 1 7 1\r\n");
}

TEST_F(SessionTest, CloseBoxKeepsTheSessionToo) {
    openSamplePool();
    click(autoAddButton());
    const std::vector<Names> candidates = candidateNames();
    frame->Close();
    flushEvents();
    frame = nullptr;
    reopen();
    EXPECT_EQ(candidateNames(), candidates);
}

TEST_F(SessionTest, CandidateNoLongerOnTheRosterIsDroppedWithOneLine) {
    openSamplePool();
    writeSession(
        "Rostrix session 1\r\nweek 2\r\nsort Name\r\nweights 1 2 1\r\n"
        "candidate 1 Carl Cole\r\ncandidate 1 Gone Away\r\ncandidate 1 amy Baker\r\n");
    frame->Destroy();
    flushEvents();
    reopen();
    // In name order, capitals first, as the Name entry sorts.
    EXPECT_EQ(candidateNames(), (std::vector<Names>{{"Carl Cole", "amy Baker"}, {}}));
    EXPECT_EQ(lastConsoleLine(),
              "loadSession: Gone Away is no longer on the centres roster; dropped");
    EXPECT_EQ(console.str().find("loadSession"), console.str().rfind("loadSession"));
    EXPECT_EQ(weekSelector()->GetSelection(), 1);
    EXPECT_EQ(frame->getWeekWeights(), (WeekWeights{1, 2, 1}));
}

// A damaged or missing file costs one console line, after the load's own, and a fresh start.
TEST_F(SessionTest, DamagedOrMissingFileGivesAFreshStartAndOneLine) {
    openSamplePool();
    for (const char* content : {"not a session\r\ncandidate 1 Carl Cole\r\n",
                                "Rostrix session 1\r\nweek 1\r\nweights 5 x\r\n", ""}) {
        frame->Destroy();
        flushEvents();
        if (*content == '\0') {
            std::remove("./data/testpool/session.txt");
        } else {
            writeSession(content);
        }
        reopen();
        EXPECT_EQ(candidateNames(), (std::vector<Names>{{}, {}})) << content;
        EXPECT_EQ(weekSelector()->GetSelection(), 2) << content;
        EXPECT_EQ(frame->getWeekWeights(), (WeekWeights{1, 1, 1})) << content;
        EXPECT_EQ(lastConsoleLine().rfind("loadSession: session.txt not used (", 0), 0u)
            << console.str();
        EXPECT_EQ(console.str().find("loadSession"), console.str().rfind("loadSession"));
    }
}

}  // namespace

}  // namespace rostrix
