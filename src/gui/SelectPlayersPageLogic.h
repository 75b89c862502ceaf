#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/PlayerManager.h"
#include "data/PlayerSorting.h"
#include "data/WeekWeights.h"
#include "search/BestTeamSearch.h"

namespace rostrix {

// The decisions of the Select Players tab, free of wx.

// One column of the player grids.
struct PlayerGridColumn {
    const char* label;
    int width;
};

constexpr int kPlayerGridColumnCount = 10;

// Name, Team, Cost, Pts, Gms, Pts/Gm, *Pts/Gm*, Gms (this week), *Proj Pts*, *Rating*.
const std::array<PlayerGridColumn, kPlayerGridColumnCount>& playerGridColumns();

// The ten cell texts of a player's row for a 0-based week. A week the player has no
// statistics for (none selected, or a pool without statistics files) leaves every figure
// cell empty, so that nothing is read for a week that does not exist.
std::vector<std::string> playerGridRow(const Player& player, int week, const WeekWeights& weights);

// The rows of a grid showing `players` in list order.
std::vector<std::vector<std::string>> playerGridRows(const std::vector<Player>& players, int week,
                                                     const WeekWeights& weights);

// Per row of `playerGridRows`, empty for a row showing its week's own figures, or the note
// naming the week its figures were carried over from (the week's files do not list the
// player); such a row is marked.
std::vector<std::string> playerGridRowNotes(const std::vector<Player>& players, int week);

// Per column, the longest of the rows' texts (the first of equal length): the one to measure
// when a column is widened to show its texts whole.
std::vector<std::string> longestColumnTexts(const std::vector<std::vector<std::string>>& rows);

// The entries of the "Sort By:" selector, in order ("Name", ..., "*Rating*").
const std::vector<std::string>& sortEntryLabels();
// The key of the entry whose text equals `label` exactly; false when none does.
bool sortKeyFromLabel(const std::string& label, SortKey& key);

// The "Sort By:" entry a click on the heading of grid column `column` chooses: the columns
// show the entries' figures in the entries' order. -1 for no column (the row labels).
int sortEntryForColumn(int column);

// What a key pressed in a player grid does, where the grid's own answer would trap the
// keyboard or select too little.
enum class GridKey { Tab, Enter, LetterA, Other };
enum class GridKeyAction { GridDefault, OpenCard, FocusNext, FocusPrevious, SelectAll };
GridKeyAction gridKeyAction(GridKey key, bool shift, bool control, bool alt);

// Orders every roster of the pool and then every candidate list by the "Sort By:" entry
// `label` for the 0-based `week`. A label that names no entry sorts nothing; without a week
// (a pool with no statistics) only the name order, which reads no week, is applied.
// Returns whether anything was sorted.
bool sortPoolAndCandidates(PlayerManager& playerManager, BestTeamSearch& search,
                           const std::string& label, int week, const WeekWeights& weights);

// The items of the "On Week:" selector: the week numbers 1 to weekCount.
std::vector<std::string> weekSelectorItems(unsigned weekCount);

// A block of selected grid rows, top and bottom included.
struct RowBlock {
    int topRow = 0;
    int bottomRow = 0;
};

// Every row of the blocks, block by block and top to bottom within a block. Overlapping
// blocks can name a row twice; it is listed once, where it first appears.
std::vector<int> rowsOfBlocks(const std::vector<RowBlock>& blocks);

// The summary under the Add buttons: "<plural>: <candidates>/<picks> - " for every position,
// then the count of possible teams and " possible teams".
std::string candidateSummaryText(const std::vector<std::string>& pluralNames,
                                 const BestTeamSearch& search);

}  // namespace rostrix
