#include "AutoAddRule.h"

#include <algorithm>

#include "BestTeamSearch.h"
#include "PlayerManager.h"

namespace rostrix {

std::size_t autoAddCount(unsigned picks, std::size_t playerCount) {
    const std::size_t wanted = 2 * static_cast<std::size_t>(picks) + 3;
    return std::min(wanted, playerCount);
}

void addAutoCandidates(BestTeamSearch& search, const PlayerManager& pool) {
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        const std::size_t count =
            autoAddCount(pool.picksPerPosition[position], pool.positionPlayers[position].size());
        for (std::size_t row = 0; row < count; ++row) {
            search.addCandidate(position, pool.getPlayer(position, static_cast<unsigned>(row)));
        }
    }
}

}  // namespace rostrix
