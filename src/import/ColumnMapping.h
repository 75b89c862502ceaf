#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "import/CsvTable.h"

namespace rostrix {

// The three kinds of weekly file that a CSV can feed.
enum class WeekFileKind { Info, Stats, Games };

// What a column holds. Games means a player's season games in a statistics CSV and a team's
// games of the week in a games CSV.
enum class ColumnRole { Name, Team, Cost, Points, Games };

// "--column cost=Salary" (every file with that role) or "--column stats.games=GP" (one kind).
struct ColumnOverride {
    std::optional<WeekFileKind> kind;
    ColumnRole role = ColumnRole::Name;
    std::string header;
};

bool parseColumnOverride(const std::string& text, ColumnOverride& result,
                         std::string& errorMessage);

// "name", "team", "cost", "points", "games" and "info", "stats", "games".
std::string roleName(ColumnRole role);
std::string kindName(WeekFileKind kind);

// The roles a file of this kind needs, in the order of the weekly file's lines.
std::vector<ColumnRole> rolesOf(WeekFileKind kind);

// Header names that hold a role, most specific first, compared without regard to case,
// accents and punctuation.
std::vector<std::string> synonymsOf(WeekFileKind kind, ColumnRole role);

// Season counts, which never give a team's games of the week.
std::vector<std::string> seasonGamesHeaders();

// The columns a table gives one kind of weekly file, as proposed to the user (a window lists
// `candidates` and lets the user pick; the command line takes --column).
struct ColumnChoice {
    size_t headerIndex = 0;   // the header's index in the table's records
    size_t headerFields = 0;  // fields of the header, without empty ones at its end
    std::map<ColumnRole, size_t> columns;
    // Every column that could give a role, the chosen one first; a team column for a
    // statistics file is taken when there is one, to tell a traded player's total row.
    std::map<ColumnRole, std::vector<size_t>> candidates;
    std::vector<std::string> notes;  // lines skipped above the header
    // "cost from 'Salary'" for each role, in the file's order of roles.
    std::vector<std::string> taken;
};

// Finds the header (the first record that names a name column, or the team column of a games
// file; or the record beginning on line `headerLine`) and each role's column in it: from the
// overrides for this kind, or else from the synonyms. A header that names a figure exactly
// ("Games This Week") is preferred to a plain one ("Games"); two columns of the same strength
// for one role are refused with both names and the --column that settles it. Fails with a
// message that names the file, the header line and the role.
bool chooseColumns(const CsvTable& table, WeekFileKind kind,
                   const std::vector<ColumnOverride>& overrides, std::optional<unsigned> headerLine,
                   ColumnChoice& choice, std::string& errorMessage);

// What the synonyms propose for one role of a header: every column that could give it (the
// strongest first), the one column when a single strongest one exists, and otherwise the reason
// none is taken (no column, or two of the same strength), as chooseColumns would refuse it.
struct RoleProposal {
    std::vector<size_t> candidates;
    std::optional<size_t> column;
    std::string refusal;
    bool ambiguous = false;  // two columns of the same strength
};

// chooseColumns' findings for every role at once, so that a window can preset each role and
// let the user settle the refused ones.
struct ColumnProposal {
    size_t headerIndex = 0;
    size_t headerFields = 0;
    std::vector<std::string> notes;
    std::map<ColumnRole, RoleProposal> roles;
};

// As chooseColumns, without stopping at a refused role; false (with the message) only when the
// table has no header at all.
bool proposeColumns(const CsvTable& table, WeekFileKind kind,
                    const std::vector<ColumnOverride>& overrides,
                    std::optional<unsigned> headerLine, ColumnProposal& proposal,
                    std::string& errorMessage);

// The choice of the given columns (by index into the header at `headerIndex`) for one kind of
// file, with its "taken" texts; roles without a column are left out.
ColumnChoice choiceFromColumns(const CsvTable& table, WeekFileKind kind, size_t headerIndex,
                               const std::map<ColumnRole, size_t>& columns);

// chooseColumns' columns alone.
bool findColumns(const CsvTable& table, WeekFileKind kind,
                 const std::vector<ColumnOverride>& overrides,
                 std::map<ColumnRole, size_t>& columns, std::string& errorMessage);

}  // namespace rostrix
