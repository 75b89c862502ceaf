#include "cli/ImportCommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "cli/CommandOptions.h"
#include "cli/CommandRun.h"
#include "cli/PoolSession.h"
#include "data/FolderLock.h"
#include "data/NumberText.h"
#include "data/SafeFile.h"
#include "data/TextUtil.h"
#include "data/WeekFiles.h"
#include "import/ColumnMapping.h"
#include "import/CsvTable.h"
#include "import/ImportedWeek.h"
#include "import/NameFolding.h"
#include "import/NameMatcher.h"
#include "import/TextList.h"
#include "import/WeekFileText.h"

namespace rostrix {

namespace {

// "," ";" "tab" (or a tab character) as the CSV separator.
bool separatorFromText(const std::string& text, char& separator) {
    if (text == "," || text == ";") {
        separator = text[0];
        return true;
    }
    if (text == "tab" || text == "\t") {
        separator = '\t';
        return true;
    }
    return false;
}

// What the command line gives an import: the separator comes as text.
struct ImportLine {
    ImportOptions options;
    std::string separator;
    std::string decimal;
};

}  // namespace

namespace {

struct ImportSource {
    WeekFileKind kind;
    const std::string* path;
    const WeekSeries* series;
};

bool isAliasHeader(const std::string& first, const std::string& second) {
    static const std::set<std::string> kSourceWords = {"source", "source name", "alias", "from",
                                                       "csv name"};
    static const std::set<std::string> kRosterWords = {"roster", "roster name", "name", "pool name",
                                                       "to"};
    return kSourceWords.count(foldName(first)) != 0 || kRosterWords.count(foldName(second)) != 0;
}

// The aliases file: source name, roster name; a first line of headers is skipped.
bool readAliases(const ImportOptions& options, NameMatcher& matcher,
                 std::vector<std::string>& errors) {
    if (options.namesFile.empty()) {
        return true;
    }
    CsvTable table;
    std::string message;
    // The names file is the user's own, with its own separator.
    if (!readCsvFile(options.namesFile, CsvReadOptions{std::nullopt, options.encoding}, table,
                     message)) {
        errors.push_back(message);
        return false;
    }
    // Each source name, exactly and folded, with its roster name and line: a second row that
    // sends it elsewhere would silently give one player another's values.
    struct Given {
        std::string rosterName;
        unsigned line;
    };
    std::map<std::string, Given> given;
    std::map<std::string, Given> givenFolded;
    const std::set<std::string> onRoster(matcher.names().begin(), matcher.names().end());
    for (size_t i = 0; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        const std::string where = lineReference(table.fileName, record.line);
        if (record.fields.size() < 2) {
            errors.push_back(where +
                             ": expected two columns, the name as the CSV files write "
                             "it and the roster name");
            continue;
        }
        const std::string source = trimWhitespace(record.fields[0]);
        const std::string rosterName = trimWhitespace(record.fields[1]);
        if (onRoster.count(rosterName) != 0) {
            bool conflict = false;
            for (auto* names : {&given, &givenFolded}) {
                const std::string key = names == &given ? source : foldName(source);
                const auto [earlier, added] =
                    names->try_emplace(key, Given{rosterName, record.line});
                if (!added && earlier->second.rosterName != rosterName && !conflict) {
                    errors.push_back(where + ": '" + source + "' is taken as '" +
                                     earlier->second.rosterName + "' on line " +
                                     std::to_string(earlier->second.line) + " already");
                    conflict = true;
                }
            }
            if (conflict) {
                continue;
            }
        }
        if (matcher.addAlias(source, rosterName)) {
            continue;
        }
        if (i == 0 && isAliasHeader(source, rosterName)) {
            continue;
        }
        {
            const std::vector<std::string> close = matcher.suggestions(rosterName);
            errors.push_back(where + ": '" + rosterName + "' is on no roster" +
                             closeNamesNote(close));
        }
    }
    return errors.empty();
}

// Roster players that no row of the CSV names, each with the CSV's unmatched names close to it.
std::vector<std::string> absentPlayers(const CsvTable& table, const ImportedWeek& week,
                                       const std::vector<std::string>& rosterNames) {
    std::vector<std::string> absent;
    const CloseNameIndex index(week.unmatchedSourceNames);
    for (const std::string& name : rosterNames) {
        if (week.rosterNamesSeen.count(name) == 0) {
            const std::vector<std::string> close = index.closeTo(name);
            absent.push_back(table.fileName + ": no row for " + name + closeNamesNote(close));
        }
    }
    return absent;
}

// The week a series receives: the one asked for, or the next after its last file. A week past
// that would leave a hole where the store stops reading; an existing week needs --force.
bool chooseWeek(const ImportOptions& options, const std::string& directory,
                const WeekSeries& series, unsigned& week, std::string& errorMessage) {
    const unsigned present = weekFileCount(directory, series);
    week = options.week.value_or(present + 1);
    const std::string path = weekFilePath(directory, series, week);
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
    if (week <= present && !options.force) {
        errorMessage = path + " exists already; add --force to replace it";
        return false;
    }
    return true;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return in ? content.str() : std::string("\x01unreadable");
}

// A week whose files equal the last week's is the same import run twice; a series written
// past another's end misaligns the weeks the window shows.
std::string weeksProblem(const ImportOptions& options, const std::string& directory,
                         const std::map<const WeekSeries*, unsigned>& written,
                         const std::map<const WeekSeries*, bool>& sameAsLastWeek) {
    if (!options.force && !written.empty() &&
        std::all_of(sameAsLastWeek.begin(), sameAsLastWeek.end(),
                    [](const auto& same) { return same.second; })) {
        return "the files would equal last week's (the same import twice?); add --force if "
               "the week is really unchanged";
    }
    for (const auto& [series, week] : written) {
        for (const WeekSeries* other : {&kInfoSeries, &kStatsSeries, &kGamesSeries}) {
            const auto alsoWritten = written.find(other);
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
                       options.pool + " --week " + std::to_string(end + 1) + " " + option + " FILE";
            }
        }
    }
    return std::string();
}

// The lines of salarycap.txt with the week's cap: a weekly cap gets its line appended (or, with
// --force, replaced); a constant cap is never changed, only confirmed.
bool capLine(const ImportOptions& options, const PoolSession& session, unsigned week,
             std::optional<FileContent>& file, std::string& errorMessage) {
    const std::string path = session.directory() + "/salarycap.txt";
    const CellNumber cap = readCellNumber(*options.cap, NumberRules{'.', true});
    if (cap.status != CellNumberStatus::Number || cap.value < 0) {
        errorMessage = "--cap " + *options.cap + ": expected a salary cap such as 20000000";
        return false;
    }
    const std::vector<double>& caps = session.pool().salaryCaps;
    switch (session.pool().salaryCapType) {
        case SalaryCapType::None:
            errorMessage = "--cap: the pool has no salary cap (its settings say none)";
            return false;
        case SalaryCapType::Constant:
            if (!caps.empty() && caps.back() == cap.value) {
                return true;
            }
            errorMessage = "--cap " + *options.cap + ": the pool's cap is constant" +
                           (caps.empty() ? std::string() : " at " + fileNumber(caps.back())) +
                           "; " + path + " is not changed for one week";
            return false;
        case SalaryCapType::Weekly:
            break;
    }
    const unsigned capWeek = week == 0 ? static_cast<unsigned>(caps.size()) + 1 : week;
    if (capWeek > caps.size() + 1) {
        errorMessage = path + " lists the caps of " + std::to_string(caps.size()) +
                       " weeks; the cap of week " + std::to_string(capWeek) +
                       " needs the weeks before it first";
        return false;
    }
    if (capWeek <= caps.size() && caps[capWeek - 1] == cap.value) {
        return true;
    }
    if (capWeek <= caps.size() && !options.force) {
        errorMessage = path + " has the cap of week " + std::to_string(capWeek) + " already (" +
                       fileNumber(caps[capWeek - 1]) + "); add --force to replace it";
        return false;
    }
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

void printAll(std::ostream& stream, const std::vector<std::string>& lines, const char* mark = "") {
    for (const std::string& line : lines) {
        stream << mark << line << "\n";
    }
}

}  // namespace

int runImport(const ImportOptions& options, std::ostream& out, std::ostream& err) {
    const ImportSource sources[] = {
        {WeekFileKind::Games, &options.gamesFile, &kGamesSeries},
        {WeekFileKind::Info, &options.infoFile, &kInfoSeries},
        {WeekFileKind::Stats, &options.statsFile, &kStatsSeries},
    };
    if (options.infoFile.empty() && options.statsFile.empty() && options.gamesFile.empty() &&
        !options.cap) {
        err << "import: give at least one of --info, --stats and --games\n";
        return 1;
    }
    std::vector<std::string> errors;
    std::vector<ColumnOverride> overrides;
    for (const std::string& text : options.columns) {
        ColumnOverride given;
        std::string message;
        if (parseColumnOverride(text, given, message)) {
            overrides.push_back(given);
        } else {
            errors.push_back(message);
        }
    }

    PoolSession session(err);
    std::string message;
    if (!session.open(options.pool, message)) {
        err << message << "\n";
        return 1;
    }
    // Which weeks exist is decided under the pool's lock, held until the files are written, so
    // that two imports at once never both take the same week.
    FolderLock lock(session.directory());
    if (!options.dryRun && !lock.acquire(message)) {
        err << message << "\n";
        return 1;
    }
    session.loadRosters();
    const std::vector<std::string> rosterNames = session.rosterNames();
    NameMatcher matcher(rosterNames);
    readAliases(options, matcher, errors);

    std::vector<std::string> unmatched;
    std::vector<std::string> notes;
    std::vector<std::string> takenAs;
    bool unreadable = false;  // a file that cannot be read gives the usage status
    std::vector<SkippedRow> skipped;
    std::vector<std::string> skippedSummaries;
    std::vector<std::string> absentPlayerLines;
    std::map<const WeekSeries*, unsigned> writtenWeeks;
    std::map<const WeekSeries*, bool> sameAsLastWeek;
    std::vector<FileContent> files;
    std::vector<std::string> summaries;
    for (const ImportSource& source : sources) {
        if (source.path->empty()) {
            continue;
        }
        unsigned week = 0;
        if (!chooseWeek(options, session.directory(), *source.series, week, message)) {
            errors.push_back(message);
            continue;
        }
        CsvTable table;
        ColumnChoice choice;
        if (!readCsvFile(*source.path, CsvReadOptions{options.separator, options.encoding}, table,
                         message) ||
            !chooseColumns(table, source.kind, overrides, options.headerRow, choice, message)) {
            errors.push_back(message);
            unreadable = unreadable || !std::ifstream(*source.path, std::ios::binary);
            continue;
        }
        std::vector<std::string> fileNotes = table.notes;
        fileNotes.insert(fileNotes.end(), choice.notes.begin(), choice.notes.end());
        fileNotes.push_back(table.fileName + ": " + kindName(source.kind) + " " +
                            commaList(choice.taken));
        for (const std::string& note : fileNotes) {
            if (std::find(notes.begin(), notes.end(), note) == notes.end()) {
                notes.push_back(note);
            }
        }
        RowRules rules;
        rules.numbers = numberRulesFor(table.separator, options.decimal);
        rules.allowManyWeekGames = options.force;
        ImportedWeek imported = readImportedWeek(table, source.kind, choice, matcher, rules);
        errors.insert(errors.end(), imported.errors.begin(), imported.errors.end());
        for (const std::string& note : imported.notes) {
            // The same CSV given for two files tells each name once.
            if (std::find(takenAs.begin(), takenAs.end(), note) == takenAs.end()) {
                takenAs.push_back(note);
            }
        }
        unmatched.insert(unmatched.end(), imported.unmatched.begin(), imported.unmatched.end());
        if (!imported.skipped.empty()) {
            const size_t count = imported.skipped.size();
            skippedSummaries.push_back(table.fileName + ": " + std::to_string(count) + " row" +
                                       (count == 1 ? "" : "s") +
                                       " of players on no roster skipped (--list-skipped lists "
                                       "them)");
            for (const SkippedRow& row : imported.skipped) {
                if (std::none_of(skipped.begin(), skipped.end(), [&](const SkippedRow& known) {
                        return known.where == row.where;
                    })) {
                    skipped.push_back(row);
                }
            }
        }
        if (source.kind != WeekFileKind::Games && !options.carryMissing) {
            const std::vector<std::string> absent = absentPlayers(table, imported, rosterNames);
            absentPlayerLines.insert(absentPlayerLines.end(), absent.begin(), absent.end());
        }
        const std::string path = weekFilePath(session.directory(), *source.series, week);
        files.push_back(FileContent{
            path, weekFileText(source.kind, imported.entries,
                               [&](const std::string& name) { return session.positionOf(name); })});
        writtenWeeks[source.series] = week;
        sameAsLastWeek[source.series] =
            week > 1 && readWholeFile(weekFilePath(session.directory(), *source.series,
                                                   week - 1)) == files.back().content;
        const size_t count = imported.entries.size();
        const std::string what = source.kind == WeekFileKind::Games ? " team" : " player";
        summaries.push_back(path + " (week " + std::to_string(week) + ", " + std::to_string(count) +
                            what + (count == 1 ? "" : "s") + ")");
    }

    if (options.cap) {
        unsigned week = options.week.value_or(0);
        for (const auto& written : writtenWeeks) {
            week = std::max(week, written.second);
        }
        session.pool().loadSalaryCapInfo();
        std::optional<FileContent> capFile;
        if (!capLine(options, session, week, capFile, message)) {
            errors.push_back(message);
        } else if (capFile) {
            files.push_back(*capFile);
            summaries.push_back(
                capFile->path + " (the cap of week " +
                std::to_string(week == 0 ? session.pool().salaryCaps.size() + 1 : week) + ")");
            sameAsLastWeek[nullptr] = false;  // a new cap is news even with last week's figures
        }
    }
    if (errors.empty()) {
        const std::string problem =
            weeksProblem(options, session.directory(), writtenWeeks, sameAsLastWeek);
        if (!problem.empty()) {
            errors.push_back(problem);
        }
    }
    const bool stops = !errors.empty() || !unmatched.empty() || !absentPlayerLines.empty();
    // Errors first; then what helps to fix them.
    printAll(err, errors, "error: ");
    printAll(err, unmatched, "error: ");
    printAll(err, absentPlayerLines, "error: ");
    if (!options.quiet || stops) {
        printAll(err, notes);
    }
    if (!options.quiet) {
        if (options.verbose) {
            printAll(err, takenAs);
        } else if (!takenAs.empty()) {
            err << takenAs.size() << " name" << (takenAs.size() == 1 ? "" : "s")
                << " taken as roster names spelled otherwise (--verbose lists them)\n";
        }
    }
    // The skipped rows are listed on request, or when a roster player lacks a row: one of them
    // may be that player spelled otherwise.
    if (options.listSkipped || !absentPlayerLines.empty()) {
        for (const SkippedRow& row : skipped) {
            err << row.where << ": '" << row.sourceName << "' is on no roster"
                << closeNamesNote(matcher.suggestions(row.sourceName)) << "\n";
        }
    } else if (!options.quiet) {
        printAll(err, skippedSummaries);
    }
    if (stops) {
        if (errors.empty() && unmatched.empty()) {
            err << "Nothing written: match these names (a --names file of source name, roster "
                   "name) or add --missing carry to keep last week's values for players without "
                   "a row.\n";
        } else if (errors.empty()) {
            err << "Nothing written: match these names (a --names file of source name, roster "
                   "name).\n";
        } else {
            err << "Nothing written.\n";
        }
        return unreadable ? kUsageError : 1;
    }
    if (options.dryRun) {
        for (size_t i = 0; i < files.size(); ++i) {
            out << "Would write " << summaries[i] << ":\n";
            for (size_t start = 0; start < files[i].content.size();) {
                const size_t end = files[i].content.find("\r\n", start);
                out << "  " << files[i].content.substr(start, end - start) << "\n";
                start = end + 2;
            }
        }
        return 0;
    }
    if (!replaceFiles(files, SaveContext{session.directory(), true}, err, message)) {
        err << message << "\nNothing written.\n";
        return 1;
    }
    if (!options.quiet) {
        for (const std::string& summary : summaries) {
            out << "Wrote " << summary << "\n";
        }
    }
    return 0;
}

void addImportCommand(CLI::App& app, CommandRun& run) {
    auto line = std::make_shared<ImportLine>();
    ImportOptions& options = line->options;
    CLI::App* command = app.add_subcommand(
        "import",
        "Write a week's pl-info, pl-stats and games files from CSV files with a header line. "
        "Names are matched to the rosters; nothing is written when any row is wrong.");
    addPoolOption(*command, options.pool);
    command->footer(
        "Example (a sheet saved with ; and decimal commas, costs such as 1 650 000 $):\n"
        "  rostrix-cli import --pool Demo_Pool --info week15.csv --cap 20000000");
    addWeekOption(*command, options.week,
                  "week number (default: for each file, the week after its last file)");
    command->add_option("--info", options.infoFile,
                        "CSV with name, team and cost columns -> pl-info<N>.txt");
    command->add_option("--stats", options.statsFile,
                        "CSV with name, season points and season games -> pl-stats<N>.txt");
    command->add_option("--games", options.gamesFile,
                        "CSV with team and games-this-week columns -> games<N>.txt");
    command->add_option("--names", options.namesFile,
                        "CSV of aliases: the name as the files write it, the roster name");
    command->add_option("--column", options.columns,
                        "ROLE=HEADER names the column of a role (name, team, cost, points, "
                        "games); info.ROLE, stats.ROLE or games.ROLE for one file only");
    command->add_option("--header-row", options.headerRow,
                        "the line of the header (default: the first line naming a name column, "
                        "or for --games a team column)");
    command->add_option("--separator", line->separator,
                        "',', ';' or tab (default: the one the file uses)");
    command->add_option("--decimal", line->decimal,
                        "the decimal separator, '.' or ',' (default: ',' in files separated by "
                        "';', else '.')");
    command->add_option("--encoding", options.encoding,
                        "the files' encoding, such as windows-1252 (default: UTF-8 or UTF-16 "
                        "by byte order mark, else UTF-8 when valid, else windows-1252)");
    command->add_flag("--force", options.force,
                      "replace week files that exist; accept more than 7 games this week");
    command->add_flag("--dry-run", options.dryRun, "print what would be written, write nothing");
    command->add_flag("--allow-unmatched", options.allowUnmatched,
                      "accepted for old scripts: rows whose name no roster has are always "
                      "skipped");
    command->add_option_function<std::string>(
        "--missing",
        [&options](const std::string& value) {
            if (value != "carry" && value != "stop") {
                throw CLI::ValidationError("--missing", "expected carry or stop");
            }
            options.carryMissing = value == "carry";
        },
        "carry: a roster player without a row keeps last week's values; stop (default): the "
        "import stops");
    command->add_flag("--list-skipped", options.listSkipped,
                      "list the rows of players on no roster, with close roster names");
    command->add_option("--cap", options.cap,
                        "the week's salary cap, written as its line of salarycap.txt (weekly "
                        "caps; a constant cap is only confirmed)");
    command->add_flag("--quiet", options.quiet, "print errors only");
    command->add_flag("--verbose", options.verbose,
                      "list every name taken as a roster name spelled otherwise");
    command->callback([line, &run] {
        char separator = ',';
        if (!line->separator.empty()) {
            if (!separatorFromText(line->separator, separator)) {
                run.err << "--separator " << line->separator << ": expected ',', ';' or tab\n";
                run.status = kUsageError;
                return;
            }
            line->options.separator = separator;
        }
        if (!line->decimal.empty()) {
            if (line->decimal != "." && line->decimal != ",") {
                run.err << "--decimal " << line->decimal << ": expected '.' or ','\n";
                run.status = kUsageError;
                return;
            }
            line->options.decimal = line->decimal[0];
        }
        run.status = runImport(line->options, run.out, run.err);
    });
}

}  // namespace rostrix
