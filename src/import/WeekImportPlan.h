#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/PlayerManager.h"
#include "data/SafeFile.h"
#include "data/WeekFiles.h"
#include "import/ColumnMapping.h"
#include "import/CsvTable.h"
#include "import/ImportedWeek.h"

namespace rostrix {

// One source of a week's import: a file to read, or a table already read (a window that was
// handed pasted text), for one kind of weekly file. Its columns are chosen as chooseColumns
// does unless `columns` fixes them.
struct WeekImportSource {
    WeekFileKind kind = WeekFileKind::Info;
    std::string path;
    std::optional<CsvTable> table;
    std::optional<ColumnChoice> columns;
};

// What the user asked of an import, beside the pool.
struct WeekImportRequest {
    std::string poolName;                   // as named in messages that suggest a next command
    std::optional<unsigned> week;           // default: each series' next week
    std::vector<WeekImportSource> sources;  // games first, then info, then statistics
    std::vector<ColumnOverride> overrides;
    std::optional<char> separator;      // default: found in each file
    std::optional<char> decimal;        // default: ',' in a ';' file, else '.'
    std::string encoding;               // default: found in each file
    std::optional<unsigned> headerRow;  // default: the first line naming a name column
    std::string namesFile;              // aliases: source name, roster name
    // Aliases given beside the file (names matched by hand in the window), applied after it.
    std::vector<std::pair<std::string, std::string>> aliases;
    bool force = false;              // replace existing weeks, accept more than 7 games this week
    bool carryMissing = false;       // a roster player without a row keeps last week
    std::optional<std::string> cap;  // the week's salary cap for salarycap.txt
};

// One weekly file the import would write, with what it was made of.
struct PlannedWeekFile {
    WeekFileKind kind = WeekFileKind::Info;
    unsigned week = 0;
    std::string sourceName;  // the table's file name as messages give it
    ImportedWeek imported;
    // Roster players that no row names (player files only, unless carried).
    std::vector<std::string> absentNames;
};

// Everything an import decides before it writes: which week each series gets, the files and
// their contents, and every reason not to write. Nothing is written here; the caller saves
// `files` all at once (replaceFiles) when `stops()` is false.
struct WeekImportPlan {
    std::vector<std::string> errors;             // wrong input: values, columns, weeks, the cap
    std::vector<std::string> unmatched;          // rows whose name fits several roster names
    std::vector<std::string> absentPlayerLines;  // "<file>: no row for <name> (close: ...)"
    std::vector<std::string> notes;              // how the files were read
    std::vector<std::string> takenAs;            // names taken as roster names spelled otherwise
    std::vector<SkippedRow> skipped;             // rows of players on no roster, each once
    std::vector<std::string> skippedSummaries;   // one line per file that skipped rows
    bool unreadable = false;                     // a named file cannot be read at all
    std::vector<PlannedWeekFile> parts;          // per source read, in source order
    std::vector<FileContent> files;              // what would be written, in order
    std::vector<std::string> summaries;          // "<path> (week N, M players)" per file
    std::map<const WeekSeries*, unsigned> writtenWeeks;

    bool stops() const {
        return !errors.empty() || !unmatched.empty() || !absentPlayerLines.empty();
    }
};

// Every roster name once, position by position in roster order.
std::vector<std::string> rosterNamesOf(const PlayerManager& pool);
// The first position whose roster holds the name, or positionCount when none does.
unsigned positionOfName(const PlayerManager& pool, const std::string& name);

// Plans the import of `request` into the pool `pool` (its settings and rosters read; its salary
// caps read when the request sets one). `errors` starts with `earlierErrors`. The matcher gets
// the aliases of the request first; `matcher` must hold the pool's roster names.
WeekImportPlan planWeekImport(const PlayerManager& pool, const WeekImportRequest& request,
                              NameMatcher& matcher, std::vector<std::string> earlierErrors = {});

}  // namespace rostrix
