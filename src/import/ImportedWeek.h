#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/NumberText.h"
#include "import/ColumnMapping.h"
#include "import/CsvTable.h"
#include "import/NameMatcher.h"

namespace rostrix {

// A row of a player on no roster: real tables list the whole league, so these are left out
// (close roster names are looked up only when the row is shown).
struct SkippedRow {
    std::string where;  // "file line N"
    std::string sourceName;
};

// A row whose name fits several roster names equally: the user must say which.
struct AmbiguousRow {
    std::string where;  // "file line N"
    std::string sourceName;
    std::vector<std::string> alternatives;
};

// One line group of a weekly file to write: a roster name (or a team, for games) and its
// values: team and cost, season points and games, or the team's games of the week.
struct ImportedEntry {
    unsigned line = 0;  // the CSV line it came from
    std::string key;
    std::string team;
    double first = 0;
    double second = 0;
};

// The rows of one CSV read for one kind of weekly file, checked and matched to roster names.
struct ImportedWeek {
    WeekFileKind kind = WeekFileKind::Info;
    std::vector<ImportedEntry> entries;     // one per roster name or team, in CSV order
    std::vector<std::string> errors;        // values that are not what the file needs
    std::vector<std::string> unmatched;     // rows whose name fits several roster names
    std::vector<AmbiguousRow> ambiguous;    // the same rows, for a window to list
    std::vector<std::string> notes;         // names taken as a roster name spelled otherwise
    std::vector<SkippedRow> skipped;        // rows of players on no roster
    std::set<std::string> rosterNamesSeen;  // every roster name with a row, even blank
    std::vector<std::string> unmatchedSourceNames;  // as written in the CSV
};

// How rows are read beyond what the columns say.
struct RowRules {
    NumberRules numbers;
    bool allowManyWeekGames = false;  // a team's games of the week above 7
};

// Reads every record after the header. A player row whose values are all empty names the
// player but lists nothing for this week (the store then carries last week over). Rows that
// repeat a name with the same values are taken once; with other values they are an error.
// Tables as sites publish them are read as meant: repeated header lines and summary rows
// (blank names, "League Average", "Total") are skipped; a traded player's total row ("TOT",
// "2TM", ...) gives his season figures and his last team's row his team; a team cell listing
// several teams ("TOR, MTL") means the last. A row with more fields than the header is refused
// (trailing empty fields excepted), since a separator inside an unquoted value shifts every
// later field.
ImportedWeek readImportedWeek(const CsvTable& table, WeekFileKind kind, const ColumnChoice& choice,
                              const NameMatcher& matcher, const RowRules& rules);

}  // namespace rostrix
