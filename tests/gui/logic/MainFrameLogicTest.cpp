// The decisions of the main window as a whole: its title and the session kept between runs.
#include "gui/MainFrameLogic.h"

#include <gtest/gtest.h>

#include <sstream>

#include "SamplePlayers.h"

namespace rostrix {

namespace {

TEST(WindowTitleTest, NamesThePoolAfterTheProgram) {
    // An empty pool name leaves the program name and version with no separator.
    EXPECT_EQ(windowTitle("Demo_Pool"), "Rostrix v0.1.0 - Demo_Pool");
    EXPECT_EQ(windowTitle(""), "Rostrix v0.1.0");
    // The pool name is the last path component, and a bare name is kept as it is.
    EXPECT_EQ(poolNameOfDirectory("./data/Demo_Pool"), "Demo_Pool");
    EXPECT_EQ(poolNameOfDirectory("Bare"), "Bare");
}

// A pool of three weeks with centres Ann, Bob, Cy and goalies Gus, Hal.
class SessionRestoreTest : public ::testing::Test {
protected:
    // Every player has 3 weeks of figures, so week indexes 0 to 2 are valid in this pool.
    SessionRestoreTest() {
        pool.positionCount = 2;
        pool.pluralNames = {"Centres", "Goalies"};
        pool.positionPlayers.resize(2);
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            pool.positionPlayers[0].push_back(player(name));
        }
        for (const char* name : {"Gus", "Hal"}) {
            pool.positionPlayers[1].push_back(player(name));
        }
    }

    // All players share cost, team and cumulative figures, so only their names tell them apart.
    Player player(const std::string& name) {
        return samplePlayer(name, &team, {1, 1, 1}, {1, 2, 3}, {1, 2, 3});
    }

    // Turns each list of players into the list of their names, keeping both the outer and the
    // inner order.
    static std::vector<std::vector<std::string>> namesOf(
        const std::vector<std::vector<Player>>& lists) {
        std::vector<std::vector<std::string>> names;
        for (const auto& list : lists) {
            auto& out = names.emplace_back();
            for (const Player& p : list) {
                out.push_back(p.name);
            }
        }
        return names;
    }

    Team team{"AAA"};
    // The store's own lines (no catalogue here) apart from what restoring says.
    std::ostringstream storeLog;
    std::ostringstream console;
    // The pool writes its own lines to storeLog, so console holds only what restoreSession prints.
    PlayerManager pool{storeLog};
};

TEST_F(SessionRestoreTest, CapturedSessionRestoresAsItWas) {
    BestTeamSearch search({2, 1});
    search.addCandidate(0, pool.positionPlayers[0][2]);
    search.addCandidate(0, pool.positionPlayers[0][0]);
    search.addCandidate(1, pool.positionPlayers[1][1]);
    // Captured candidates are names per position in the order they were added, Cy before Ann, not
    // in roster order.
    const SavedSession saved = captureSession(search, 1, "*Rating*", {2, 0, 5});
    EXPECT_EQ(saved.candidates, (std::vector<std::vector<std::string>>{{"Cy", "Ann"}, {"Hal"}}));

    const RestoredSession restored = restoreSession(pool, saved, console);
    EXPECT_EQ(restored.week, 1);
    // The label "*Rating*" restores as entry 9, its index among the sort entry labels.
    EXPECT_EQ(restored.sortEntry, 9);
    EXPECT_EQ(restored.weights, (WeekWeights{2, 0, 5}));
    EXPECT_EQ(namesOf(restored.candidates),
              (std::vector<std::vector<std::string>>{{"Cy", "Ann"}, {"Hal"}}));
    // A session that fits the pool restores without printing anything.
    EXPECT_EQ(console.str(), "");
}

TEST_F(SessionRestoreTest, NamesNoLongerOnARosterAreDroppedWithOneLineEach) {
    SavedSession saved;
    // An unknown name is dropped with one line that names its position's roster. A list past the
    // pool's two positions has no roster to name. The second Bob is dropped without a line.
    saved.candidates = {{"Bob", "Gone", "Bob", "Ann"}, {"Hal"}, {"Lost"}};
    const RestoredSession restored = restoreSession(pool, saved, console);
    EXPECT_EQ(namesOf(restored.candidates),
              (std::vector<std::vector<std::string>>{{"Bob", "Ann"}, {"Hal"}}));
    EXPECT_EQ(console.str(),
              "loadSession: Gone is no longer on the Centres roster; dropped\n"
              "loadSession: Lost is no longer on a roster; dropped\n");
}

// What the session says is fitted to the pool as it is now; the rest falls back to a fresh start.
TEST_F(SessionRestoreTest, SettingsThePoolCannotTakeFallBack) {
    struct Case {
        int week;
        std::string sort;
        std::vector<int> weights;
        int expectedWeek;
        int expectedSort;
        WeekWeights expectedWeights;
    };
    // Week -1 and week 7 fall back to 2, the last of three weeks. An unknown or empty sort label
    // falls back to entry 0, and "Cost" gives 2. Weights are fitted to 3 weeks: missing ones
    // become 1, extra ones are cut, and each is held within 0 to 100, so -3 becomes 0 and 250
    // becomes 100.
    const std::vector<Case> cases = {
        {-1, "", {}, 2, 0, {1, 1, 1}},
        {7, "Bogus", {3}, 2, 0, {3, 1, 1}},
        {0, "Cost", {4, 4, 4, 4, 4}, 0, 2, {4, 4, 4}},
        {2, "Name", {-3, 250, 7}, 2, 0, {0, 100, 7}},
    };
    for (const Case& c : cases) {
        SavedSession saved;
        saved.week = c.week;
        saved.sortEntry = c.sort;
        saved.weights = c.weights;
        const RestoredSession restored = restoreSession(pool, saved, console);
        EXPECT_EQ(restored.week, c.expectedWeek) << c.week;
        EXPECT_EQ(restored.sortEntry, c.expectedSort) << c.sort;
        EXPECT_EQ(restored.weights, c.expectedWeights);
        // Candidates come back with one list per pool position even when the session saved none.
        EXPECT_EQ(restored.candidates.size(), 2u);
    }
    EXPECT_EQ(console.str(), "");
}

}  // namespace

}  // namespace rostrix
