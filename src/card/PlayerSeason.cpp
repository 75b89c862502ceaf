/*
 * Turns a loaded player into the rows and chart series of the player card. findPlayer locates the
 * player by position and name, and listedWeeksOf supplies the weeks the load found him listed.
 * playerSeason builds one row per week from the player's figures. seasonSeries reduces those rows
 * to the chart's three series, with gaps where a week's files did not list him.
 */
#include "card/PlayerSeason.h"

#include <algorithm>

namespace rostrix {

namespace {

// A week past the end of the recorded flags counts as not listed, so shorter flag vectors never
// read out of range.
bool listedIn(const std::vector<bool>& listed, size_t week) {
    return week < listed.size() && listed[week];
}

}  // namespace

const Player* findPlayer(const PlayerManager& pool, unsigned position, const std::string& name) {
    // A position outside the pool yields no player rather than an out-of-range index.
    if (position >= pool.positionPlayers.size()) {
        return nullptr;
    }
    for (const Player& player : pool.positionPlayers[position]) {
        if (player.name == name) {
            return &player;
        }
    }
    return nullptr;
}

std::vector<SeasonWeek> playerSeason(const Player& player, const WeekWeights& weights,
                                     const ListedWeeks& listed) {
    std::vector<SeasonWeek> weeks;
    // The shortest of the week count and the four per-week vectors bounds the rows, so no index
    // below goes past any of them: a weekCount of 10 with 8 cumulative points gives 8 rows.
    const size_t count = std::min<size_t>({player.weekCount, player.cumulativePoints.size(),
                                           player.cumulativeGames.size(),
                                           player.pointsByWeek.size(), player.gamesByWeek.size()});
    weeks.reserve(count);
    for (size_t w = 0; w < count; ++w) {
        const int week = static_cast<int>(w);
        SeasonWeek row;
        // Index 0 becomes week number 1.
        row.weekNumber = static_cast<unsigned>(w + 1);
        row.inPlayerInfo = listedIn(listed.inPlayerInfo, w);
        row.inStatistics = listedIn(listed.inStatistics, w);
        row.team = player.teamInWeek(week).name;
        row.cost = player.costInWeek(week);
        row.seasonPoints = player.cumulativePoints[w];
        row.seasonGames = player.cumulativeGames[w];
        row.weekPoints = player.pointsByWeek[w];
        row.weekGames = player.gamesByWeek[w];
        row.pointsPerGame = player.pointsPerGame(week);
        row.weightedPointsPerGame = player.weightedPointsPerGame(week, weights);
        row.teamGames = player.gamesThisWeek(week);
        row.projectedPoints = player.weightedProjectedPoints(week, weights);
        row.rating = player.weightedRating(week, weights);
        weeks.push_back(row);
    }
    return weeks;
}

ListedWeeks listedWeeksOf(const PlayerManager& /*pool*/, const Player& player) {
    // As loaded, so that the card agrees with the grid even when the files changed since.
    return ListedWeeks{player.listedInInfo, player.listedInStats};
}

SeasonSeries seasonSeries(const std::vector<SeasonWeek>& weeks) {
    SeasonSeries series;
    for (const SeasonWeek& week : weeks) {
        std::optional<double> perGame;
        std::optional<double> weighted;
        std::optional<double> cost;
        if (week.inStatistics) {
            // A week with zero games gets no per-game value, leaving a gap instead of dividing by
            // zero; the weighted value is taken from the row unchanged.
            if (week.weekGames != 0) {
                perGame = week.weekPoints / week.weekGames;
            }
            weighted = week.weightedPointsPerGame;
        }
        if (week.inPlayerInfo) {
            cost = week.cost;
        }
        // Every row pushes into all three series, present or not, so index w of each series is
        // week w and all three keep the length of the rows.
        series.pointsPerGameThatWeek.push_back(perGame);
        series.weightedPointsPerGame.push_back(weighted);
        series.cost.push_back(cost);
    }
    return series;
}

}  // namespace rostrix
