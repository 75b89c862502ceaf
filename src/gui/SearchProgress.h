#pragma once

#include <functional>
#include <optional>

#include "data/WeekWeights.h"
#include "search/BestTeamSearch.h"

class wxWindow;

namespace rostrix {

// What the window hears from a search while it runs; both are called on the GUI thread.
struct SearchWatchers {
    // The best teams are final (bestTeams holds them) while the valid teams are still counted.
    std::function<void()> teamsKnown;
    // About every quarter of a second: how long the search has run, and the time left when
    // the search can tell.
    std::function<void(long elapsedMs, std::optional<long> leftMs)> tick;
};

// Runs bestTeamSearch.computeBestTeams on a worker thread while the window keeps repainting
// (its input is blocked meanwhile, so the candidates cannot change under the search). A search
// that takes longer than about a second shows a progress dialog whose Cancel stops it: before
// the best teams are known the previous results stay; after, the new teams stay without the
// count.
SearchEnd runSearchWithProgress(wxWindow* parent, BestTeamSearch& search, int week,
                                double salaryCap, int keepCount, const WeekWeights& weights,
                                const SearchWatchers& watchers);

}  // namespace rostrix
