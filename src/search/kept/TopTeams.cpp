/*
 * Keeps the highest-scoring teams in descending order of total, each team's indices stored flat at
 * rank times team size. offer shifts weaker entries down to make room, and once the list is full
 * the floor becomes the last total, so weaker teams are refused at once.
 */
#include "search/kept/TopTeams.h"

#include <algorithm>
#include <limits>

namespace rostrix {

TopTeams::TopTeams(std::size_t teams, std::size_t size)
    : capacity(teams),
      teamSize(size),
      currentFloor(-std::numeric_limits<double>::infinity()),
      totals(teams),
      indices(teams * size) {}

void TopTeams::offer(double teamTotal, const unsigned* teamElements) {
    if (capacity == 0 || !(teamTotal > currentFloor)) {
        return;
    }
    // The new team goes after every team of at least its total; a full list drops its last.
    std::size_t at = count < capacity ? count : capacity - 1;
    // Equal totals stop the shift, so a tie ranks after the teams already kept.
    while (at > 0 && totals[at - 1] < teamTotal) {
        totals[at] = totals[at - 1];
        std::copy_n(&indices[(at - 1) * teamSize], teamSize, &indices[at * teamSize]);
        --at;
    }
    totals[at] = teamTotal;
    std::copy_n(teamElements, teamSize, &indices[at * teamSize]);
    count = std::min(count + 1, capacity);
    if (full()) {
        currentFloor = totals[capacity - 1];
    }
}

bool TopTeams::leadsClearly(std::size_t leading, double gap) const {
    if (leading == 0 || leading >= count) {
        return false;
    }
    for (std::size_t i = 1; i < leading; ++i) {
        if (!(totals[i - 1] > totals[i])) {
            return false;
        }
    }
    return totals[leading - 1] > totals[leading] + gap;
}

}  // namespace rostrix
