#pragma once

#include <string>
#include <vector>

#include "Player.h"
#include "Team.h"

namespace rostrix {

// A player as the loaders leave it: a team and a cost per week, then season-to-date totals.
Player samplePlayer(const std::string& name, const Team* team, const std::vector<double>& costs,
                    const std::vector<double>& cumulativePoints,
                    const std::vector<double>& cumulativeGames);

}  // namespace rostrix
