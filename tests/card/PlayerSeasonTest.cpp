// The player card's table and chart series, computed from a loaded pool and its files.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "SeasonPool.h"
#include "TestFiles.h"
#include "card/PlayerCardWindowLogic.h"
#include "card/PlayerSeason.h"
#include "gui/SelectPlayersPageLogic.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;
using Series = std::vector<std::optional<double>>;

const WeekWeights kEvenWeights{1, 1, 1, 1, 1};
const WeekWeights kRecentWeights{1, 1, 1, 1, 3};
const WeekWeights kZeroWeights{0, 0, 0, 0, 0};

std::vector<SeasonWeek> seasonOf(const SeasonPool& fixture, const std::string& name,
                                 const WeekWeights& weights) {
    const Player& player = fixture.player(name);
    return playerSeason(player, weights, listedWeeksOf(fixture.pool(), player));
}

struct RowCase {
    const char* player;
    const WeekWeights* weights;
    size_t week;  // 0-based
    Texts cells;
};

TEST(PlayerSeasonTest, RowsShowEachWeeksFiguresAndMarkWhatTheFilesDoNotList) {
    const SeasonPool fixture;
    const RowCase cases[] = {
        // Traded after week 2: the team and cost of each week, the new team's games.
        {"Tim Traded",
         &kEvenWeights,
         0,
         {"1", "AAA", "1,000,000", "3", "2", "3", "2", "1.5", "1.5", "3", "4.5", "0.0357448"}},
        {"Tim Traded",
         &kEvenWeights,
         2,
         {"3", "BBB", "1,225,000", "9", "6", "4", "2", "1.5", "1.5", "4", "6", "0.0443919"}},
        {"Tim Traded",
         &kRecentWeights,
         4,
         {"5", "BBB", "1,250,000", "14", "10", "4", "2", "1.4", "1.57143", "2", "3.14286",
          "0.0230891"}},
        // Weights that are all zero leave the season's own figures and zero the weighted ones.
        {"Tim Traded",
         &kZeroWeights,
         4,
         {"5", "BBB", "1,250,000", "14", "10", "4", "2", "1.4", "0", "2", "0", "0"}},
        // Missing from both files of week 3: marked, not the carried-over totals.
        {"Al Absent",
         &kEvenWeights,
         2,
         {"3", "not listed in the files of week 3", "", "", "", "", "", "", "", "", "", ""}},
        {"Al Absent",
         &kEvenWeights,
         3,
         {"4", "AAA", "800,000", "6", "4", "2", "1", "1.5", "1.5", "3", "4.5", "0.0386484"}},
        // First listed in week 4: the weeks before are marked, not zeros.
        {"Lou Late",
         &kEvenWeights,
         0,
         {"1", "not listed in the files of week 1", "", "", "", "", "", "", "", "", "", ""}},
        {"Lou Late",
         &kEvenWeights,
         2,
         {"3", "not listed in the files of week 3", "", "", "", "", "", "", "", "", "", ""}},
        {"Lou Late",
         &kEvenWeights,
         3,
         {"4", "BBB", "500,000", "2", "1", "2", "1", "2", "2", "2", "4", "0.0404968"}},
        // Missing from the statistics only: the statistics cells say so, the rest stays.
        {"Sam Statless",
         &kEvenWeights,
         1,
         {"2", "AAA", "2,000,000", "absent", "absent", "absent", "absent", "absent", "1", "4", "4",
          "0.0249287"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::string(c.player) + ", week index " + std::to_string(c.week));
        const std::vector<SeasonWeek> season = seasonOf(fixture, c.player, *c.weights);
        ASSERT_EQ(season.size(), 5u);
        EXPECT_EQ(cardRowTexts(season[c.week]), c.cells);
    }
}

// Every figure the card shares with the Select Players grids is the grids' own text.
TEST(PlayerSeasonTest, FiguresAreTheGridsNumbersForEveryWeekAndWeighting) {
    const SeasonPool fixture;
    for (const char* name : {"Tim Traded", "Al Absent", "Lou Late", "Sam Statless"}) {
        const Player& player = fixture.player(name);
        for (const WeekWeights* weights : {&kEvenWeights, &kRecentWeights, &kZeroWeights}) {
            const std::vector<SeasonWeek> season = seasonOf(fixture, name, *weights);
            for (size_t w = 0; w < season.size(); ++w) {
                SCOPED_TRACE(std::string(name) + ", week index " + std::to_string(w));
                if (isAbsentWeek(season[w])) {
                    continue;
                }
                const Texts grid = playerGridRow(player, static_cast<int>(w), *weights);
                const Texts card = cardRowTexts(season[w]);
                if (season[w].inPlayerInfo) {
                    EXPECT_EQ(card[1], grid[1]);
                }
                if (season[w].inStatistics) {
                    EXPECT_EQ((Texts{card[3], card[4], card[7]}),
                              (Texts{grid[3], grid[4], grid[5]}));
                }
                EXPECT_EQ((Texts{card[8], card[9], card[10], card[11]}),
                          (Texts{grid[6], grid[7], grid[8], grid[9]}));
            }
        }
    }
}

struct SeriesCase {
    const char* player;
    const WeekWeights* weights;
    Series perGame;
    Series weighted;
    Series cost;
};

TEST(PlayerSeasonTest, ChartSeriesLeaveGapsWhereTheFilesDoNotListThePlayer) {
    const SeasonPool fixture;
    const std::nullopt_t gap = std::nullopt;
    const SeriesCase cases[] = {
        {"Tim Traded",
         &kEvenWeights,
         {1.5, 1, 2, 0.5, 2},
         {1.5, 1.25, 1.5, 1.25, 1.4},
         {1000000, 1000000, 1225000, 1225000, 1250000}},
        {"Tim Traded",
         &kZeroWeights,
         {1.5, 1, 2, 0.5, 2},
         {0, 0, 0, 0, 0},
         {1000000, 1000000, 1225000, 1225000, 1250000}},
        // No point for a week without games either: 0 points in 1 game is a point at 0.
        {"Al Absent",
         &kEvenWeights,
         {2, 1, gap, 2, 0},
         {2, 4.0 / 3, gap, 1.5, 1.2},
         {800000, 800000, gap, 800000, 800000}},
        {"Lou Late",
         &kEvenWeights,
         {gap, gap, gap, 2, 3},
         {gap, gap, gap, 2, 2.5},
         {gap, gap, gap, 500000, 500000}},
        {"Sam Statless",
         &kEvenWeights,
         {1, gap, 1, 1, 1},
         {1, gap, 1, 1, 1},
         {2000000, 2000000, 2000000, 2000000, 2000000}},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.player);
        const SeasonSeries series = seasonSeries(seasonOf(fixture, c.player, *c.weights));
        EXPECT_EQ(series.pointsPerGameThatWeek, c.perGame);
        EXPECT_EQ(series.weightedPointsPerGame, c.weighted);
        EXPECT_EQ(series.cost, c.cost);
    }
}

TEST(PlayerSeasonTest, ListedWeeksComeFromTheFilesOfTheLoadedWeeksOnly) {
    const SeasonPool fixture;
    const ListedWeeks al = listedWeeksOf(fixture.pool(), fixture.player("Al Absent"));
    EXPECT_EQ(al.inPlayerInfo, (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(al.inStatistics, (std::vector<bool>{true, true, false, true, true}));
    // The card shows the pool as loaded: files changed since do not change it.
    writeFile("data/seasonpool/pl-stats3.txt", "Al Absent\n9\n9\n");
    writeFile("data/seasonpool/pl-info1.txt", "");
    const ListedWeeks again = listedWeeksOf(fixture.pool(), fixture.player("Al Absent"));
    EXPECT_EQ(again.inPlayerInfo, al.inPlayerInfo);
    EXPECT_EQ(again.inStatistics, al.inStatistics);

    // A name is matched whole and trimmed; a last triple without its value lines lists no one.
    writeFile("data/seasonpool/pl-stats2.txt", "  Al Absent\t\n4\n3\nAl\n1\n1\nSam Statless\n1\n");
    EXPECT_EQ(listedWeeks("./data/seasonpool", "Al Absent", 0, 2).inStatistics,
              (std::vector<bool>{true, true}));
    EXPECT_EQ(listedWeeks("./data/seasonpool", "Al", 0, 2).inStatistics,
              (std::vector<bool>{false, true}));
    EXPECT_EQ(listedWeeks("./data/seasonpool", "Sam Statless", 0, 2).inStatistics,
              (std::vector<bool>{true, false}));
    // A file that cannot be read now marks nothing absent.
    std::remove("data/seasonpool/pl-info1.txt");
    EXPECT_EQ(listedWeeks("./data/seasonpool", "Lou Late", 2, 0).inPlayerInfo,
              (std::vector<bool>{true, false}));
}

TEST(PlayerSeasonTest, UnknownPlayerOrPositionHasNoCard) {
    const SeasonPool fixture;
    EXPECT_EQ(findPlayer(fixture.pool(), 0, "Nobody"), nullptr);
    EXPECT_EQ(findPlayer(fixture.pool(), 1, "Tim Traded"), nullptr);
    EXPECT_EQ(findPlayer(fixture.pool(), 0, "Tim Traded")->name, "Tim Traded");
}

}  // namespace

}  // namespace rostrix
