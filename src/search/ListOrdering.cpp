/*
 * Sorts the pool's lists and the search's candidates by one key; the name order uses week 0.
 */
#include "search/ListOrdering.h"

namespace rostrix {

void sortPoolAndCandidates(PlayerManager& pool, BestTeamSearch& search, SortKey key, int week,
                           const WeekWeights& weights) {
    const int sortWeek = key == SortKey::ByName ? 0 : week;
    pool.sortBy(key, sortWeek, weights);
    search.sortBy(key, sortWeek, weights);
}

}  // namespace rostrix
