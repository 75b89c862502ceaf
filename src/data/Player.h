#pragma once

#include <string>
#include <vector>

#include "data/Team.h"
#include "data/WeekWeights.h"

namespace rostrix {

// One roster entry with its week-by-week data. Week indices are 0-based.
// Figures asked for a week that was not loaded, or with too few weights, are 0.
class Player {
public:
    void setName(const std::string& newName) { name = newName; }
    void addCost(double cost) { costByWeek.push_back(cost); }
    // Appends one week of season-to-date totals and derives that week's own figures.
    void setStatsCumulative(double points, double games);

    double pointsPerGame(int week) const;
    double gamesThisWeek(int week) const;
    double weightedPointsPerGame(int week, const WeekWeights& weights) const;
    double weightedProjectedPoints(int week, const WeekWeights& weights) const;
    double weightedRating(int week, const WeekWeights& weights) const;

    // The team and cost of a week, or "---" and 0 for a week without player info.
    const Team& teamInWeek(int week) const;
    double costInWeek(int week) const;
    // Whether the week's statistics were loaded, and the season totals after it (0 when not).
    bool hasStatsInWeek(int week) const;
    double pointsToDate(int week) const;
    double gamesToDate(int week) const;

    std::string name;
    std::vector<const Team*> teamByWeek;  // entries of the pool's teams, or &noTeam
    std::vector<double> costByWeek;
    std::vector<double> pointsByWeek;
    std::vector<double> cumulativePoints;
    std::vector<double> gamesByWeek;
    std::vector<double> cumulativeGames;
    // Per loaded file, whether it listed the player (an absent week carries the last over).
    std::vector<bool> listedInInfo;
    std::vector<bool> listedInStats;
    unsigned weekCount = 0;
};

}  // namespace rostrix
