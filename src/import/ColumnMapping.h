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

// The index of each role's column in the table's first record (its header), from the
// overrides for this kind or else the first synonym found. Fails with a message that names the
// file, the header line and the role missing.
bool findColumns(const CsvTable& table, WeekFileKind kind,
                 const std::vector<ColumnOverride>& overrides,
                 std::map<ColumnRole, size_t>& columns, std::string& errorMessage);

}  // namespace rostrix
