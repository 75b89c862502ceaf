#pragma once

#include "data/WeekWeights.h"
#include "search/BestTeamSearch.h"

class wxWindow;

namespace rostrix {

// Runs bestTeamSearch.computeBestTeams on a worker thread while the window keeps repainting
// (its input is blocked meanwhile, so the candidates cannot change under the search). A search
// that takes longer than about a second shows a progress dialog whose Cancel stops it; the
// previous results then stay. True when the search completed.
bool runSearchWithProgress(wxWindow* parent, BestTeamSearch& search, int week, double salaryCap,
                           int keepCount, const WeekWeights& weights);

}  // namespace rostrix
