#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "data/PlayerManager.h"
#include "data/SessionFile.h"
#include "data/WeekWeights.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

// The decisions of the main window as a whole, free of wx.

// The window's title with the open pool: "Rostrix v0.1.0 - <pool>", or the bare name and version
// while no pool is named.
std::string windowTitle(const std::string& poolName);

// The pool's name from its folder ("./data/<pool>").
std::string poolNameOfDirectory(const std::string& poolDirectory);

// The window's work as the session file keeps it.
SavedSession captureSession(const BestTeamSearch& search, int week, const std::string& sortEntry,
                            const WeekWeights& weights);

// What a saved session gives a freshly loaded pool, fitted to the pool as it is now.
struct RestoredSession {
    // 0-based; -1 when the pool has no week.
    int week = -1;
    // Index into the "Sort By:" entries.
    int sortEntry = 0;
    // One weight (0 to 100) per week of the pool; weeks the session did not know weigh 1.
    WeekWeights weights;
    // Per position, the roster's players named by the session, in the session's order.
    std::vector<std::vector<Player>> candidates;
};

// Fits `saved` to `pool`: a chosen week the pool no longer has falls back to its last week, an
// unknown sort entry to the first, and each candidate whose name is no longer on its position's
// roster is dropped with one line on `console`. A name listed twice is kept once.
RestoredSession restoreSession(const PlayerManager& pool, const SavedSession& saved,
                               std::ostream& console);

// The session a pool starts with when it has none: the last week, the first sort entry,
// every weight 1 and no candidates.
RestoredSession freshSession(const PlayerManager& pool);

// Reads the session file of the pool in `pool.dataDirectory` and fits it to the pool; a missing
// or damaged file gives the fresh session and one line on `console`.
RestoredSession loadSession(const PlayerManager& pool, std::ostream& console);

// Writes the session file of the pool; false with `errorMessage` when it could not.
bool saveSession(const PlayerManager& pool, const SavedSession& session, std::string& errorMessage);

}  // namespace rostrix
