#pragma once

#include <string>
#include <vector>

#include "data/Player.h"
#include "data/WeekWeights.h"

namespace rostrix {

enum class SortKey {
    ByName,
    ByTeam,
    ByCost,
    ByPoints,
    ByGames,
    ByPointsPerGame,
    ByWeightedPointsPerGame,
    ByGamesThisWeek,
    ByWeightedProjectedPoints,
    ByWeightedRating
};

// The ordering in force; written by every sort, read by comparePlayers.
struct SortState {
    SortKey key = SortKey::ByName;
    int week = 0;
    WeekWeights weights;
};

extern SortState sortState;

// True when `a` comes strictly before `b` in ascending order of the value sortState names.
// NaN figures sort below every number, so descending lists show them last.
bool comparePlayers(const Player& a, const Player& b);

bool isWeightedKey(SortKey key);
bool isDescendingKey(SortKey key);

// Orders every list by `key` for `week`, keeping equal players in their previous relative
// order. `weights` is stored in sortState only for the weighted keys.
void sortPlayerLists(std::vector<std::vector<Player>>& lists, SortKey key, int week,
                     const WeekWeights& weights);

}  // namespace rostrix
