/*
 * Checks how weekly statistics are derived and loaded. setStatsCumulative stores each week's
 * totals and derives that week's own points and games from the previous totals. PlayerManager
 * reads files pl-statsN.txt under ./data/<pool dir>/ from N = 1 upward, each holding triples of
 * name, points and games lines, until a file is missing, and reports that missing file once per
 * position on the console. Players are matched to triples by exact name, position by position, and
 * getWeekCount then takes its count from the first player of the first position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PoolStoreTest.h"
#include "TestFiles.h"
#include "data/Player.h"
#include "data/PlayerManager.h"

namespace rostrix {

namespace {

using Values = std::vector<double>;

// totals are fed in order; pointsByWeek and gamesByWeek are the expected per-week differences.
struct CumulativeCase {
    std::vector<std::pair<double, double>> totals;
    Values pointsByWeek;
    Values gamesByWeek;
};

// Each weekly figure is the total minus the previous total, and the first week's figure is the
// total itself. For example, {3,1} then {5,2} gives points 3, 2 and games 1, 1, while a shrinking
// {5,2} then {3,1} gives -2 and -1.
TEST(SetStatsCumulativeTest, StoresTotalsAndDerivesEachWeeksOwnFigures) {
    const std::vector<CumulativeCase> cases = {
        {{{3, 1}}, {3}, {1}},
        {{{3, 1}, {5, 2}}, {3, 2}, {1, 1}},
        {{{0, 0}, {4, 2}, {4, 2}}, {0, 4, 0}, {0, 2, 0}},
        // Shrinking totals are stored as they come.
        {{{5, 2}, {3, 1}}, {5, -2}, {2, -1}},
    };
    for (const CumulativeCase& c : cases) {
        Player player;
        Values cumulativePoints;
        Values cumulativeGames;
        for (const auto& [points, games] : c.totals) {
            player.setStatsCumulative(points, games);
            cumulativePoints.push_back(points);
            cumulativeGames.push_back(games);
        }
        EXPECT_EQ(player.cumulativePoints, cumulativePoints);
        EXPECT_EQ(player.cumulativeGames, cumulativeGames);
        EXPECT_EQ(player.pointsByWeek, c.pointsByWeek);
        EXPECT_EQ(player.gamesByWeek, c.gamesByWeek);
        EXPECT_EQ(player.weekCount, c.totals.size());
    }
}

class StatsTest : public PoolStoreTest {
protected:
    // The week number is appended without padding, so week 10 writes pl-stats10.txt.
    void writeStats(int week, const std::string& content) {
        writeFile("./data/P/pl-stats" + std::to_string(week) + ".txt", content);
    }

    // at() throws on a bad position or index, which fails the test instead of reading out of
    // range.
    const Player& player(unsigned position, unsigned index) const {
        return manager->positionPlayers.at(position).at(index);
    }
};

// Files 1, 2 and 4 exist, so loading stops at the missing file 3 and Ann's week 4 totals of 50 and
// 20 are never read. File 1 uses CRLF breaks and file 2 has no final break.
TEST_F(StatsTest, TotalsOfEachWeekBecomeWeeklyFiguresAndAbsentPlayersCarryOver) {
    writeStats(1, "Ann\n3\n1\nBo\r\n4\r\n2\r\n");
    writeStats(2, "Cy\n7\n1\nAnn\n5\n2");
    writeStats(4, "Ann\n50\n20\n");
    setPositions(*manager, "P", {"centres"});
    addPlayers(*manager, 0, {"Ann", "Bo", "Cy"});
    // Clears the output of setup so that only the loading messages are compared.
    console.str("");
    manager->loadAllPlayerStats();
    EXPECT_EQ(console.str(),
              "PlayerManager::loadPlayerStats: Couldn't open file ./data/P/pl-stats3.txt\n");

    EXPECT_EQ(player(0, 0).cumulativePoints, (Values{3, 5}));
    EXPECT_EQ(player(0, 0).cumulativeGames, (Values{1, 2}));
    EXPECT_EQ(player(0, 0).pointsByWeek, (Values{3, 2}));
    EXPECT_EQ(player(0, 0).gamesByWeek, (Values{1, 1}));
    EXPECT_EQ(player(0, 0).weekCount, 2u);
    // Missing from week 2: totals stay, the week's own figures are 0.
    EXPECT_EQ(player(0, 1).cumulativePoints, (Values{4, 4}));
    EXPECT_EQ(player(0, 1).cumulativeGames, (Values{2, 2}));
    EXPECT_EQ(player(0, 1).pointsByWeek, (Values{4, 0}));
    EXPECT_EQ(player(0, 1).gamesByWeek, (Values{2, 0}));
    // Missing from week 1: starts at zero.
    EXPECT_EQ(player(0, 2).cumulativePoints, (Values{0, 7}));
    EXPECT_EQ(player(0, 2).pointsByWeek, (Values{0, 7}));
    EXPECT_EQ(player(0, 2).cumulativeGames, (Values{0, 1}));
    EXPECT_EQ(manager->getWeekCount(), 2u);
}

// Position 0 has two Twins for three Twin triples: the first Twin takes (1,1), the second Twin
// takes (2,2), and (3,3) goes unused. In week 2 no Twin appears, so their totals carry over.
TEST_F(StatsTest, EqualNamesTakeSuccessiveTriplesButInfoAndStatsDifferForOneTriple) {
    writeStats(1, "Twin\n1\n1\nSolo\n9\n3\nTwin\n2\n2\nTwin\n3\n3\n");
    writeStats(2, "Solo\n10\n4\n");
    setPositions(*manager, "P", {"centres", "wingers"});
    addPlayers(*manager, 0, {"Twin", "Solo", "Twin"});
    addPlayers(*manager, 1, {"Solo", "Solo"});
    console.str("");
    manager->loadAllPlayerStats();
    EXPECT_EQ(player(0, 0).cumulativePoints, (Values{1, 1}));
    EXPECT_EQ(player(0, 2).cumulativePoints, (Values{2, 2}));
    EXPECT_EQ(player(0, 1).cumulativePoints, (Values{9, 10}));
    // Every position reads the file afresh; a second equal name finds no triple left.
    EXPECT_EQ(player(1, 0).cumulativePoints, (Values{9, 10}));
    EXPECT_EQ(player(1, 0).cumulativeGames, (Values{3, 4}));
    EXPECT_EQ(player(1, 1).cumulativePoints, (Values{0, 0}));
    EXPECT_EQ(player(1, 1).cumulativeGames, (Values{0, 0}));
}

// Indexes of totals match roster order A, B, C; players past its end are not checked.
struct StatsCase {
    const char* label;
    std::string content;
    // Season totals of players A, B, C in roster order; fewer entries leave the rest open.
    std::vector<std::pair<double, double>> totals;
};

class StatsReadTest : public StatsTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(StatsReadTest, ReadsTriplesOfNamePointsAndGames) {
    const StatsCase& c = GetParam();
    writeStats(1, c.content);
    setPositions(*manager, "P", {"centres"});
    addPlayers(*manager, 0, {"A", "B", "C"});
    console.str("");
    // Position 0 is loaded from week 1 onward and stops at the missing second file, so every
    // player gets exactly one week, whatever the content.
    manager->loadPlayerStats(0);
    EXPECT_EQ(console.str(),
              "PlayerManager::loadPlayerStats: Couldn't open file ./data/P/pl-stats2.txt\n");
    for (unsigned i = 0; i < 3; ++i) {
        const Player& p = player(0, i);
        ASSERT_EQ(p.weekCount, 1u) << p.name;
        ASSERT_EQ(p.cumulativePoints.size(), 1u) << p.name;
        ASSERT_EQ(p.cumulativeGames.size(), 1u) << p.name;
        ASSERT_EQ(p.pointsByWeek.size(), 1u) << p.name;
        ASSERT_EQ(p.gamesByWeek.size(), 1u) << p.name;
        if (i < c.totals.size()) {
            EXPECT_EQ(p.cumulativePoints[0], c.totals[i].first) << p.name;
            EXPECT_EQ(p.cumulativeGames[0], c.totals[i].second) << p.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, StatsReadTest,
    ::testing::Values(
        StatsCase{"crlfAndPadding",
                  "  C\t\r\n 4.5 \r\n 3 \r\nA\r\n1e1\r\n2\r\n",
                  {{10, 2}, {0, 0}, {4.5, 3}}},
        StatsCase{"noFinalBreak", "B\n6\n4", {{0, 0}, {6, 4}, {0, 0}}},
        StatsCase{"gamesWithFractionReadToThePoint", "A\n3\n2.7\n", {{3, 2}, {0, 0}, {0, 0}}},
        // Value lines without a number repeat the previous one; none before is 0.
        StatsCase{
            "valuesWithoutNumbers", "A\nnone\n\nB\n5\n3\nC\n-\n-2\n", {{0, 0}, {5, 3}, {5, 3}}},
        StatsCase{"namesAreCaseSensitive", "a\n5\n1\nB\n2\n1\n", {{0, 0}, {2, 1}, {0, 0}}},
        // A last triple missing lines: what its player gets is open, but nothing breaks.
        StatsCase{"truncatedAfterPoints", "A\n5\n2\nB\n7", {{5, 2}}},
        StatsCase{"truncatedAfterName", "A\n5\n2\nB", {{5, 2}}},
        StatsCase{"emptyFile", "", {{0, 0}, {0, 0}, {0, 0}}}),
    [](const ::testing::TestParamInfo<StatsCase>& caseInfo) {
        // gtest uses these labels as test names, so each one must be unique and made only of
        // letters, digits and underscores.
        return std::string(caseInfo.param.label);
    });

// Each of the three positions reads until file 3 is missing and reports it, giving three identical
// lines. The week count stays 0 because position 0 has no player, even though the player in
// position 2 holds two weeks.
TEST_F(StatsTest, EveryPositionReportsTheFirstMissingWeek) {
    writeStats(1, "A\n1\n1\n");
    writeStats(2, "A\n2\n2\n");
    setPositions(*manager, "P", {"centres", "wingers", "goalies"});
    addPlayers(*manager, 2, {"A"});
    console.str("");
    manager->loadAllPlayerStats();
    const std::string line =
        "PlayerManager::loadPlayerStats: Couldn't open file ./data/P/pl-stats3.txt\n";
    EXPECT_EQ(console.str(), line + line + line);
    EXPECT_EQ(player(2, 0).weekCount, 2u);
    EXPECT_EQ(manager->getWeekCount(), 0u) << "position 0 has no player";
}

// With no pl-stats1.txt, each position reports the first file once and no player gets any week.
TEST_F(StatsTest, NoStatisticsFilesLeaveNoWeeks) {
    setPositions(*manager, "P", {"centres", "wingers"});
    addPlayers(*manager, 0, {"A"});
    console.str("");
    manager->loadAllPlayerStats();
    const std::string line =
        "PlayerManager::loadPlayerStats: Couldn't open file ./data/P/pl-stats1.txt\n";
    EXPECT_EQ(console.str(), line + line);
    EXPECT_EQ(player(0, 0).weekCount, 0u);
    EXPECT_EQ(manager->getWeekCount(), 0u);
}

// Week 10 lands at index 9 with totals 20 and 10, written to file 10, and loading then stops at
// file 11.
TEST_F(StatsTest, WeekTenIsReadFromFileNumberTen) {
    for (int week = 1; week <= 10; ++week) {
        writeStats(week, "A\n" + std::to_string(week * 2) + "\n" + std::to_string(week) + "\n");
    }
    setPositions(*manager, "P", {"centres"});
    addPlayers(*manager, 0, {"A"});
    console.str("");
    manager->loadAllPlayerStats();
    EXPECT_EQ(console.str(),
              "PlayerManager::loadPlayerStats: Couldn't open file ./data/P/pl-stats11.txt\n");
    ASSERT_EQ(manager->getWeekCount(), 10u);
    EXPECT_EQ(player(0, 0).cumulativePoints[9], 20.0);
    EXPECT_EQ(player(0, 0).cumulativeGames[9], 10.0);
}

// Only the first player of position 0 counts: weeks held by players in other positions, or by
// later players, don't change the result.
TEST_F(StatsTest, WeekCountComesFromTheFirstPlayerOfTheFirstPosition) {
    EXPECT_EQ(manager->getWeekCount(), 0u) << "no positions";
    setPositions(*manager, "P", {"centres", "wingers"});
    addPlayers(*manager, 1, {"W"});
    manager->positionPlayers[1][0].setStatsCumulative(1, 1);
    EXPECT_EQ(manager->getWeekCount(), 0u) << "first position empty";
    addPlayers(*manager, 0, {"C", "D"});
    manager->positionPlayers[0][0].setStatsCumulative(1, 1);
    manager->positionPlayers[0][0].setStatsCumulative(2, 2);
    manager->positionPlayers[0][0].setStatsCumulative(3, 3);
    EXPECT_EQ(manager->getWeekCount(), 3u);
}

}  // namespace

}  // namespace rostrix
