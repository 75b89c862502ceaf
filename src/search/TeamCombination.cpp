/*
 * Keeps a team's players and running totals. addPlayer adds a copy only after addToTeamTotals
 * accepts the player's cost and points for the set week and weights.
 */
#include "search/TeamCombination.h"

#include "search/engine/TeamTotals.h"

namespace rostrix {

void TeamCombination::clearTeam() {
    players.clear();
    totalCost = 0;
    totalPoints = 0;
}

bool TeamCombination::addPlayer(const Player& player) {
    if (!addToTeamTotals(totalCost, totalPoints, player.costInWeek(week),
                         player.weightedProjectedPoints(week, weights), salaryCap)) {
        return false;
    }
    players.push_back(player);
    return true;
}

}  // namespace rostrix
