/*
 * Turns the records of one parsed CSV table into an ImportedWeek. readImportedWeek skips the first
 * record and hands every other record to a RowReader. The reader treats a games file as rows of
 * team games, and info and stats files as player rows whose names are matched against the rosters.
 * Each faulty row adds a message to the week's errors, unmatched or notes lists, and reading goes
 * on with the next row. A row that passes its checks becomes one entry keyed by team or roster
 * name; a key seen again is accepted only when its values equal those of its first line.
 */
#include "cli/ImportedWeek.h"

#include <cmath>
#include <optional>

#include "cli/NumberText.h"
#include "cli/TextList.h"
#include "data/TextUtil.h"

namespace rostrix {

namespace {

// Returns the role's cell with surrounding whitespace trimmed, or an empty string when the record
// ends before that column. columns.at throws for a role that is not in the map, so every role read
// for the file's kind must be mapped.
std::string cell(const CsvRecord& record, const std::map<ColumnRole, size_t>& columns,
                 ColumnRole role) {
    const size_t column = columns.at(role);
    return column < record.fields.size() ? trimWhitespace(record.fields[column]) : std::string();
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// From 2^53 on a double no longer holds every whole number: the files could get another value.
constexpr double kFirstInexact = 9007199254740992.0;
// The store reads season games as an unsigned 32-bit number.
constexpr double kMostGames = 4294967295.0;

// Keeps references to the table, the column map, the matcher and the week being filled, so it must
// not outlive any of them. firstLine maps each kept key to its index in week.entries, and where is
// the "file:line" prefix of the current row.
class RowReader {
public:
    RowReader(const CsvTable& csv, WeekFileKind fileKind,
              const std::map<ColumnRole, size_t>& roleColumns, const NameMatcher& names,
              ImportedWeek& result)
        : table(csv), kind(fileKind), columns(roleColumns), matcher(names), week(result) {}

    // where must be set before anything else, since every error and note for this row starts with
    // it.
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
    // The team name becomes the entry's key and its games go into entry.first; games may not be
    // negative.
    void readTeamGames(const CsvRecord& record, ImportedEntry& entry) {
        // A row without a team says nothing about any team's games (in a players' CSV, a
        // player not listed this week).
        entry.key = cell(record, columns, ColumnRole::Team);
        if (entry.key.empty()) {
            return;
        }
        if (oneLine(entry.key, "team") &&
            number(cell(record, columns, ColumnRole::Games), "games", false, entry.first)) {
            keep(entry);
        }
    }

    // Unlike a team row, a player row with an empty name is an error. The roster name is added to
    // rosterNamesSeen before the row's values are checked, so a matched player with bad values
    // still counts as seen.
    void readPlayer(const CsvRecord& record, ImportedEntry& entry) {
        const std::string sourceName = cell(record, columns, ColumnRole::Name);
        if (sourceName.empty()) {
            fail("the name is empty");
            return;
        }
        if (!oneLine(sourceName, "name")) {
            return;
        }
        if (!matchName(sourceName, entry.key)) {
            return;
        }
        week.rosterNamesSeen.insert(entry.key);
        if (kind == WeekFileKind::Info) {
            readInfo(record, entry);
        } else {
            readStats(record, entry);
        }
    }

    void readInfo(const CsvRecord& record, ImportedEntry& entry) {
        entry.team = cell(record, columns, ColumnRole::Team);
        const std::string cost = cell(record, columns, ColumnRole::Cost);
        // A row with neither team nor cost is skipped without a message. With a team but no cost,
        // number reports "cost is empty"; with a cost but no team, the empty team is reported.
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
        // Points are parsed before the games check, so a row with a bad points cell and a bad
        // games cell gets both messages. Points may be negative; games may not.
        const bool pointsRead = number(points, "points", true, entry.first);
        if (number(games, "games", false, entry.second) && pointsRead) {
            // Games must be a whole number within the unsigned 32-bit range. For example, "2.5"
            // gives floor 2, which differs from 2.5, so the row fails as not whole.
            if (entry.second != std::floor(entry.second)) {
                fail("games " + quoted(games) + " is not a whole number of games");
            } else if (entry.second > kMostGames) {
                fail("games " + quoted(games) + " is beyond 4294967295, the most the files hold");
            } else {
                keep(entry);
            }
        }
    }

    // Exact and alias matches are taken silently, and a folded match is taken with a note.
    // Ambiguous and unknown names are not errors: they go to unmatched, and their source name goes
    // to unmatchedSourceNames.
    bool matchName(const std::string& sourceName, std::string& rosterName) {
        const NameMatch match = matcher.match(sourceName);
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
                break;
            case MatchKind::None: {
                const std::vector<std::string> close = matcher.suggestions(sourceName);
                week.unmatched.push_back(where + ": " + quoted(sourceName) + " is on no roster" +
                                         closeNamesNote(close));
                break;
            }
        }
        week.unmatchedSourceNames.push_back(sourceName);
        return false;
    }

    // The checks run in this order: empty, not a number, negative when that is not allowed, then
    // magnitude. For example, "-3" read as games with mayBeNegative false fails as "is negative".
    // Only a value that passes every check is written to value.
    bool number(const std::string& text, const std::string& what, bool mayBeNegative,
                double& value) {
        if (text.empty()) {
            fail(what + " is empty");
            return false;
        }
        const std::optional<double> read = parseCellNumber(text);
        if (!read) {
            fail(what + " " + quoted(text) + " is not a number");
            return false;
        }
        if (*read < 0 && !mayBeNegative) {
            fail(what + " " + quoted(text) + " is negative");
            return false;
        }
        // fabs applies the limit to large negative points as well as large positive values.
        if (std::fabs(*read) >= kFirstInexact) {
            fail(what + " " + quoted(text) +
                 " is 2^53 (9007199254740992) or more, which the files cannot hold exactly");
            return false;
        }
        value = *read;
        return true;
    }

    // A quoted cell may hold a line break, which would split a line of the weekly file, or
    // another control character (a NUL ends the name where the store reads it).
    bool oneLine(const std::string& text, const std::string& what) {
        // Line breaks are checked first so that they get their own message, before the general
        // control-character check.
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
            // Each control byte is written as two hex digits. For example, 0x1B gives 1 from 0x1B
            // >> 4 and B from 0x1B & 15, so it is shown as "\x1B"; 0x7F is shown as "\x7F".
            if (byte < 0x20 || byte == 0x7f) {
                shown += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 15];
            } else {
                shown += c;
            }
        }
        return shown;
    }

    // The first line with a key is stored, and its index is kept in firstLine. A later line with
    // the same key and equal team, first and second values (compared exactly) is dropped without a
    // message. A differing line is an error that names the first line.
    void keep(const ImportedEntry& entry) {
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
    ImportedWeek& week;
    // Maps each key to its index in week.entries, so that duplicates can be compared with the line
    // first kept.
    std::map<std::string, size_t> firstLine;
    std::string where;
};

}  // namespace

ImportedWeek readImportedWeek(const CsvTable& table, WeekFileKind kind,
                              const std::map<ColumnRole, size_t>& columns,
                              const NameMatcher& matcher) {
    ImportedWeek week;
    week.kind = kind;
    RowReader reader(table, kind, columns, matcher, week);
    // The loop starts at one, so the first record of the table is never read as a row.
    for (size_t i = 1; i < table.records.size(); ++i) {
        reader.read(table.records[i]);
    }
    return week;
}

}  // namespace rostrix
