/*
 * Holds the decisions behind the Select Players tab: the columns and cell texts of the player
 * lists, the sort entries and how a label or heading becomes a sort key, what keys do in a list,
 * and the candidate summary. Columns and sort entries share one order, so column i, label i and
 * SortKey value i describe the same figure. sortPoolAndCandidates turns a label into a key and
 * refuses any sort but name when there is no valid week.
 */
#include "gui/SelectPlayersPageLogic.h"

#include <set>

#include "data/CarriedWeeks.h"
#include "data/TextUtil.h"
#include "search/ListOrdering.h"

namespace rostrix {

const std::array<PlayerGridColumn, kPlayerGridColumnCount>& playerGridColumns() {
    // Labels are untranslated; the page translates them for display. Two headings read Gms: column
    // 4 holds games up to the week, and column 7 holds games in that week.
    static const std::array<PlayerGridColumn, kPlayerGridColumnCount> columns{{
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
    std::vector<std::string> cells(kPlayerGridColumnCount);
    cells[0] = player.name;
    // With no week, or a week past this player's data, only the name is filled and the other nine
    // cells stay empty.
    if (week < 0 || static_cast<unsigned>(week) >= player.weekCount) {
        return cells;
    }
    const auto w = static_cast<size_t>(week);
    cells[1] = player.teamInWeek(week).name;
    cells[2] = formatDouble(player.costInWeek(week));
    // Points and games are cumulative up to the week, read straight from the player's arrays. The
    // starred figures further on apply the week weights.
    cells[3] = formatDouble(player.cumulativePoints[w]);
    cells[4] = formatDouble(player.cumulativeGames[w]);
    cells[5] = formatDouble(player.pointsPerGame(week));
    cells[6] = formatDouble(player.weightedPointsPerGame(week, weights));
    cells[7] = formatDouble(player.gamesThisWeek(week));
    cells[8] = formatDouble(player.weightedProjectedPoints(week, weights));
    cells[9] = formatDouble(player.weightedRating(week, weights));
    return cells;
}

std::vector<std::vector<std::string>> playerGridRows(const std::vector<Player>& players, int week,
                                                     const WeekWeights& weights) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(players.size());
    for (const Player& player : players) {
        rows.push_back(playerGridRow(player, week, weights));
    }
    return rows;
}

std::vector<std::string> playerGridRowNotes(const std::vector<Player>& players, int week) {
    std::vector<std::string> notes;
    notes.reserve(players.size());
    for (const Player& player : players) {
        notes.push_back(carriedWeeksNote(carriedWeeks(player, week), week));
    }
    return notes;
}

// Picks by string length, not drawn width. A longer row extends the result. For example, rows
// {"Al","12.5"} and {"Bobby","3"} give {"Bobby","12.5"}.
std::vector<std::string> longestColumnTexts(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> longest;
    for (const std::vector<std::string>& row : rows) {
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

// In the order of SortKey.
const std::vector<std::string>& sortEntryLabels() {
    static const std::vector<std::string> labels = {"Name",
                                                    "Team",
                                                    "Cost",
                                                    "Points",
                                                    "Games",
                                                    "Points Per Game",
                                                    "*Points Per Game*",
                                                    "Games This Week",
                                                    "*Projected Points*",
                                                    "*Rating*"};
    return labels;
}

int sortEntryForColumn(int column) {
    // A column and its sort entry share an index, so a column maps to itself; anything outside
    // both ranges gives -1.
    if (column < 0 || column >= kPlayerGridColumnCount ||
        static_cast<size_t>(column) >= sortEntryLabels().size()) {
        return -1;
    }
    return column;
}

// Any key with Alt held is left to the grid. Shift+Tab gives FocusPrevious, while Ctrl+Shift+A and
// Ctrl+Enter give GridDefault.
GridKeyAction gridKeyAction(GridKey key, bool shift, bool control, bool alt) {
    if (alt) {
        return GridKeyAction::GridDefault;
    }
    switch (key) {
        // Tab and Ctrl+Tab leave the grid; the arrow keys move within it.
        case GridKey::Tab:
            return shift ? GridKeyAction::FocusPrevious : GridKeyAction::FocusNext;
        case GridKey::LetterA:
            return control && !shift ? GridKeyAction::SelectAll : GridKeyAction::GridDefault;
        case GridKey::Enter:
            return !shift && !control ? GridKeyAction::OpenCard : GridKeyAction::GridDefault;
        case GridKey::Other:
            break;
    }
    return GridKeyAction::GridDefault;
}

// A label's index in sortEntryLabels is cast to SortKey. An unknown label leaves key unchanged and
// returns false.
bool sortKeyFromLabel(const std::string& label, SortKey& key) {
    const auto& labels = sortEntryLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == label) {
            key = static_cast<SortKey>(i);
            return true;
        }
    }
    return false;
}

bool sortPoolAndCandidates(PlayerManager& playerManager, BestTeamSearch& search,
                           const std::string& label, int week, const WeekWeights& weights) {
    SortKey key = SortKey::ByName;
    if (!sortKeyFromLabel(label, key)) {
        return false;
    }
    // A name sort needs no week; every other key needs a week below the pool's count, or nothing
    // is sorted and false is returned.
    if (key != SortKey::ByName &&
        (week < 0 || static_cast<unsigned>(week) >= playerManager.getWeekCount())) {
        return false;
    }
    sortPoolAndCandidates(playerManager, search, key, week, weights);
    return true;
}

// Items read from 1 while the selector's index counts from 0, so item "3" is week index 2.
std::vector<std::string> weekSelectorItems(unsigned weekCount) {
    std::vector<std::string> items;
    for (unsigned week = 1; week <= weekCount; ++week) {
        items.push_back(std::to_string(week));
    }
    return items;
}

// Blocks are inclusive at both ends and their rows are listed in first-seen order, with repeats
// dropped. Blocks 2–4 and 3–5 give 2, 3, 4, 5, and a block whose bottom is above its top adds
// nothing.
std::vector<int> rowsOfBlocks(const std::vector<RowBlock>& blocks) {
    std::vector<int> rows;
    std::set<int> seen;
    for (const RowBlock& block : blocks) {
        for (int row = block.topRow; row <= block.bottomRow; ++row) {
            if (seen.insert(row).second) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

namespace {

// A position with no name gives an empty string rather than reading past the names.
std::string nameAt(const std::vector<std::string>& names, unsigned position) {
    return position < names.size() ? names[position] : std::string();
}

}  // namespace

std::string candidateSummaryText(const std::vector<std::string>& pluralNames,
                                 const BestTeamSearch& search) {
    std::string text;
    // Every position, the last included, is followed by " - ". Two positions named Guards and
    // Centers with 3 of 2 and 1 of 2 picks give "Guards: 3/2 - Centers: 1/2 - ", followed by the
    // count of possible teams.
    for (unsigned i = 0; i < search.positionCount; ++i) {
        text += nameAt(pluralNames, i) + ": " + std::to_string(search.candidateCount(i)) + "/" +
                std::to_string(search.picksPerPosition[i]) + " - ";
    }
    return text + formatDouble(search.possibleTeams) + " possible teams";
}

}  // namespace rostrix
