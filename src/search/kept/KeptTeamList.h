#pragma once

#include <cstddef>
#include <vector>

#include "search/engine/SearchProblem.h"

namespace rostrix {

// The list of best teams of a search and its rule: a team that beat the threshold is
// appended; once the list holds more than keepCount teams it is stable-sorted by ascending
// total points, reversed, and its last team dropped, and the total of the new last team
// becomes the threshold. Equal totals therefore swap their order at every overflow.
// A team whose lineup (its people, whatever their positions) the list already holds is not
// appended: each lineup appears once, at the place its first placement to beat the threshold
// took. A later placement of a lineup that dropped off cannot come back with the same total,
// which is at most the threshold by then.
class KeptTeamList {
public:
    explicit KeptTeamList(std::size_t keepCount);

    // -infinity until the list first overflows.
    double threshold() const { return currentThreshold; }
    void keep(KeptTeam team);
    std::vector<KeptTeam> release();

private:
    std::size_t keepCount;
    double currentThreshold;
    std::vector<KeptTeam> teams;
    std::vector<std::size_t> order;  // scratch of the sort
    std::vector<KeptTeam> reordered;
};

}  // namespace rostrix
