#pragma once

#include <vector>

#include "data/Player.h"
#include "data/WeekWeights.h"

namespace rostrix {

// One team of a search result: copies of its players with their totals for the searched week.
class TeamCombination {
public:
    void clearTeam();
    // Adds the player's cost; refuses the player (false) when the new total is above the cap,
    // otherwise adds its weighted projected points and a copy of it.
    bool addPlayer(const Player& player);

    double salaryCap = 0;
    std::vector<Player> players;
    double totalCost = 0;
    double totalPoints = 0;
    int week = 0;
    WeekWeights weights;
};

}  // namespace rostrix
