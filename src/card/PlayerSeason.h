#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ListedWeeks.h"
#include "data/Player.h"
#include "data/PlayerManager.h"
#include "data/WeekWeights.h"

namespace rostrix {

// One week of a player's season as the player card shows it: the loaded figures of that week
// and whether that week's files list the player at all.
struct SeasonWeek {
    unsigned weekNumber = 0;  // 1-based, as the user sees it
    bool inPlayerInfo = false;
    bool inStatistics = false;
    std::string team;
    double cost = 0;
    double seasonPoints = 0;
    double seasonGames = 0;
    double weekPoints = 0;
    double weekGames = 0;
    double pointsPerGame = 0;
    double weightedPointsPerGame = 0;
    double teamGames = 0;
    double projectedPoints = 0;
    double rating = 0;
};

// The chart's three series, one entry per week index; a week without a value is a gap.
struct SeasonSeries {
    std::vector<std::optional<double>> pointsPerGameThatWeek;  // the week's own points / games
    std::vector<std::optional<double>> weightedPointsPerGame;
    std::vector<std::optional<double>> cost;
};

// The first player of a position's roster with this name, or none.
const Player* findPlayer(const PlayerManager& pool, unsigned position, const std::string& name);

// One entry per week of statistics, with the figures the Select Players grids show for that
// week under `weights`.
std::vector<SeasonWeek> playerSeason(const Player& player, const WeekWeights& weights,
                                     const ListedWeeks& listed);

// Which loaded files listed the player, as the load recorded them (not read again).
ListedWeeks listedWeeksOf(const PlayerManager& pool, const Player& player);

// Points per game in each week the statistics list the player and that holds games, the
// weighted points per game in each week the statistics list the player, and the cost in each
// week the player info lists the player.
SeasonSeries seasonSeries(const std::vector<SeasonWeek>& weeks);

}  // namespace rostrix
