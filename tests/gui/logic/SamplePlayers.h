#pragma once

#include <string>
#include <vector>

#include "data/Player.h"
#include "data/Team.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

// A player as the loaders leave it: a team and a cost per week, then season-to-date totals.
Player samplePlayer(const std::string& name, const Team* team, const std::vector<double>& costs,
                    const std::vector<double>& cumulativePoints,
                    const std::vector<double>& cumulativeGames);

// Adds `count` players named P0, P1, ... without figures as candidates of the position.
void addSampleCandidates(BestTeamSearch& search, unsigned position, unsigned count);

}  // namespace rostrix
