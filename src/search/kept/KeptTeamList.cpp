#include "search/kept/KeptTeamList.h"

#include <limits>
#include <utility>

namespace rostrix {

KeptTeamList::KeptTeamList(std::size_t keep)
    : keepCount(keep), currentThreshold(-std::numeric_limits<double>::infinity()) {
    teams.reserve(keepCount + 1);
}

void KeptTeamList::keep(KeptTeam team) {
    if (!team.lineup.empty()) {
        for (const KeptTeam& held : teams) {
            if (held.lineup == team.lineup) {
                return;
            }
        }
    }
    teams.push_back(std::move(team));
    if (teams.size() <= keepCount) {
        return;
    }
    // A stable insertion sort of positions by ascending total, taking the teams from the last
    // to the first: the list before the new team is in non-increasing order, so each team
    // settles after passing only the ones it ties with.
    order.clear();
    for (std::size_t i = teams.size(); i-- > 0;) {
        const double total = teams[i].totalPoints;
        std::size_t at = order.size();
        while (at > 0 && teams[order[at - 1]].totalPoints >= total) {
            --at;
        }
        order.insert(order.begin() + static_cast<long>(at), i);
    }
    // Reversed, without the lowest one (order[0]), which drops off the end.
    reordered.clear();
    for (std::size_t i = order.size(); i-- > 1;) {
        reordered.push_back(std::move(teams[order[i]]));
    }
    teams.swap(reordered);
    currentThreshold = teams.back().totalPoints;
}

std::vector<KeptTeam> KeptTeamList::release() {
    return std::move(teams);
}

}  // namespace rostrix
