#pragma once

#include "data/PlayerManager.h"
#include "data/PlayerSorting.h"
#include "data/WeekWeights.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

// Orders the pool's lists and the candidates by one key, as after a change of week, sort or
// candidates; the name order reads no week, so it works on a pool without statistics.
void sortPoolAndCandidates(PlayerManager& pool, BestTeamSearch& search, SortKey key, int week,
                           const WeekWeights& weights);

}  // namespace rostrix
