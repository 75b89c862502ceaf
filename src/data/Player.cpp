/*
 * Implements Player's per-week lookups and the figures derived from them. Every lookup goes
 * through entryOf, which returns a fallback for a week outside the list, so a week that was not
 * loaded yields 0 or noTeam rather than failing. setStatsCumulative builds the per-week lists from
 * season totals, one week per call. The weighted figures then sum over weeks 0 to `week` of those
 * lists, and the rating divides projected points by a power of the week's cost.
 */
#include "data/Player.h"

#include <cmath>

namespace rostrix {

namespace {

// The one check of a week index against a per-week list.
bool inRange(int week, size_t size) {
    // A negative week is rejected before the cast to size_t is reached.
    return week >= 0 && static_cast<size_t>(week) < size;
}

// Returns the entry for `week`, or `missing` outside the list: with costByWeek {5, 7}, week 2
// gives 0.
template <class Value>
Value entryOf(const std::vector<Value>& list, int week, Value missing) {
    return inRange(week, list.size()) ? list[static_cast<size_t>(week)] : missing;
}

}  // namespace

void Player::setStatsCumulative(double points, double games) {
    // w is the index the new week takes, so weekCount below counts the calls made so far.
    const size_t w = cumulativePoints.size();
    cumulativePoints.push_back(points);
    cumulativeGames.push_back(games);
    if (w == 0) {
        pointsByWeek.push_back(points);
        gamesByWeek.push_back(games);
    } else {
        // The week's own figure is the change in the totals: with totals 10 then 25, week 1 gets
        // 25 - 10 = 15.
        pointsByWeek.push_back(cumulativePoints[w] - cumulativePoints[w - 1]);
        gamesByWeek.push_back(cumulativeGames[w] - cumulativeGames[w - 1]);
    }
    weekCount = static_cast<unsigned>(w + 1);
}

bool Player::hasStatsInWeek(int week) const {
    // The four lists are public, so each is checked rather than relying on setStatsCumulative
    // growing them together.
    return inRange(week, cumulativePoints.size()) && inRange(week, cumulativeGames.size()) &&
           inRange(week, pointsByWeek.size()) && inRange(week, gamesByWeek.size());
}

double Player::pointsToDate(int week) const {
    return entryOf(cumulativePoints, week, 0.0);
}

double Player::gamesToDate(int week) const {
    return entryOf(cumulativeGames, week, 0.0);
}

double Player::pointsPerGame(int week) const {
    const double games = gamesToDate(week);
    // A player with no games to date gets 0 instead of a division by zero.
    if (games == 0) {
        return 0;
    }
    return pointsToDate(week) / games;
}

double Player::gamesThisWeek(int week) const {
    // Games come from the week's team; without player info for the week, that is noTeam's figure.
    return teamInWeek(week).gamesInWeek(week);
}

double Player::weightedPointsPerGame(int week, const WeekWeights& weights) const {
    if (!hasStatsInWeek(week) || !inRange(week, weights.size())) {
        return 0;
    }
    double numerator = 0;
    double denominator = 0;
    // Weeks 0 to `week` inclusive: weights {1, 2}, points {10, 15} and games {2, 3} at week 1 give
    // (10 + 30) / (2 + 6) = 5.
    for (size_t i = 0; i <= static_cast<size_t>(week); ++i) {
        const double weight = static_cast<double>(weights[i]);
        numerator += weight * pointsByWeek[i];
        denominator += weight * gamesByWeek[i];
    }
    // All-zero weights, or no games in the weighted weeks, give 0.
    if (denominator == 0) {
        return 0;
    }
    return numerator / denominator;
}

double Player::weightedProjectedPoints(int week, const WeekWeights& weights) const {
    return weightedPointsPerGame(week, weights) * gamesThisWeek(week);
}

double Player::weightedRating(int week, const WeekWeights& weights) const {
    const double cost = costInWeek(week);
    // Without the week's statistics or weights there is no rating, even for a negative cost.
    if (cost == 0 || !hasStatsInWeek(week) || !inRange(week, weights.size())) {
        return 0;
    }
    // Projected 20 points at cost 8 gives 20 / 8^0.35, about 20 / 2.07 = 9.66.
    return weightedProjectedPoints(week, weights) / std::pow(cost, 0.35);
}

const Team& Player::teamInWeek(int week) const {
    // The template argument is explicit because nullptr alone would deduce std::nullptr_t,
    // clashing with the list's const Team*.
    const Team* team = entryOf<const Team*>(teamByWeek, week, nullptr);
    return team != nullptr ? *team : noTeam;
}

double Player::costInWeek(int week) const {
    return entryOf(costByWeek, week, 0.0);
}

}  // namespace rostrix
