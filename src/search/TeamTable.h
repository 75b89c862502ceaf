#pragma once

#include <string>
#include <vector>

#include "data/Player.h"
#include "data/PlayerManager.h"
#include "search/TeamCombination.h"

namespace rostrix {

// The kept teams as a table with a row per player, as the command line's CSV report and the
// window's Copy and Export give them.

// A player of a team with the singular name of the position it was picked for.
struct TeamMember {
    std::string position;
    const Player* player;
};

// The players of a team, position by position, in the pool's order.
std::vector<TeamMember> teamMembers(const TeamCombination& team, const PlayerManager& pool);

// "Rank", "Team Points", "Team Cost", "Position", "Name", "Team", "Cost", "Projected Points".
const std::vector<std::string>& teamTableHeader();

// A row per player of each team, rank from `firstRank`; numbers as the pool files write them.
// `week` is the 0-based week searched.
std::vector<std::vector<std::string>> teamTableRows(const std::vector<TeamCombination>& teams,
                                                    const PlayerManager& pool, int week,
                                                    size_t firstRank = 1);

// The header and the rows as CSV records (CR LF), with `separator` between fields.
std::string teamTableText(const std::vector<std::vector<std::string>>& rows, char separator);

}  // namespace rostrix
