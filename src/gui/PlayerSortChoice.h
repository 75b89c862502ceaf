#pragma once

#include <string>

#include "BestTeamSearch.h"
#include "PlayerManager.h"
#include "WeekWeights.h"

namespace rostrix {

// Orders every roster of the pool and then every candidate list by the "Sort By:" entry
// `label` for the 0-based `week`. A label that names no entry sorts nothing; without a week
// (a pool with no statistics) only the name order, which reads no week, is applied.
// Returns whether anything was sorted.
bool sortPoolAndCandidates(PlayerManager& playerManager, BestTeamSearch& search,
                           const std::string& label, int week, const WeekWeights& weights);

}  // namespace rostrix
