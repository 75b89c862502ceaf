#pragma once

#include <string>
#include <vector>

#include "TeamCombination.h"
#include "WeekWeights.h"

namespace rostrix {

// "Points: <total points> - Cost: <total cost>", one line of the best-teams list.
std::string teamLineText(const TeamCombination& team);

// The two lines shown instead of teams when no team is within the salary cap.
std::vector<std::string> noTeamLines();

// "<name> - Cost: <cost> - Pts: <weighted projected points>" for every player of the team,
// position by position, for the given week and weights.
std::vector<std::string> teamPlayerLines(const TeamCombination& team,
                                         const std::vector<unsigned>& picksPerPosition, int week,
                                         const WeekWeights& weights);

}  // namespace rostrix
