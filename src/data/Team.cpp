/*
 * Defines the shared no-team value and the week lookup of games.
 */
#include "data/Team.h"

#include <utility>

namespace rostrix {

const Team noTeam;

Team::Team() : name("---") {}

Team::Team(std::string teamName) : name(std::move(teamName)) {}

double Team::gamesInWeek(int week) const {
    // Returns 0 for the "---" team, for a negative week, or for an index past gamesByWeek, such as
    // index 4 of four weeks.
    if (name == "---" || week < 0 || static_cast<size_t>(week) >= gamesByWeek.size()) {
        return 0;
    }
    return gamesByWeek[static_cast<size_t>(week)];
}

}  // namespace rostrix
