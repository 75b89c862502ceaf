/*
 * Applies one "Sort By:" entry to the pool's rosters and to the search's candidate lists with the
 * same key, week and weights, so both keep the same order.
 */
#include "PlayerSortChoice.h"

#include "PlayerSorting.h"

namespace rostrix {

bool sortPoolAndCandidates(PlayerManager& playerManager, BestTeamSearch& search,
                           const std::string& label, int week, const WeekWeights& weights) {
    SortKey key = SortKey::ByName;
    if (!sortKeyFromLabel(label, key)) {
        return false;
    }
    // Only the name order may be applied without a valid week.
    if (key != SortKey::ByName &&
        (week < 0 || static_cast<unsigned>(week) >= playerManager.getWeekCount())) {
        return false;
    }
    const int sortWeek = key == SortKey::ByName ? 0 : week;
    playerManager.sortBy(key, sortWeek, weights);
    search.sortBy(key, sortWeek, weights);
    return true;
}

}  // namespace rostrix
