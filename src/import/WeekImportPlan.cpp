/*
 * Builds a week's import plan without writing anything: for each source it chooses the week, reads
 * and maps the table, matches names, gathers errors, notes and absent players, and renders the
 * file text. An optional salary cap adds a rewrite of salarycap.txt, and a final check rejects a
 * repeat of last week or series whose weeks would drift apart. State is shared through the
 * WeekImportPlan fields, the NameMatcher (aliases added before any table) and two maps keyed by
 * series address, writtenWeeks and sameAsLastWeek.
 */
#include "import/WeekImportPlan.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "data/NumberText.h"
#include "import/AliasFile.h"
#include "import/NameMatcher.h"
#include "import/TextList.h"
#include "import/WeekFileText.h"

namespace rostrix {

namespace {

// The switch covers each kind; the final return only serves a value outside the enumeration.
const WeekSeries& seriesOf(WeekFileKind kind) {
    switch (kind) {
        case WeekFileKind::Info:
            return kInfoSeries;
        case WeekFileKind::Stats:
            return kStatsSeries;
        case WeekFileKind::Games:
            return kGamesSeries;
    }
    return kInfoSeries;
}

// Roster players that no row of the table names.
std::vector<std::string> absentNamesOf(const ImportedWeek& week,
                                       const std::vector<std::string>& rosterNames) {
    std::vector<std::string> absent;
    for (const std::string& name : rosterNames) {
        if (week.rosterNamesSeen.count(name) == 0) {
            absent.push_back(name);
        }
    }
    return absent;
}

// Each absent player with the table's unmatched names close to it.
std::vector<std::string> absentPlayerLines(const std::string& fileName, const ImportedWeek& week,
                                           const std::vector<std::string>& absentNames) {
    std::vector<std::string> lines;
    // The index is built once from the table's unmatched names and reused for every absent player.
    const CloseNameIndex index(week.unmatchedSourceNames);
    for (const std::string& name : absentNames) {
        const std::vector<std::string> close = index.closeTo(name);
        lines.push_back(fileName + ": no row for " + name + closeNamesNote(close));
    }
    return lines;
}

// The week a series receives: the one asked for, or the next after its last file. A week past
// that would leave a hole where the store stops reading; an existing week needs --force.
bool chooseWeek(const WeekImportRequest& request, const std::string& directory,
                const WeekSeries& series, unsigned& week, std::string& errorMessage) {
    // Example: three files present and no --week gives week 4; --week 6 then fails as a hole, and
    // --week 2 needs --force.
    const unsigned present = weekFileCount(directory, series);
    week = request.week.value_or(present + 1);
    const std::string path = weekFilePath(directory, series, week);
    // A request without --week gets present + 1, so this mainly catches an explicit --week 0.
    if (week == 0) {
        errorMessage = "--week 0: weeks are numbered from 1";
        return false;
    }
    if (week > present + 1) {
        errorMessage = path + " would leave a hole: the last " + series.stem + " file is week " +
                       std::to_string(present) +
                       ", and the program reads weeks only up to the "
                       "first missing one; import week " +
                       std::to_string(present + 1) + " first";
        return false;
    }
    if (week <= present && !request.force) {
        errorMessage = path + " exists already; add --force to replace it";
        return false;
    }
    return true;
}

// A file that cannot be opened gives a fixed marker instead of empty text, so an empty planned
// file is not taken as equal to a missing previous week.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return in ? content.str() : std::string("\x01unreadable");
}

// A week whose files equal the last week's is the same import run twice; a series written
// past another's end misaligns the weeks the window shows.
std::string weeksProblem(const WeekImportRequest& request, const std::string& directory,
                         const std::map<const WeekSeries*, unsigned>& written,
                         const std::map<const WeekSeries*, bool>& sameAsLastWeek) {
    // The repeat check fires only when every recorded series matches its previous week; a written
    // cap file adds a false entry and so prevents it.
    if (!request.force && !written.empty() &&
        std::all_of(sameAsLastWeek.begin(), sameAsLastWeek.end(),
                    [](const auto& same) { return same.second; })) {
        return "the files would equal last week's (the same import twice?); add --force if "
               "the week is really unchanged";
    }
    for (const auto& [series, week] : written) {
        // Each written series is checked against all three, itself included; for itself end is at
        // least week, so only another series can trigger the message.
        for (const WeekSeries* other : {&kInfoSeries, &kStatsSeries, &kGamesSeries}) {
            const auto alsoWritten = written.find(other);
            // A series written in this run ends at the later of its new week and its existing
            // files. Example: stats written as week 5 while info has 3 files and is not written
            // gives end 3, and 3 + 1 < 5, so the message asks for --week 4 --info first.
            const unsigned end =
                alsoWritten != written.end()
                    ? std::max(alsoWritten->second, weekFileCount(directory, *other))
                    : weekFileCount(directory, *other);
            if (end + 1 < week) {
                const std::string option = other == &kInfoSeries    ? "--info"
                                           : other == &kStatsSeries ? "--stats"
                                                                    : "--games";
                return weekFilePath(directory, *series, week) + ": " + other->stem +
                       " ends at week " + std::to_string(end) +
                       ", so the weeks would no longer line up; first run rostrix-cli import "
                       "--pool " +
                       request.poolName + " --week " + std::to_string(end + 1) + " " + option +
                       " FILE";
            }
        }
    }
    return std::string();
}

// The lines of salarycap.txt with the week's cap: a weekly cap gets its line appended (or, with
// --force, replaced); a constant cap is never changed, only confirmed.
bool capLine(const WeekImportRequest& request, const PlayerManager& pool, unsigned week,
             std::optional<FileContent>& file, std::string& errorMessage) {
    const std::string path = pool.dataDirectory + "/salarycap.txt";
    // request.cap must hold a value, as planWeekImport ensures; a non-numeric or negative cap is
    // refused whatever the cap type.
    const CellNumber cap = readCellNumber(*request.cap, NumberRules{'.', true});
    if (cap.status != CellNumberStatus::Number || cap.value < 0) {
        errorMessage = "--cap " + *request.cap + ": expected a salary cap such as 20000000";
        return false;
    }
    const std::vector<double>& caps = pool.salaryCaps;
    switch (pool.salaryCapType) {
        case SalaryCapType::None:
            errorMessage = "--cap: the pool has no salary cap (its settings say none)";
            return false;
        case SalaryCapType::Constant:
            // The constant cap passes only when --cap reads as exactly the same double as the
            // file's last cap.
            if (!caps.empty() && caps.back() == cap.value) {
                return true;
            }
            errorMessage = "--cap " + *request.cap + ": the pool's cap is constant" +
                           (caps.empty() ? std::string() : " at " + fileNumber(caps.back())) +
                           "; " + path + " is not changed for one week";
            return false;
        case SalaryCapType::Weekly:
            break;
    }
    // Week 0 means no --week and no file written, so the cap goes after the listed ones: with 4
    // caps listed, week 5.
    const unsigned capWeek = week == 0 ? static_cast<unsigned>(caps.size()) + 1 : week;
    // Example: with 4 caps listed, cap week 7 would leave weeks 5 and 6 without a cap.
    if (capWeek > caps.size() + 1) {
        errorMessage = path + " lists the caps of " + std::to_string(caps.size()) +
                       " weeks; the cap of week " + std::to_string(capWeek) +
                       " needs the weeks before it first";
        return false;
    }
    // The same cap already on file needs no write; `file` stays empty and the call still succeeds.
    if (capWeek <= caps.size() && caps[capWeek - 1] == cap.value) {
        return true;
    }
    if (capWeek <= caps.size() && !request.force) {
        errorMessage = path + " has the cap of week " + std::to_string(capWeek) + " already (" +
                       fileNumber(caps[capWeek - 1]) + "); add --force to replace it";
        return false;
    }
    // The whole file is rewritten: existing caps kept, the week's entry set or appended one past
    // the end, each line ended by CR LF.
    std::vector<double> lines = caps;
    lines.resize(std::max<size_t>(lines.size(), capWeek));
    lines[capWeek - 1] = cap.value;
    std::string content;
    for (double line : lines) {
        content += fileNumber(line) + "\r\n";
    }
    file = FileContent{path, content};
    return true;
}

// Linear search keeps the first occurrence and the order in which lines arrived.
void addOnce(std::vector<std::string>& lines, const std::string& line) {
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) {
        lines.push_back(line);
    }
}

}  // namespace

std::vector<std::string> rosterNamesOf(const PlayerManager& pool) {
    std::vector<std::string> names;
    // The set drops a name repeated on a later position's roster, while the vector keeps
    // first-seen order.
    std::set<std::string> seen;
    for (const std::vector<Player>& roster : pool.positionPlayers) {
        for (const Player& player : roster) {
            if (seen.insert(player.name).second) {
                names.push_back(player.name);
            }
        }
    }
    return names;
}

unsigned positionOfName(const PlayerManager& pool, const std::string& name) {
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        for (const Player& player : pool.positionPlayers[position]) {
            if (player.name == name) {
                return position;
            }
        }
    }
    // positionCount is one past the last position, so in the player info file a name on no roster
    // sorts after every positioned player of its team.
    return pool.positionCount;
}

WeekImportPlan planWeekImport(const PlayerManager& pool, const WeekImportRequest& request,
                              NameMatcher& matcher, std::vector<std::string> earlierErrors) {
    WeekImportPlan plan;
    plan.errors = std::move(earlierErrors);
    const std::string& directory = pool.dataDirectory;
    const std::vector<std::string> rosterNames = rosterNamesOf(pool);
    // Names file aliases go in before the request's own aliases, and both before any table is
    // matched.
    if (!request.namesFile.empty()) {
        readAliasFile(request.namesFile, request.encoding, matcher, plan.errors);
    }
    for (const auto& [source, rosterName] : request.aliases) {
        matcher.addAlias(source, rosterName);
    }

    std::map<const WeekSeries*, bool> sameAsLastWeek;
    std::string message;
    for (const WeekImportSource& source : request.sources) {
        const WeekSeries& series = seriesOf(source.kind);
        unsigned week = 0;
        // A source whose week is refused is skipped entirely: nothing is read from it and later
        // sources still run.
        if (!chooseWeek(request, directory, series, week, message)) {
            plan.errors.push_back(message);
            continue;
        }
        CsvTable table;
        ColumnChoice choice;
        if (source.table) {
            table = *source.table;
        } else if (!readCsvFile(source.path, CsvReadOptions{request.separator, request.encoding},
                                table, message)) {
            plan.errors.push_back(message);
            // unreadable tells a file that cannot even be opened apart from one whose content
            // fails to parse.
            plan.unreadable = plan.unreadable || !std::ifstream(source.path, std::ios::binary);
            continue;
        }
        if (source.columns) {
            choice = *source.columns;
        } else if (!chooseColumns(table, source.kind, request.overrides, request.headerRow, choice,
                                  message)) {
            plan.errors.push_back(message);
            plan.unreadable =
                plan.unreadable || (!source.table && !std::ifstream(source.path, std::ios::binary));
            continue;
        }
        // Table notes, then column notes, then one line naming the columns taken; addOnce drops
        // lines an earlier source already gave.
        std::vector<std::string> fileNotes = table.notes;
        fileNotes.insert(fileNotes.end(), choice.notes.begin(), choice.notes.end());
        fileNotes.push_back(table.fileName + ": " + kindName(source.kind) + " " +
                            commaList(choice.taken));
        for (const std::string& note : fileNotes) {
            addOnce(plan.notes, note);
        }
        RowRules rules;
        // Number rules depend on the table's separator and any --decimal; --force also relaxes the
        // many-games-in-a-week check.
        rules.numbers = numberRulesFor(table.separator, request.decimal);
        rules.allowManyWeekGames = request.force;
        PlannedWeekFile part;
        part.kind = source.kind;
        part.week = week;
        part.sourceName = table.fileName;
        part.imported = readImportedWeek(table, source.kind, choice, matcher, rules);
        const ImportedWeek& imported = part.imported;
        plan.errors.insert(plan.errors.end(), imported.errors.begin(), imported.errors.end());
        // The same table given for two files tells each name once.
        for (const std::string& note : imported.notes) {
            addOnce(plan.takenAs, note);
        }
        plan.unmatched.insert(plan.unmatched.end(), imported.unmatched.begin(),
                              imported.unmatched.end());
        if (!imported.skipped.empty()) {
            const size_t count = imported.skipped.size();
            plan.skippedSummaries.push_back(table.fileName + ": " + std::to_string(count) + " row" +
                                            (count == 1 ? "" : "s") +
                                            " of players on no roster skipped (--list-skipped "
                                            "lists them)");
            // A row seen in an earlier source at the same `where` is listed once, so the same file
            // given twice does not double the list.
            for (const SkippedRow& row : imported.skipped) {
                if (std::none_of(
                        plan.skipped.begin(), plan.skipped.end(),
                        [&](const SkippedRow& known) { return known.where == row.where; })) {
                    plan.skipped.push_back(row);
                }
            }
        }
        // Games files and carried weeks report no absent players; absent lines make stops() true.
        if (source.kind != WeekFileKind::Games && !request.carryMissing) {
            part.absentNames = absentNamesOf(imported, rosterNames);
            const std::vector<std::string> lines =
                absentPlayerLines(table.fileName, imported, part.absentNames);
            plan.absentPlayerLines.insert(plan.absentPlayerLines.end(), lines.begin(), lines.end());
        }
        const std::string path = weekFilePath(directory, series, week);
        plan.files.push_back(FileContent{
            path, weekFileText(source.kind, imported.entries, [&](const std::string& name) {
                return positionOfName(pool, name);
            })});
        // A second source of the same kind overwrites the week recorded for its series.
        plan.writtenWeeks[&series] = week;
        // Week 1 has no previous file; otherwise the new content is compared byte for byte with
        // the week before.
        sameAsLastWeek[&series] =
            week > 1 &&
            readWholeFile(weekFilePath(directory, series, week - 1)) == plan.files.back().content;
        const size_t count = imported.entries.size();
        const std::string what = source.kind == WeekFileKind::Games ? " team" : " player";
        plan.summaries.push_back(path + " (week " + std::to_string(week) + ", " +
                                 std::to_string(count) + what + (count == 1 ? "" : "s") + ")");
        plan.parts.push_back(std::move(part));
    }

    if (request.cap) {
        // The cap goes to the latest week written or to --week, whichever is later, or to 0 when
        // neither exists, which capLine turns into the week after the listed caps.
        unsigned week = request.week.value_or(0);
        for (const auto& written : plan.writtenWeeks) {
            week = std::max(week, written.second);
        }
        std::optional<FileContent> capFile;
        if (!capLine(request, pool, week, capFile, message)) {
            plan.errors.push_back(message);
        } else if (capFile) {
            plan.files.push_back(*capFile);
            plan.summaries.push_back(capFile->path + " (the cap of week " +
                                     std::to_string(week == 0 ? pool.salaryCaps.size() + 1 : week) +
                                     ")");
            sameAsLastWeek[nullptr] = false;  // a new cap is news even with last week's figures
        }
    }
    // The alignment and repeat checks run only when nothing else failed, so their message never
    // piles onto earlier errors.
    if (plan.errors.empty()) {
        const std::string problem =
            weeksProblem(request, directory, plan.writtenWeeks, sameAsLastWeek);
        if (!problem.empty()) {
            plan.errors.push_back(problem);
        }
    }
    return plan;
}

}  // namespace rostrix
