#pragma once

#include <array>
#include <string>
#include <vector>

#include "Player.h"
#include "WeekWeights.h"

namespace rostrix {

// One column of the player grids of the Select Players tab.
struct PlayerGridColumn {
    const char* label;
    int width;
};

constexpr int playerGridColumnCount = 10;

// Name, Team, Cost, Pts, Gms, Pts/Gm, *Pts/Gm*, Gms (this week), *Proj Pts*, *Rating*.
const std::array<PlayerGridColumn, playerGridColumnCount>& playerGridColumns();

// The ten cell texts of a player's row for a 0-based week. A week the player has no
// statistics for (none selected, or a pool without statistics files) leaves every figure
// cell empty, so that nothing is read for a week that does not exist.
std::vector<std::string> playerGridRow(const Player& player, int week, const WeekWeights& weights);

// Per column, the longest of the rows' texts (the first of equal length): the one to measure
// when a column is widened to show its texts whole.
std::vector<std::string> longestColumnTexts(const std::vector<std::vector<std::string>>& rows);

}  // namespace rostrix
