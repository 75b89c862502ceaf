#include "cli/ImportCommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "cli/ColumnMapping.h"
#include "cli/CommandOptions.h"
#include "cli/CommandRun.h"
#include "cli/CsvTable.h"
#include "cli/ImportedWeek.h"
#include "cli/NameFolding.h"
#include "cli/NameMatcher.h"
#include "cli/PoolSession.h"
#include "cli/TextList.h"
#include "cli/WeekFileText.h"
#include "data/FolderLock.h"
#include "data/SafeFile.h"
#include "data/TextUtil.h"
#include "data/WeekFiles.h"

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
    std::string separator = ",";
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
    if (!readCsvFile(options.namesFile, options.separator, table, message)) {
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
    for (const std::string& name : rosterNames) {
        if (week.rosterNamesSeen.count(name) == 0) {
            const std::vector<std::string> close = closeNames(name, week.unmatchedSourceNames);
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

void printAll(std::ostream& stream, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        stream << line << "\n";
    }
}

}  // namespace

int runImport(const ImportOptions& options, std::ostream& out, std::ostream& err) {
    const ImportSource sources[] = {
        {WeekFileKind::Games, &options.gamesFile, &kGamesSeries},
        {WeekFileKind::Info, &options.infoFile, &kInfoSeries},
        {WeekFileKind::Stats, &options.statsFile, &kStatsSeries},
    };
    if (options.infoFile.empty() && options.statsFile.empty() && options.gamesFile.empty()) {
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
        std::map<ColumnRole, size_t> columns;
        if (!readCsvFile(*source.path, options.separator, table, message) ||
            !findColumns(table, source.kind, overrides, columns, message)) {
            errors.push_back(message);
            continue;
        }
        ImportedWeek imported = readImportedWeek(table, source.kind, columns, matcher);
        errors.insert(errors.end(), imported.errors.begin(), imported.errors.end());
        for (const std::string& note : imported.notes) {
            // The same CSV given for two files tells each name once.
            if (std::find(notes.begin(), notes.end(), note) == notes.end()) {
                notes.push_back(note);
            }
        }
        unmatched.insert(unmatched.end(), imported.unmatched.begin(), imported.unmatched.end());
        if (source.kind != WeekFileKind::Games) {
            const std::vector<std::string> absent = absentPlayers(table, imported, rosterNames);
            unmatched.insert(unmatched.end(), absent.begin(), absent.end());
        }
        const std::string path = weekFilePath(session.directory(), *source.series, week);
        files.push_back(FileContent{
            path, weekFileText(source.kind, imported.entries,
                               [&](const std::string& name) { return session.positionOf(name); })});
        const size_t count = imported.entries.size();
        const std::string what = source.kind == WeekFileKind::Games ? " team" : " player";
        summaries.push_back(path + " (week " + std::to_string(week) + ", " + std::to_string(count) +
                            what + (count == 1 ? "" : "s") + ")");
    }

    printAll(err, notes);
    printAll(err, unmatched);
    printAll(err, errors);
    if (!errors.empty() || (!unmatched.empty() && !options.allowUnmatched)) {
        if (errors.empty()) {
            err << "Nothing written: match these names (a --names file of source name, roster "
                   "name) or add --allow-unmatched to leave them out.\n";
        } else {
            err << "Nothing written.\n";
        }
        return 1;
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
    for (const std::string& summary : summaries) {
        out << "Wrote " << summary << "\n";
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
    command->add_option("--separator", line->separator, "',' (default), ';' or tab");
    command->add_flag("--force", options.force, "replace week files that exist");
    command->add_flag("--dry-run", options.dryRun, "print what would be written, write nothing");
    command->add_flag("--allow-unmatched", options.allowUnmatched,
                      "leave out rows whose name no roster has instead of stopping");
    command->callback([line, &run] {
        if (!separatorFromText(line->separator, line->options.separator)) {
            run.err << "--separator " << line->separator << ": expected ',', ';' or tab\n";
            run.status = kUsageError;
            return;
        }
        run.status = runImport(line->options, run.out, run.err);
    });
}

}  // namespace rostrix
