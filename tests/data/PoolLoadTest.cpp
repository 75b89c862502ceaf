/*
 * Runs whole-pool loads end to end through the store's public calls. The first test creates a pool
 * and its rosters, then writes the weekly caps, games, player-info and stats files a user would
 * add. It loads the pool in a fresh store and checks the console order and the derived figures.
 * The second test loads the same awkward files once for all positions and once position by
 * position, and requires equal players and equal console output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PoolDirTest.h"
#include "TestFiles.h"
#include "data/PlayerManager.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;
using PoolLoadTest = PoolDirTest;

// The whole life of a pool: creation, rosters, the user's weekly files, then a later run's load.
TEST_F(PoolLoadTest, ACreatedPoolLoadsBackInTheMainWindowsOrder) {
    {
        // The creating store lives in its own scope, so the later load starts from disk alone.
        PlayerManager creator(console);
        Names singular = {"centre", "winger"};
        Names plural = {"centres", "wingers"};
        std::string message;
        // Picks per position are 1 and 2, and they are expected back unchanged after the reload.
        ASSERT_TRUE(creator.createPool("Hockey", singular, plural, {1, 2}, 0, message)) << message;
        creator.loadPoolSeasonInfo(0);
        ASSERT_EQ(creator.positionCount, 2u);
        ASSERT_TRUE(creator.savePositionPlayers({{"Ann", "Bo"}, {"Cy", "Dee", "Eve"}}, message))
            << message;
    }
    const std::string dir = "./data/Hockey/";
    // Two cap lines, one per week; the reload is expected to treat them as weekly caps.
    writeFile(dir + "salarycap.txt", "100\r\n110\r\n");
    writeFile(dir + "games1.txt", "Bos\r\n3\r\nMtl\r\n2\r\n");
    writeFile(dir + "games2.txt", "Bos\r\n4\r\nMtl\r\n1\r\n");
    // Bo and Eve are absent from week 2, and Ann moves from Mtl to Bos.
    writeFile(dir + "pl-info1.txt", "Eve\r\nBos\r\n2\r\nAnn\r\nMtl\r\n4\r\nBo\r\nBos\r\n8\r\n");
    writeFile(dir + "pl-info2.txt", "Ann\r\nBos\r\n5\r\nCy\r\nMtl\r\n3\r\n");
    // Stats lines are name, points and games, and hold season totals. Ann's 3 in 1 followed by 5
    // in 2 means 2 points in 1 game in week 2.
    writeFile(dir + "pl-stats1.txt", "Ann\r\n3\r\n1\r\nEve\r\n2\r\n2\r\n");
    writeFile(dir + "pl-stats2.txt", "Eve\r\n6\r\n3\r\nAnn\r\n5\r\n2\r\nDee\r\n1\r\n1\r\n");

    console.str("");
    PlayerManager manager(console);
    ASSERT_EQ(manager.getPoolNames(), Names{"Hockey"});
    manager.loadPoolSeasonInfo(0);
    manager.loadChosenPool();

    // The lines come in the order teams, roster names, player info, stats. The two info gaps and
    // the two stats gaps are one per position, and the caps print nothing.
    EXPECT_EQ(console.str(),
              "loadTeams: Couldn't open ./data/Hockey/games3.txt\n"
              "Ann\nBo\nCy\nDee\nEve\n"
              "loadPlayerInfo: Couldn't open file ./data/Hockey/pl-info3.txt\n"
              "loadPlayerInfo: Couldn't open file ./data/Hockey/pl-info3.txt\n"
              "PlayerManager::loadPlayerStats: Couldn't open file ./data/Hockey/pl-stats3.txt\n"
              "PlayerManager::loadPlayerStats: Couldn't open file ./data/Hockey/pl-stats3.txt\n");
    EXPECT_EQ(manager.salaryCapType, SalaryCapType::Weekly);
    EXPECT_EQ(manager.salaryCaps, (std::vector<double>{100, 110}));
    EXPECT_EQ(manager.picksPerPosition, (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(manager.getWeekCount(), 2u);

    const Player ann = manager.getPlayer(0, 0);
    EXPECT_EQ(ann.name, "Ann");
    // Ann's team at week index 0 comes from pl-info1, and her team at index 1 comes from pl-info2.
    EXPECT_EQ(ann.teamInWeek(0).name, "Mtl");
    EXPECT_EQ(ann.teamInWeek(1).name, "Bos");
    // Week 2: 2 points in 1 game, weighted 3:1 against week 1's 3 in 1; Bos plays 4.
    EXPECT_DOUBLE_EQ(ann.weightedPointsPerGame(1, {1, 3}), (3.0 + 6.0) / 4.0);
    // The 9/4 points per game, times the 4 games Bos plays in week 2, gives 9.
    EXPECT_DOUBLE_EQ(ann.weightedProjectedPoints(1, {1, 3}), 9.0);
    const Player bo = manager.getPlayer(0, 1);
    // Bo keeps week 1's cost of 8. He is absent from both stats files, so his totals are zero.
    EXPECT_EQ(bo.costByWeek, (std::vector<double>{8, 8}));
    EXPECT_EQ(bo.cumulativePoints, (std::vector<double>{0, 0}));
    // Eve's totals of 2 in 2, then 6 in 3, give 2 points and 2 games in week 1 and 4 points and 1
    // game in week 2. She stays on Bos, which plays 4 in week 2.
    const Player eve = manager.getPlayer(1, 2);
    EXPECT_EQ(eve.pointsByWeek, (std::vector<double>{2, 4}));
    EXPECT_EQ(eve.gamesByWeek, (std::vector<double>{2, 1}));
    EXPECT_DOUBLE_EQ(eve.gamesThisWeek(1), 4.0);

    // With even weights Eve has 6 points in 3 games, which is 2 a game, times Bos's 4 games for 8.
    // Cy has no stats and Dee has no team, so Eve is expected first in her position.
    manager.sortByWeightedProjectedPoints(1, {1, 1});
    EXPECT_EQ(manager.getPlayer(1, 0).name, "Eve");
}

// Compares two players from different stores. Teams are compared by name and games, because each
// store's pointers lead into its own teams map. An ASSERT here leaves only this helper.
void expectSamePlayers(const Player& a, const Player& b) {
    EXPECT_EQ(a.name, b.name);
    ASSERT_EQ(a.teamByWeek.size(), b.teamByWeek.size()) << a.name;
    for (size_t w = 0; w < a.teamByWeek.size(); ++w) {
        EXPECT_EQ(a.teamByWeek[w]->name, b.teamByWeek[w]->name) << a.name << " week " << w;
        EXPECT_EQ(a.teamByWeek[w]->gamesByWeek, b.teamByWeek[w]->gamesByWeek) << a.name;
    }
    EXPECT_EQ(a.costByWeek, b.costByWeek) << a.name;
    EXPECT_EQ(a.pointsByWeek, b.pointsByWeek) << a.name;
    EXPECT_EQ(a.cumulativePoints, b.cumulativePoints) << a.name;
    EXPECT_EQ(a.gamesByWeek, b.gamesByWeek) << a.name;
    EXPECT_EQ(a.cumulativeGames, b.cumulativeGames) << a.name;
    EXPECT_EQ(a.weekCount, b.weekCount) << a.name;
}

// Loading all positions reads each weekly file once; every player gets what reading the files
// afresh for its own position gives, and the console shows the same lines.
TEST_F(PoolLoadTest, OneReadForAllPositionsGivesWhatEachPositionReadAloneGives) {
    const std::string dir = makePoolDirectory("P");
    writeFile(dir + "/games1.txt", "Bos\n3\nMtl\n2\n");
    writeFile(dir + "/games2.txt", "Bos\n1\nMtl\n4\n");
    // Twins within and across positions, players missing in a week, a team no games file
    // lists, value lines without numbers and a last entry that lacks a line.
    writeFile(dir + "/pl-info1.txt",
              "Twin\nBos\n5\nSolo\nMtl\nnone\nTwin\nMtl\n7\nLate\nNew\n2\nCut\nBos\n");
    // In week 2, "  Twin \t" trims to Twin and names Sea, which no games file lists, and its cost
    // line is empty.
    writeFile(dir + "/pl-info2.txt", "Solo\nBos\n6\n  Twin \t\nSea\n\nLate\nMtl\n3\n");
    // Twin's "x" games line and Cut's lack of a games line exercise the rules for lines without
    // values.
    writeFile(dir + "/pl-stats1.txt", "Twin\n1\n1\nSolo\n9\n3\nTwin\n2\nx\nCut\n4\n");
    // Week 2 lists Twin three times, against two Twins in position 0 and two in position 2.
    writeFile(dir + "/pl-stats2.txt", "Solo\n10\n4\nTwin\n3\n2\nTwin\n5\n3\nTwin\n8\n4\n");
    const std::vector<Names> rosters = {
        {"Twin", "Solo", "Twin", "Cut"}, {"Solo", "Solo", "Late"}, {"Twin", "Nobody", "Twin"}};
    // Each call builds a store with the same three rosters and with teams loaded, so both ways of
    // reading start alike.
    const auto makeManager = [&] {
        auto manager = std::make_unique<PlayerManager>(console);
        setPositions(*manager, "P", {"centres", "wingers", "goalies"});
        for (unsigned p = 0; p < rosters.size(); ++p) {
            addPlayers(*manager, p, rosters[p]);
        }
        manager->loadTeams();
        return manager;
    };
    console.str("");
    auto together = makeManager();
    console.str("");
    // The printed lines are saved here, before the second store's lines replace them on the
    // console.
    together->loadAllPlayerInfo();
    together->loadAllPlayerStats();
    const std::string togetherLines = console.str();
    // The second store's loadTeams output is cleared just below, so only its per-position reads
    // are compared.
    auto apart = makeManager();
    console.str("");
    for (unsigned p = 0; p < rosters.size(); ++p) {
        apart->loadPlayerInfo(p);
    }
    for (unsigned p = 0; p < rosters.size(); ++p) {
        apart->loadPlayerStats(p);
    }
    EXPECT_EQ(togetherLines, console.str());
    // Six lines are expected: a pl-info3.txt gap and a pl-stats3.txt gap for each of the three
    // positions.
    EXPECT_EQ(std::count(togetherLines.begin(), togetherLines.end(), '\n'), 6);
    for (unsigned p = 0; p < rosters.size(); ++p) {
        for (unsigned i = 0; i < rosters[p].size(); ++i) {
            expectSamePlayers(together->positionPlayers[p][i], apart->positionPlayers[p][i]);
        }
    }
    // Spot checks against the rules themselves.
    EXPECT_EQ(together->positionPlayers[0][2].costByWeek, (std::vector<double>{5, 6}))
        << "player info: every Twin takes the first entry; no number keeps Solo's";
    // Position 2's second Twin takes week 1's second Twin entry: 2 points, with "x" games that
    // repeat Solo's 3. In week 2 it takes 5 points and 3 games.
    EXPECT_EQ(together->positionPlayers[2][2].cumulativePoints, (std::vector<double>{2, 5}))
        << "statistics: the second Twin of a position takes the second entry";
    EXPECT_EQ(together->positionPlayers[2][2].cumulativeGames, (std::vector<double>{3, 3}));
    // Cut's pl-info1 entry lacks a cost line, so it counts for nothing, and Cut is absent from
    // week 2.
    EXPECT_EQ(together->positionPlayers[0][3].costByWeek, (std::vector<double>{0, 0}))
        << "an entry that lacks a line is ignored";
    // Late's week 1 team, New, appears in no games file, so its entry carries the placeholder
    // name; the same holds for Twin's Sea in week 2.
    EXPECT_EQ(together->positionPlayers[1][2].teamInWeek(0).name, "---");
    EXPECT_EQ(together->positionPlayers[0][0].teamInWeek(1).name, "---");
    // Bos and Mtl come from the games files, and New and Sea are added by player info.
    EXPECT_EQ(together->teams.size(), 4u);
}

}  // namespace

}  // namespace rostrix
