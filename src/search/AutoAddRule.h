#pragma once

#include <cstddef>

namespace rostrix {

class BestTeamSearch;
class Player;
class PlayerManager;

// How many players Auto Add takes from the top of a position's list: 2 * picks + 3, or all
// of them when the position holds fewer.
std::size_t autoAddCount(unsigned picks, std::size_t playerCount);

// Whether the player is already among the position's candidates: a copy of the same roster
// entry (same name, and the same team, cost and statistics every week).
bool isCandidate(const BestTeamSearch& search, unsigned position, const Player& player);

// Adds the player as a candidate of the position unless it already is one, so that no team
// can hold the same player twice. Returns whether it was added.
bool addNewCandidate(BestTeamSearch& search, unsigned position, const Player& player);

// Adds the top players of every position's list, in the list's present order, as candidates;
// those already among the candidates are skipped.
void addAutoCandidates(BestTeamSearch& search, const PlayerManager& pool);

}  // namespace rostrix
