#include "SamplePlayers.h"

namespace rostrix {

Player samplePlayer(const std::string& name, const Team* team, const std::vector<double>& costs,
                    const std::vector<double>& cumulativePoints,
                    const std::vector<double>& cumulativeGames) {
    Player player;
    player.setName(name);
    for (double cost : costs) {
        player.addCost(cost);
        player.teamByWeek.push_back(team);
    }
    for (size_t week = 0; week < cumulativePoints.size(); ++week) {
        player.setStatsCumulative(cumulativePoints[week], cumulativeGames[week]);
    }
    return player;
}

}  // namespace rostrix
