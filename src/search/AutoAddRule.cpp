/*
 * Chooses which players from the pool's lists become search candidates automatically, and keeps
 * duplicates out. addAutoCandidates walks each position and asks autoAddCount how many rows to
 * take from the top of the pool's list. It passes each row to addNewCandidate, which checks
 * isCandidate before calling BestTeamSearch::addCandidate. Duplicates are found by comparing the
 * whole roster entry field by field, not by name alone.
 */
#include "search/AutoAddRule.h"

#include <algorithm>

#include "data/PlayerManager.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

namespace {

bool sameRosterEntry(const Player& a, const Player& b) {
    return a.name == b.name && a.weekCount == b.weekCount && a.teamByWeek == b.teamByWeek &&
           a.costByWeek == b.costByWeek && a.cumulativePoints == b.cumulativePoints &&
           a.cumulativeGames == b.cumulativeGames;
}

}  // namespace

std::size_t autoAddCount(unsigned picks, std::size_t playerCount) {
    // With 2 picks this wants 7 players; a position listing only 5 gives 5 through the min.
    const std::size_t wanted = 2 * static_cast<std::size_t>(picks) + 3;
    return std::min(wanted, playerCount);
}

bool isCandidate(const BestTeamSearch& search, unsigned position, const Player& player) {
    // A position the search has no list for counts as holding no candidate, rather than indexing
    // past the end.
    if (position >= search.candidates.size()) {
        return false;
    }
    const std::vector<Player>& candidates = search.candidates[position];
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const Player& candidate) { return sameRosterEntry(candidate, player); });
}

bool addNewCandidate(BestTeamSearch& search, unsigned position, const Player& player) {
    if (isCandidate(search, position, player)) {
        return false;
    }
    search.addCandidate(position, player);
    return true;
}

void addAutoCandidates(BestTeamSearch& search, const PlayerManager& pool) {
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        const std::size_t count =
            autoAddCount(pool.picksPerPosition[position], pool.positionPlayers[position].size());
        for (std::size_t row = 0; row < count; ++row) {
            // The result is ignored: skipping an existing candidate is the intended outcome. Each
            // added player makes addCandidate recount the possible teams.
            addNewCandidate(search, position, pool.getPlayer(position, static_cast<unsigned>(row)));
        }
    }
}

}  // namespace rostrix
