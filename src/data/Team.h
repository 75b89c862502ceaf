#pragma once

#include <string>
#include <vector>

namespace rostrix {

// A team and the games it plays each week. A team named "---" means no team and counts no games.
class Team {
public:
    Team();
    explicit Team(std::string teamName);

    double gamesInWeek(int week) const;

    std::string name;
    std::vector<double> gamesByWeek;
};

// The shared "---" team of players who have no team in a week.
extern const Team noTeam;

}  // namespace rostrix
