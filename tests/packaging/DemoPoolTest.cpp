// The demo pool as a new user meets it: read by the real data store, searched by the real
// search, with the figures that readme.rtf quotes from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/PlayerManager.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

namespace fs = std::filesystem;

namespace {

constexpr int lastWeek = 13;  // week 14 of the files, the one the window opens on

// Works on a fresh copy of the demo pool, so nothing a test does can touch the committed one.
class DemoPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDirectory = fs::current_path();
        workDirectory = fs::temp_directory_path() /
                        ("rostrix-demo-test-" +
                         std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(workDirectory);
        fs::create_directories(workDirectory);
        fs::copy(ROSTRIX_DEMO_DATA, workDirectory / "data", fs::copy_options::recursive);
        fs::current_path(workDirectory);
    }

    void TearDown() override {
        fs::current_path(previousDirectory);
        fs::remove_all(workDirectory);
    }

    // The whole load in the main window's order; returns what it printed.
    // Loads the pool and returns what the load printed.
    std::string loadDemo(PlayerManager& manager) {
        storeConsole.str("");
        manager.loadPoolSeasonInfo(0);
        manager.loadChosenPool();
        return storeConsole.str();
    }

    static const Player& findPlayer(const PlayerManager& manager, const std::string& name) {
        for (const auto& roster : manager.positionPlayers) {
            for (const auto& player : roster) {
                if (player.name == name) {
                    return player;
                }
            }
        }
        ADD_FAILURE() << name << " is in no roster of the demo pool";
        static const Player none;
        return none;
    }

    fs::path previousDirectory;
    fs::path workDirectory;
    std::ostringstream storeConsole;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

TEST_F(DemoPoolTest, LoadsFourPositionsFourteenWeeksAndPrintsTheNormalLines) {
    PlayerManager manager(storeConsole);
    ASSERT_EQ(manager.getPoolNames(), std::vector<std::string>{"Demo_Pool"});
    const std::vector<std::string> console = lines(loadDemo(manager));

    EXPECT_EQ(manager.pluralNames,
              (std::vector<std::string>{"centres", "wingers", "defencemen", "goalies"}));
    EXPECT_EQ(manager.singularNames,
              (std::vector<std::string>{"centre", "winger", "defenceman", "goalie"}));
    EXPECT_EQ(manager.picksPerPosition, (std::vector<unsigned>{2, 4, 3, 1}));
    std::vector<unsigned> rosterSizes;
    for (const auto& roster : manager.positionPlayers) {
        rosterSizes.push_back(static_cast<unsigned>(roster.size()));
    }
    EXPECT_EQ(rosterSizes, (std::vector<unsigned>{40, 56, 44, 30}));
    EXPECT_EQ(manager.getWeekCount(), 14u);
    ASSERT_EQ(manager.salaryCaps.size(), 14u);
    EXPECT_EQ(manager.salaryCaps.front(), 19000000);
    EXPECT_EQ(manager.salaryCaps.back(), 20000000);
    EXPECT_EQ(manager.teams.size(), 12u);

    // One line per player name and the end of each weekly series, nothing else.
    const std::string pool = "./data/Demo_Pool/";
    std::vector<std::string> expected{"loadTeams: Couldn't open " + pool + "games15.txt"};
    for (const auto& roster : manager.positionPlayers) {
        for (const auto& player : roster) {
            expected.push_back(player.name);
        }
    }
    expected.insert(expected.end(), 4,
                    "loadPlayerInfo: Couldn't open file " + pool + "pl-info15.txt");
    expected.insert(
        expected.end(), 4,
        "PlayerManager::loadPlayerStats: Couldn't open file " + pool + "pl-stats15.txt");
    EXPECT_EQ(console, expected);
}

TEST_F(DemoPoolTest, FiguresArePlausibleEveryWeek) {
    PlayerManager manager(storeConsole);
    loadDemo(manager);
    for (const auto& [name, team] : manager.teams) {
        ASSERT_EQ(team.gamesByWeek.size(), 14u) << name;
        for (double games : team.gamesByWeek) {
            EXPECT_TRUE(games >= 2 && games <= 4) << name << " plays " << games;
        }
    }
    for (const auto& roster : manager.positionPlayers) {
        for (const auto& player : roster) {
            ASSERT_EQ(player.weekCount, 14u) << player.name;
            double teamGamesSoFar = 0;
            for (int week = 0; week < 14; ++week) {
                // Season totals never shrink, and never exceed the games of the player's teams.
                teamGamesSoFar += player.gamesThisWeek(week);
                EXPECT_GE(player.pointsByWeek[week], 0) << player.name << " week " << week;
                EXPECT_GE(player.gamesByWeek[week], 0) << player.name << " week " << week;
                EXPECT_LE(player.cumulativeGames[week], teamGamesSoFar)
                    << player.name << " week " << week;
                const double cost = player.costByWeek[week];
                EXPECT_TRUE(cost == 0 || (cost >= 400000 && cost <= 10000000))
                    << player.name << " costs " << cost;
            }
        }
    }
}

// The storylines that readme.rtf walks through.
TEST_F(DemoPoolTest, MissingPlayersTradesAndShortWeeksLoadAsTheGuideSays) {
    PlayerManager manager(storeConsole);
    loadDemo(manager);
    struct Row {
        const char* player;
        int week;
        const char* team;
        double cost;
        double seasonPoints;
        double seasonGames;
        double weekGames;
    };
    const Row rows[] = {
        // Injured and left out of weeks 5 to 7: team, cost and totals carry over.
        {"Silas Vaskwick", 3, "GLM", 3200000, 15, 12, 2},
        {"Silas Vaskwick", 4, "GLM", 3200000, 15, 12, 0},
        {"Silas Vaskwick", 6, "GLM", 3200000, 15, 12, 0},
        {"Silas Vaskwick", 7, "GLM", 3200000, 22, 16, 4},
        // Traded from Fenwyck to Lumrest in week 8.
        {"Oskar Sorvadine", 6, "FNW", 4100000, 18, 20, 2},
        {"Oskar Sorvadine", 7, "LMR", 4100000, 22, 22, 2},
        // Missing from pl-stats10.txt only.
        {"Oskar Morkovic", 9, "HVR", 6350000, 24, 29, 0},
        // Called up in week 4: no team and no cost before.
        {"Arlen Norrikov", 0, "---", 0, 0, 0, 0},
        {"Arlen Norrikov", 2, "---", 0, 0, 0, 0},
        {"Arlen Norrikov", 3, "CRV", 500000, 2, 4, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.player) + " week index " + std::to_string(row.week));
        const Player& player = findPlayer(manager, row.player);
        ASSERT_EQ(player.weekCount, 14u);
        EXPECT_EQ(player.teamByWeek[row.week]->name, row.team);
        EXPECT_EQ(player.costByWeek[row.week], row.cost);
        EXPECT_EQ(player.cumulativePoints[row.week], row.seasonPoints);
        EXPECT_EQ(player.cumulativeGames[row.week], row.seasonGames);
        EXPECT_EQ(player.gamesByWeek[row.week], row.weekGames);
    }
    EXPECT_EQ(manager.teams.at("HVR").gamesInWeek(5), 2);
    EXPECT_EQ(findPlayer(manager, "Arlen Norrikov").gamesThisWeek(0), 0);
}

// Auto Add takes the first 2k + 3 players of each position in the current order.
BestTeamSearch autoAdd(const PlayerManager& manager) {
    BestTeamSearch search(manager.picksPerPosition);
    for (unsigned position = 0; position < manager.positionCount; ++position) {
        const unsigned count = 2 * manager.picksPerPosition[position] + 3;
        for (unsigned index = 0; index < count; ++index) {
            search.addCandidate(position, manager.getPlayer(position, index));
        }
    }
    return search;
}

TEST_F(DemoPoolTest, AutoAddThenComputeOnTheLastWeek) {
    struct Case {
        const char* sortedBy;
        SortKey key;
        size_t teamsKept;
        const char* summaryPart;
    };
    // The window opens sorted by name; the guide suggests the rating; the top scorers together
    // cost more than the cap.
    const Case cases[] = {
        {"name", SortKey::ByName, 25, "(1.68e+06 valid)"},
        {"rating", SortKey::ByWeightedRating, 25, "(1.03e+05 valid)"},
        {"points", SortKey::ByPoints, 0, "(0.00e+00 valid)"},
    };
    PlayerManager manager(storeConsole);
    loadDemo(manager);
    const WeekWeights weights(14, 1);
    const double cap = manager.salaryCaps[lastWeek];
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("sorted by ") + test.sortedBy);
        manager.sortBy(test.key, lastWeek, weights);
        BestTeamSearch search = autoAdd(manager);
        EXPECT_EQ(search.possibleTeams, 2910600);

        std::ostringstream searchConsole;
        search.computeBestTeams(lastWeek, cap, 25, weights, searchConsole);
        const std::string console = searchConsole.str();

        EXPECT_NE(console.find("2910600 team combinations will be tested.  Please wait... \n"),
                  std::string::npos)
            << console;
        EXPECT_NE(console.find(test.summaryPart), std::string::npos) << console;
        ASSERT_EQ(search.bestTeams.size(), test.teamsKept);
        for (size_t i = 0; i < search.bestTeams.size(); ++i) {
            EXPECT_LE(search.bestTeams[i].totalCost, cap);
            EXPECT_EQ(search.bestTeams[i].players.size(), 10u);
            if (i > 0) {
                EXPECT_GE(search.bestTeams[i - 1].totalPoints, search.bestTeams[i].totalPoints);
            }
        }
    }
}

}  // namespace

}  // namespace rostrix
