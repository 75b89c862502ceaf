/*
 * Turns one player's figures for a week into the text of a grid row, and gives the grid's column
 * labels and widths. playerGridColumns and playerGridRow list the ten columns in the same order,
 * and longestColumnTexts picks, per column, the text to measure when a column is widened.
 */
#include "PlayerGridText.h"

#include "TextUtil.h"

namespace rostrix {

const std::array<PlayerGridColumn, playerGridColumnCount>& playerGridColumns() {
    // The table is built on the first call only, and the returned reference stays valid for the
    // rest of the run; its order must match the cell indices filled below.
    static const std::array<PlayerGridColumn, playerGridColumnCount> columns{{
        {"Name", 130},
        {"Team", 35},
        {"Cost", 35},
        {"Pts", 35},
        {"Gms", 35},
        {"Pts/Gm", 50},
        {"*Pts/Gm*", 65},
        {"Gms", 40},
        {"*Proj Pts*", 65},
        {"*Rating*", 55},
    }};
    return columns;
}

std::vector<std::string> playerGridRow(const Player& player, int week, const WeekWeights& weights) {
    std::vector<std::string> cells(playerGridColumnCount);
    cells[0] = player.name;
    // The check is against this player's own weekCount, which keeps the cumulative arrays below in
    // range; for week -1 only the name cell is filled.
    if (week < 0 || static_cast<unsigned>(week) >= player.weekCount) {
        return cells;
    }
    const auto w = static_cast<size_t>(week);
    cells[1] = player.teamInWeek(week).name;
    cells[2] = formatDouble(player.costInWeek(week));
    cells[3] = formatDouble(player.cumulativePoints[w]);
    cells[4] = formatDouble(player.cumulativeGames[w]);
    cells[5] = formatDouble(player.pointsPerGame(week));
    cells[6] = formatDouble(player.weightedPointsPerGame(week, weights));
    cells[7] = formatDouble(player.gamesThisWeek(week));
    cells[8] = formatDouble(player.weightedProjectedPoints(week, weights));
    cells[9] = formatDouble(player.weightedRating(week, weights));
    return cells;
}

std::vector<std::string> longestColumnTexts(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> longest;
    for (const std::vector<std::string>& row : rows) {
        // Rows may differ in length, so longest grows to the widest row seen; rows of 2 and 3
        // cells give 3 entries.
        if (longest.size() < row.size()) {
            longest.resize(row.size());
        }
        for (size_t column = 0; column < row.size(); ++column) {
            if (row[column].size() > longest[column].size()) {
                longest[column] = row[column];
            }
        }
    }
    return longest;
}

}  // namespace rostrix
