/*
 * A mixin that gives an owner class ten named sort calls. Each call funnels into sortBy, which
 * fetches the owner's lists through sortableLists() and hands them to sortPlayerLists with a
 * SortKey, a week and weights. Owner must derive from SortOperations<Owner>, or the static_cast in
 * sortBy is not valid.
 */
#pragma once

#include <vector>

#include "data/Player.h"
#include "data/PlayerSorting.h"
#include "data/WeekWeights.h"

namespace rostrix {

// The ten sort operations shared by the pool's rosters and the search's candidate lists.
// `Owner` provides `std::vector<std::vector<Player>>& sortableLists()`.
template <class Owner>
class SortOperations {
public:
    // Takes no week, so passes week 0 along with default-constructed weights.
    void sortByName() { sortBy(SortKey::ByName, 0, {}); }
    void sortByTeam(int week) { sortBy(SortKey::ByTeam, week, {}); }
    void sortByCost(int week) { sortBy(SortKey::ByCost, week, {}); }
    void sortByPoints(int week) { sortBy(SortKey::ByPoints, week, {}); }
    void sortByGames(int week) { sortBy(SortKey::ByGames, week, {}); }
    void sortByPointsPerGame(int week) { sortBy(SortKey::ByPointsPerGame, week, {}); }
    // Only the three weighted sorts forward the caller's weights; the others pass a default
    // WeekWeights.
    void sortByWeightedPointsPerGame(int week, WeekWeights weights) {
        sortBy(SortKey::ByWeightedPointsPerGame, week, weights);
    }
    void sortByGamesThisWeek(int week) { sortBy(SortKey::ByGamesThisWeek, week, {}); }
    void sortByWeightedProjectedPoints(int week, WeekWeights weights) {
        sortBy(SortKey::ByWeightedProjectedPoints, week, weights);
    }
    void sortByWeightedRating(int week, WeekWeights weights) {
        sortBy(SortKey::ByWeightedRating, week, weights);
    }

    void sortBy(SortKey key, int week, const WeekWeights& weights) {
        sortPlayerLists(static_cast<Owner&>(*this).sortableLists(), key, week, weights);
    }
};

}  // namespace rostrix
