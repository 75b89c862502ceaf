/*
 * Builds the test players and candidate lists for the GUI logic tests, using only Player's setters
 * and BestTeamSearch::addCandidate.
 */
#include "SamplePlayers.h"

namespace rostrix {

Player samplePlayer(const std::string& name, const Team* team, const std::vector<double>& costs,
                    const std::vector<double>& cumulativePoints,
                    const std::vector<double>& cumulativeGames) {
    Player player;
    player.setName(name);
    for (double cost : costs) {
        player.addCost(cost);
        // The team is recorded once per cost, so a player given no costs has no team in any week.
        player.teamByWeek.push_back(team);
    }
    for (size_t week = 0; week < cumulativePoints.size(); ++week) {
        // cumulativeGames must be at least as long as cumulativePoints; both hold season-to-date
        // totals, one entry per week.
        player.setStatsCumulative(cumulativePoints[week], cumulativeGames[week]);
    }
    return player;
}

void addSampleCandidates(BestTeamSearch& search, unsigned position, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        search.addCandidate(position, samplePlayer("P" + std::to_string(i), nullptr, {}, {}, {}));
    }
}

}  // namespace rostrix
