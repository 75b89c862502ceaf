#pragma once

#include <cstddef>

namespace rostrix {

class BestTeamSearch;
class PlayerManager;

// How many players Auto Add takes from the top of a position's list: 2 * picks + 3, or all
// of them when the position holds fewer.
std::size_t autoAddCount(unsigned picks, std::size_t playerCount);

// Adds the top players of every position's list, in the list's present order, as candidates.
void addAutoCandidates(BestTeamSearch& search, const PlayerManager& pool);

}  // namespace rostrix
