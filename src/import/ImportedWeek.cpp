/*
 * Turns a parsed CsvTable and its ColumnChoice into an ImportedWeek for one kind of weekly file.
 * readImportedWeek walks the records below the header. It leaves out the traded-player rows picked
 * by tradedPlayerRows, repeated header rows and rows wider than the header, and hands the rest to
 * a RowReader. RowReader checks each cell (one line, no control characters, numbers read by
 * readCellNumber under the row's NumberRules), matches player names through the NameMatcher, and
 * writes entries, notes, errors and unmatched names straight into the shared ImportedWeek. A bad
 * row adds an error prefixed with its file and line, and reading goes on, so one pass reports
 * every problem.
 */
#include "import/ImportedWeek.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "import/NameFolding.h"

#include "data/NumberText.h"
#include "data/TextUtil.h"
#include "import/TextList.h"

namespace rostrix {

namespace {

std::string cell(const CsvRecord& record, const std::map<ColumnRole, size_t>& columns,
                 ColumnRole role) {
    // at() throws when the role has no column, so `columns` must hold every role the reader asks
    // for its kind. A record shorter than the header gives an empty cell.
    const size_t column = columns.at(role);
    return column < record.fields.size() ? trimWhitespace(record.fields[column]) : std::string();
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// "TOT", "2TM", "3TM": a traded player's season across his teams.
bool isTotalTeam(const std::string& team) {
    if (team == "TOT" || team == "tot") {
        return true;
    }
    // At least one character must precede "TM", and all of them must be digits: "2TM" and "12TM"
    // are totals, "TM" and "XTM" are not.
    if (team.size() < 3 || (team.compare(team.size() - 2, 2, "TM") != 0)) {
        return false;
    }
    return std::all_of(team.begin(), team.end() - 2, [](char c) { return c >= '0' && c <= '9'; });
}

bool isSummaryName(const std::string& name) {
    static const std::set<std::string> kSummaries = {
        "league average", "league averages",     "average",     "averages",     "total",
        "totals",         "team total",          "team totals", "league total", "league totals",
        "moyenne",        "moyenne de la ligue", "totaux",      "moyenne ligue"};
    // Compared after foldName, so the set holds the folded spellings of the summary labels.
    return kSummaries.count(foldName(name)) != 0;
}

// The last of several teams in one cell ("TOR, MTL" or "TOR/MTL").
std::string lastTeam(const std::string& team) {
    const size_t cut = team.find_last_of(",/");
    // "TOR, MTL" and "TOR/MTL" both give "MTL"; a cell without ',' or '/' is returned untrimmed,
    // as cell already trimmed it.
    return cut == std::string::npos ? team : trimWhitespace(team.substr(cut + 1));
}

size_t filledFields(const CsvRecord& record) {
    size_t count = record.fields.size();
    // Trailing blank fields do not count: ["a", "b", " ", ""] gives 2.
    while (count > 0 && trimWhitespace(record.fields[count - 1]).empty()) {
        --count;
    }
    return count;
}

// From 2^53 on a double no longer holds every whole number: the files could get another value.
constexpr double kFirstInexact = 9007199254740992.0;
// The store reads season games as an unsigned 32-bit number.
constexpr double kMostGames = 4294967295.0;

// Holds references to the table, columns, matcher, rules and week, so it must not outlive them.
// firstLine and where carry state from row to row within one readImportedWeek call.
class RowReader {
public:
    RowReader(const CsvTable& csv, WeekFileKind fileKind,
              const std::map<ColumnRole, size_t>& roleColumns, const NameMatcher& names,
              const RowRules& rowRules, ImportedWeek& result)
        : table(csv),
          kind(fileKind),
          columns(roleColumns),
          matcher(names),
          rules(rowRules.numbers),
          allowManyWeekGames(rowRules.allowManyWeekGames),
          week(result) {}

    void read(const CsvRecord& record) {
        where = lineReference(table.fileName, record.line);
        ImportedEntry entry;
        entry.line = record.line;
        if (kind == WeekFileKind::Games) {
            readTeamGames(record, entry);
        } else {
            readPlayer(record, entry);
        }
    }

private:
    void readTeamGames(const CsvRecord& record, ImportedEntry& entry) {
        // A row without a team says nothing about any team's games (in a players' CSV, a
        // player not listed this week).
        entry.key = cell(record, columns, ColumnRole::Team);
        if (entry.key.empty()) {
            return;
        }
        const std::string games = cell(record, columns, ColumnRole::Games);
        // Short-circuit: games are not read when the team cell is refused. With --force
        // (allowManyWeekGames) a count such as 82 is kept; otherwise anything above 7 is refused.
        if (oneLine(entry.key, "team") && number(games, "games", false, entry.first)) {
            if (entry.first > 7 && !allowManyWeekGames) {
                fail("games this week " + quoted(games) +
                     " is more than 7 (is the column a season count?); add --force if it is "
                     "right");
                return;
            }
            keep(entry);
        }
    }

    void readPlayer(const CsvRecord& record, ImportedEntry& entry) {
        const std::string sourceName = cell(record, columns, ColumnRole::Name);
        // Summary and blank names are skipped silently, without an error or an unmatched entry.
        if (sourceName.empty() || isSummaryName(sourceName)) {
            return;  // a summary row, or a blank one between groups
        }
        if (!oneLine(sourceName, "name")) {
            return;
        }
        if (!matchName(sourceName, entry.key)) {
            return;
        }
        // Recorded once the name matches, even if the row's values are refused later.
        week.rosterNamesSeen.insert(entry.key);
        if (kind == WeekFileKind::Info) {
            readInfo(record, entry);
        } else {
            readStats(record, entry);
        }
    }

    void readInfo(const CsvRecord& record, ImportedEntry& entry) {
        entry.team = lastTeam(cell(record, columns, ColumnRole::Team));
        const std::string cost = cell(record, columns, ColumnRole::Cost);
        // A matched player with neither team nor cost is taken as absent this week; one with only
        // a cost is an error.
        if (entry.team.empty() && cost.empty()) {
            return;  // not listed this week
        }
        if (entry.team.empty()) {
            fail("the team of " + entry.key + " is empty");
        } else if (oneLine(entry.team, "team") && number(cost, "cost", false, entry.first)) {
            keep(entry);
        }
    }

    void readStats(const CsvRecord& record, ImportedEntry& entry) {
        const std::string points = cell(record, columns, ColumnRole::Points);
        const std::string games = cell(record, columns, ColumnRole::Games);
        if (points.empty() && games.empty()) {
            return;  // not listed this week
        }
        // Points are read before the games and kept in a flag, so a row with both cells bad
        // reports both errors. Points alone may be negative.
        const bool pointsRead = number(points, "points", true, entry.first);
        if (number(games, "games", false, entry.second) && pointsRead) {
            // "12.5" is refused here. Whole counts above 4294967295 are refused next, since the
            // store reads them as unsigned 32-bit.
            if (entry.second != std::floor(entry.second)) {
                fail("games " + quoted(games) + " is not a whole number of games");
            } else if (entry.second > kMostGames) {
                fail("games " + quoted(games) + " is beyond 4294967295, the most the files hold");
            } else {
                keep(entry);
            }
        }
    }

    bool matchName(const std::string& sourceName, std::string& rosterName) {
        const NameMatch match = matcher.match(sourceName);
        // Exact and alias matches are taken silently, and a folded match is taken with a note.
        // Ambiguous and missing names fall through to unmatchedSourceNames and return false, so
        // the row is dropped.
        switch (match.kind) {
            case MatchKind::Exact:
            case MatchKind::Alias:
                rosterName = match.rosterName;
                return true;
            case MatchKind::Folded:
                week.notes.push_back(where + ": " + quoted(sourceName) + " taken as " +
                                     quoted(match.rosterName));
                rosterName = match.rosterName;
                return true;
            case MatchKind::Ambiguous:
                week.unmatched.push_back(where + ": " + quoted(sourceName) + " could be any of " +
                                         commaList(match.alternatives) +
                                         "; say which in a --names file");
                week.ambiguous.push_back(AmbiguousRow{where, sourceName, match.alternatives});
                break;
            case MatchKind::None:
                week.skipped.push_back(SkippedRow{where, sourceName});
                break;
        }
        week.unmatchedSourceNames.push_back(sourceName);
        return false;
    }

    bool number(const std::string& text, const std::string& what, bool mayBeNegative,
                double& value) {
        if (text.empty()) {
            fail(what + " is empty");
            return false;
        }
        const CellNumber read = readCellNumber(text, rules);
        if (read.status == CellNumberStatus::NotNumber) {
            fail(what + " " + quoted(text) + " is not a number" +
                 (rules.decimal == '.' && text.find(',') != std::string::npos
                      ? " (with a decimal comma, add --decimal ,)"
                      : ""));
            return false;
        }
        if (read.status == CellNumberStatus::Ambiguous) {
            // An ambiguous cell names both of its readings and both --decimal options that would
            // settle it.
            fail(what + " " + quoted(text) + " could be " + fileNumber(read.value) + " or " +
                 fileNumber(read.otherValue) + "; name the decimal separator with --decimal " +
                 rules.decimal + " or --decimal " + (rules.decimal == '.' ? ',' : '.'));
            return false;
        }
        if (read.value < 0 && !mayBeNegative) {
            fail(what + " " + quoted(text) + " is negative");
            return false;
        }
        // Checked on the absolute value, so a large negative number of points is refused too.
        if (std::fabs(read.value) >= kFirstInexact) {
            fail(what + " " + quoted(text) +
                 " is 2^53 (9007199254740992) or more, which the files cannot hold exactly");
            return false;
        }
        value = read.value;
        return true;
    }

    // A quoted cell may hold a line break, which would split a line of the weekly file, or
    // another control character (a NUL ends the name where the store reads it).
    bool oneLine(const std::string& text, const std::string& what) {
        if (text.find_first_of("\r\n") != std::string::npos) {
            fail(what + " " + quoted(text) + " holds a line break");
            return false;
        }
        if (holdsControlCharacter(text)) {
            fail(what + " " + quoted(printable(text)) + " holds a control character");
            return false;
        }
        return true;
    }

    // Control characters shown as \xNN, so that the message itself stays one readable line.
    static std::string printable(const std::string& text) {
        static const char kDigits[] = "0123456789ABCDEF";
        std::string shown;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            // A tab, for instance, shows as \x09; other bytes, including UTF-8 sequences, are
            // copied as they are.
            if (byte < 0x20 || byte == 0x7f) {
                shown += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 15];
            } else {
                shown += c;
            }
        }
        return shown;
    }

    void keep(const ImportedEntry& entry) {
        // The first row for a key is kept. A later row with the same team and figures is dropped
        // silently, while one with other values is an error citing the first row's line.
        const auto earlier = firstLine.find(entry.key);
        if (earlier == firstLine.end()) {
            firstLine[entry.key] = week.entries.size();
            week.entries.push_back(entry);
            return;
        }
        const ImportedEntry& first = week.entries[earlier->second];
        if (first.team != entry.team || first.first != entry.first ||
            first.second != entry.second) {
            fail(entry.key + " is already on line " + std::to_string(first.line) +
                 " with other values");
        }
    }

    void fail(const std::string& what) { week.errors.push_back(where + ": " + what); }

    const CsvTable& table;
    WeekFileKind kind;
    const std::map<ColumnRole, size_t>& columns;
    const NameMatcher& matcher;
    const NumberRules& rules;
    bool allowManyWeekGames;
    ImportedWeek& week;
    std::map<std::string, size_t> firstLine;
    std::string where;
};

}  // namespace

namespace {

// The records a traded player's rows leave out: for statistics his team rows (the total row has
// the season), for player info the total row and every team row but the last.
std::set<size_t> tradedPlayerRows(const CsvTable& table, WeekFileKind kind,
                                  const ColumnChoice& choice, size_t first) {
    // Without both a team and a name column, or for a games file, no row is left out.
    std::set<size_t> skipped;
    const auto team = choice.columns.find(ColumnRole::Team);
    const auto name = choice.columns.find(ColumnRole::Name);
    if (kind == WeekFileKind::Games || team == choice.columns.end() ||
        name == choice.columns.end()) {
        return skipped;
    }
    std::map<std::string, std::vector<size_t>> rowsByName;
    std::set<std::string> traded;
    // Rows are grouped by the name as written in the file, before any roster matching, so
    // differently spelled names are never grouped.
    for (size_t i = first; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        const std::string playerName = cell(record, choice.columns, ColumnRole::Name);
        if (playerName.empty()) {
            continue;
        }
        rowsByName[playerName].push_back(i);
        if (isTotalTeam(cell(record, choice.columns, ColumnRole::Team))) {
            traded.insert(playerName);
        }
    }
    for (const std::string& playerName : traded) {
        const std::vector<size_t>& rows = rowsByName[playerName];
        std::optional<size_t> lastTeamRow;
        for (size_t row : rows) {
            if (!isTotalTeam(cell(table.records[row], choice.columns, ColumnRole::Team))) {
                lastTeamRow = row;
            }
        }
        for (size_t row : rows) {
            const bool total =
                isTotalTeam(cell(table.records[row], choice.columns, ColumnRole::Team));
            // For rows TOR, MTL and 2TM of one player, statistics keep only the 2TM row and player
            // info keeps only MTL. When a player has a total row but no team row, info skips
            // nothing.
            const bool keep = kind == WeekFileKind::Stats ? total : row == lastTeamRow;
            if (!keep && (kind == WeekFileKind::Stats || lastTeamRow)) {
                skipped.insert(row);
            }
        }
    }
    return skipped;
}

bool repeatsHeader(const CsvRecord& record, const CsvRecord& header) {
    const size_t count = std::min(record.fields.size(), header.fields.size());
    size_t same = 0;
    for (size_t i = 0; i < count; ++i) {
        same += trimWhitespace(record.fields[i]) == trimWhitespace(header.fields[i]) ? 1 : 0;
    }
    // A record counts as a repeated header when more than half of the header's filled fields, or
    // all of them, match position by position. With 4 filled header fields, 3 matches give 6 > 4,
    // so the record is skipped.
    return same * 2 > filledFields(header) || same == filledFields(header);
}

}  // namespace

ImportedWeek readImportedWeek(const CsvTable& table, WeekFileKind kind, const ColumnChoice& choice,
                              const NameMatcher& matcher, const RowRules& rules) {
    ImportedWeek week;
    week.kind = kind;
    // A header index past the records gives an empty week of the right kind, without errors.
    if (table.records.size() <= choice.headerIndex) {
        return week;
    }
    RowReader reader(table, kind, choice.columns, matcher, rules, week);
    const CsvRecord& header = table.records[choice.headerIndex];
    const size_t first = choice.headerIndex + 1;
    const std::set<size_t> skipped = tradedPlayerRows(table, kind, choice, first);
    for (size_t i = first; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        if (skipped.count(i) != 0 || repeatsHeader(record, header)) {
            continue;
        }
        // A row with more filled fields than the header usually holds an unquoted separator, so it
        // is reported and not read, because its columns would be shifted.
        if (const size_t filled = filledFields(record); filled > choice.headerFields) {
            week.errors.push_back(lineReference(table.fileName, record.line) + ": " +
                                  std::to_string(filled) + " fields, but the header has " +
                                  std::to_string(choice.headerFields) +
                                  " (a value with the separator in it must be in double quotes)");
            continue;
        }
        reader.read(record);
    }
    return week;
}

}  // namespace rostrix
