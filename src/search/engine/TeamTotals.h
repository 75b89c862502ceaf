#pragma once

namespace rostrix {

// One step of building a team: the cost is added first; a player whose cost takes the total
// above the cap is refused (false) and adds no points.
inline bool addToTeamTotals(double& totalCost, double& totalPoints, double cost, double points,
                            double salaryCap) {
    totalCost += cost;
    if (totalCost > salaryCap) {
        return false;
    }
    totalPoints += points;
    return true;
}

}  // namespace rostrix
