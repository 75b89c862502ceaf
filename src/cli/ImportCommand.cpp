/*
 * Runs the import subcommand. The callback turns the --separator and --decimal texts into
 * characters and calls runImport, which opens the pool, takes its folder lock unless this is a dry
 * run, and hands a WeekImportRequest to planWeekImport. The plan's errors, unmatched names and
 * roster players without a row are printed on `err` and stop the import with nothing written.
 * Otherwise a dry run prints the planned files on `out`, and a real run writes them through
 * replaceFiles while still holding the lock. Exit status: 0 done, 1 refused, 2 a bad command line
 * or an unreadable plan.
 */
#include "cli/ImportCommand.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <utility>

#include "cli/CommandOptions.h"
#include "cli/CommandRun.h"
#include "cli/PoolSession.h"
#include "data/FolderLock.h"
#include "data/SafeFile.h"
#include "import/ColumnMapping.h"
#include "import/NameMatcher.h"
#include "import/TextList.h"
#include "import/WeekImportPlan.h"

namespace rostrix {

namespace {

// "," ";" "tab" (or a tab character) as the CSV separator.
bool separatorFromText(const std::string& text, char& separator) {
    // Only these texts are accepted; anything else is refused by the callback as a usage error.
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

// `mark` prefixes each line: "error: " for errors, nothing for notes.
void printAll(std::ostream& stream, const std::vector<std::string>& lines, const char* mark = "") {
    for (const std::string& line : lines) {
        stream << mark << line << "\n";
    }
}

// A table that matches few names would list most of the roster: the first few tell what is
// wrong, --verbose lists them all.
constexpr std::size_t kAbsentLinesShown = 10;

void printAbsent(std::ostream& stream, const std::vector<std::string>& lines, bool all) {
    // The +1 keeps a single leftover line from being summarized: 11 lines print in full, while 12
    // print as ten lines and "and 2 more".
    if (all || lines.size() <= kAbsentLinesShown + 1) {
        printAll(stream, lines, "error: ");
        return;
    }
    for (std::size_t i = 0; i < kAbsentLinesShown; ++i) {
        stream << "error: " << lines[i] << "\n";
    }
    stream << "error: and " << lines.size() - kAbsentLinesShown
           << " more roster players without a row (--verbose lists them all)\n";
}

}  // namespace

int runImport(const ImportOptions& options, std::ostream& out, std::ostream& err) {
    // With no file and no cap there is nothing to import, which is a usage error.
    if (options.infoFile.empty() && options.statsFile.empty() && options.gamesFile.empty() &&
        !options.cap) {
        err << "error: import: give at least one of --info, --stats, --games and --cap\n";
        return kUsageError;
    }
    std::vector<std::string> overrideErrors;
    WeekImportRequest request;
    // A bad --column does not stop the run here; its message joins the plan's errors, so all
    // problems are reported together.
    for (const std::string& text : options.columns) {
        ColumnOverride given;
        std::string message;
        if (parseColumnOverride(text, given, message)) {
            request.overrides.push_back(given);
        } else {
            overrideErrors.push_back(message);
        }
    }

    PoolSession session(err);
    std::string message;
    // A pool that cannot be read is status 2; any other failure to open it is status 1.
    if (!session.open(options.pool, message)) {
        err << "error: " << message << "\n";
        return session.failedUnreadable() ? kUsageError : 1;
    }
    // Which weeks exist is decided under the pool's lock, held until the files are written, so
    // that two imports at once never both take the same week.
    FolderLock lock(session.directory());
    // A dry run writes nothing, so it does not take the lock.
    if (!options.dryRun && !lock.acquire(message)) {
        err << "error: " << message << "\n";
        return 1;
    }
    // Rosters must be loaded before the matcher takes their names; salary cap data is loaded only
    // for --cap.
    session.loadRosters();
    if (options.cap) {
        session.pool().loadSalaryCapInfo();
    }
    NameMatcher matcher(session.rosterNames());

    request.poolName = options.pool;
    request.week = options.week;
    request.separator = options.separator;
    request.decimal = options.decimal;
    request.encoding = options.encoding;
    request.headerRow = options.headerRow;
    request.namesFile = options.namesFile;
    request.force = options.force;
    request.carryMissing = options.carryMissing;
    request.cap = options.cap;
    // Only the files given become sources, in the order games, info, stats.
    const std::pair<WeekFileKind, const std::string*> sources[] = {
        {WeekFileKind::Games, &options.gamesFile},
        {WeekFileKind::Info, &options.infoFile},
        {WeekFileKind::Stats, &options.statsFile},
    };
    for (const auto& [kind, path] : sources) {
        if (!path->empty()) {
            request.sources.push_back(WeekImportSource{kind, *path, std::nullopt, std::nullopt});
        }
    }
    const WeekImportPlan plan =
        planWeekImport(session.pool(), request, matcher, std::move(overrideErrors));
    const std::vector<std::string>& errors = plan.errors;
    const std::vector<std::string>& unmatched = plan.unmatched;
    const std::vector<std::string>& absentPlayerLines = plan.absentPlayerLines;
    const std::vector<std::string>& notes = plan.notes;
    const std::vector<std::string>& takenAs = plan.takenAs;
    const std::vector<SkippedRow>& skipped = plan.skipped;
    const std::vector<std::string>& skippedSummaries = plan.skippedSummaries;
    const std::vector<FileContent>& files = plan.files;
    const std::vector<std::string>& summaries = plan.summaries;
    const bool unreadable = plan.unreadable;
    // Any error, any unmatched name or any roster player without a row means nothing is written.
    const bool stops = !errors.empty() || !unmatched.empty() || !absentPlayerLines.empty();
    // Errors first; then what helps to fix them.
    printAll(err, errors, "error: ");
    printAll(err, unmatched, "error: ");
    printAbsent(err, absentPlayerLines, options.verbose);
    // Under --quiet, notes still print when the import stops.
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
        // Each row is printed with its location, its name and any close roster names.
        for (const SkippedRow& row : skipped) {
            err << row.where << ": '" << row.sourceName << "' is on no roster"
                << closeNamesNote(matcher.suggestions(row.sourceName)) << "\n";
        }
    } else if (!options.quiet) {
        printAll(err, skippedSummaries);
    }
    if (stops) {
        // The advice names only what applies: --missing carry is offered only when roster players
        // without a row are the sole problem.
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
        // An unreadable plan is status 2; any other stop is status 1.
        return unreadable ? kUsageError : 1;
    }
    if (options.dryRun) {
        // summaries[i] names files[i]; each CRLF-ended line of the content is printed indented by
        // two blanks, so "a\r\nb\r\n" prints as "  a" and "  b".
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
    // The lock taken above is still held here, while the files are written.
    if (!replaceFiles(files, SaveContext{session.directory(), true}, err, message)) {
        err << "error: " << message << "\nNothing written.\n";
        return 1;
    }
    // The Wrote lines go to `out`; under --quiet only error messages remain.
    if (!options.quiet) {
        for (const std::string& summary : summaries) {
            out << "Wrote " << summary << "\n";
        }
    }
    return 0;
}

void addImportCommand(CLI::App& app, CommandRun& run) {
    // Shared so the options outlive this function: CLI11 writes into their fields while parsing,
    // and the callback keeps the pointer.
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
    // Any value other than carry or stop is a parse error with exit status 2; without --missing,
    // carryMissing keeps ImportOptions' default.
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
        // options.separator changes only when --separator is given; otherwise it keeps
        // ImportOptions' default.
        char separator = ',';
        if (!line->separator.empty()) {
            // A bad --separator or --decimal is a usage error, and runImport does not run.
            if (!separatorFromText(line->separator, separator)) {
                run.err << "error: --separator " << line->separator
                        << ": expected ',', ';' or tab\n";
                run.status = kUsageError;
                return;
            }
            line->options.separator = separator;
        }
        if (!line->decimal.empty()) {
            if (line->decimal != "." && line->decimal != ",") {
                run.err << "error: --decimal " << line->decimal << ": expected '.' or ','\n";
                run.status = kUsageError;
                return;
            }
            // The decimal text is one checked character, so its first char is the whole value.
            line->options.decimal = line->decimal[0];
        }
        run.status = runImport(line->options, run.out, run.err);
    });
}

}  // namespace rostrix
