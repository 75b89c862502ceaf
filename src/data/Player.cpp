#include "Player.h"

#include <cmath>

namespace rostrix {

namespace {

bool inRange(int week, size_t size) {
    return week >= 0 && static_cast<size_t>(week) < size;
}

}  // namespace

void Player::setStatsCumulative(double points, double games) {
    const size_t w = cumulativePoints.size();
    cumulativePoints.push_back(points);
    cumulativeGames.push_back(games);
    if (w == 0) {
        pointsByWeek.push_back(points);
        gamesByWeek.push_back(games);
    } else {
        pointsByWeek.push_back(cumulativePoints[w] - cumulativePoints[w - 1]);
        gamesByWeek.push_back(cumulativeGames[w] - cumulativeGames[w - 1]);
    }
    weekCount = static_cast<unsigned>(w + 1);
}

double Player::pointsPerGame(int week) const {
    if (!inRange(week, cumulativePoints.size()) || !inRange(week, cumulativeGames.size())) {
        return 0;
    }
    const double games = cumulativeGames[static_cast<size_t>(week)];
    if (games == 0) {
        return 0;
    }
    return cumulativePoints[static_cast<size_t>(week)] / games;
}

double Player::gamesThisWeek(int week) const {
    return teamInWeek(week).gamesInWeek(week);
}

double Player::weightedPointsPerGame(int week, const WeekWeights& weights) const {
    if (!inRange(week, pointsByWeek.size()) || !inRange(week, gamesByWeek.size()) ||
        !inRange(week, weights.size())) {
        return 0;
    }
    double numerator = 0;
    double denominator = 0;
    for (size_t i = 0; i <= static_cast<size_t>(week); ++i) {
        const double weight = static_cast<double>(weights[i]);
        numerator += weight * pointsByWeek[i];
        denominator += weight * gamesByWeek[i];
    }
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
    if (cost == 0 || !inRange(week, pointsByWeek.size()) || !inRange(week, gamesByWeek.size()) ||
        !inRange(week, weights.size())) {
        return 0;
    }
    return weightedProjectedPoints(week, weights) / std::pow(cost, 0.35);
}

const Team& Player::teamInWeek(int week) const {
    if (!inRange(week, teamByWeek.size()) || teamByWeek[static_cast<size_t>(week)] == nullptr) {
        return noTeam;
    }
    return *teamByWeek[static_cast<size_t>(week)];
}

double Player::costInWeek(int week) const {
    return inRange(week, costByWeek.size()) ? costByWeek[static_cast<size_t>(week)] : 0;
}

}  // namespace rostrix
