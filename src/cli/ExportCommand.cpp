/*
 * Writes a pool's weekly data as CSV. runExport refuses a bad output target or weight list before
 * opening the pool, then picks one week or the whole range. WeekRows builds every row: team and
 * listing come from the weekly files read directly, while cost, totals and the grid's figures come
 * from the loaded pool. The whole text is assembled before anything is written, then goes to `out`
 * or replaces the --output file. addExportCommand binds the options to a shared ExportOptions, and
 * its callback stores the status in the CommandRun.
 */
#include "cli/ExportCommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "cli/CommandOptions.h"
#include "cli/CommandRun.h"
#include "cli/PoolSession.h"
#include "cli/WeekChoice.h"
#include "data/CsvText.h"
#include "data/NumberText.h"
#include "data/PoolFiles.h"
#include "data/SafeFile.h"
#include "data/WeekFiles.h"

namespace rostrix {

namespace {

// Twelve columns, in the order WeekRows::rows pushes its values; every row fills all twelve.
const std::vector<std::string> kHeader = {"Week",
                                          "Name",
                                          "Position",
                                          "Team",
                                          "Cost",
                                          "Points",
                                          "Games",
                                          "Points Per Game",
                                          "Weighted Points Per Game",
                                          "Games This Week",
                                          "Projected Points",
                                          "Rating"};

// The first entry of each name in one weekly file, as the store matches names.
std::map<std::string, WeekFileEntry> firstEntries(const std::string& path,
                                                  const WeekSeries& series) {
    std::vector<WeekFileEntry> entries;
    readWeekFile(path, series, entries);
    std::map<std::string, WeekFileEntry> byName;
    for (const WeekFileEntry& entry : entries) {
        // Keyed by the entry's first value, the name; emplace leaves an existing key alone, so a
        // name listed twice keeps its first entry.
        byName.emplace(entry.values.front(), entry);
    }
    return byName;
}

// Builds the CSV records of one week for every roster player. It holds references, so the session
// and the weights must outlive it.
class WeekRows {
public:
    WeekRows(const PoolSession& openPool, const WeekWeights& weekWeights)
        : session(openPool), weights(weekWeights) {}

    std::string rows(unsigned number) const {
        const PlayerManager& pool = session.pool();
        // Zero-based index into the player's series: week 1 is index 0.
        const int w = static_cast<int>(number) - 1;
        const auto info =
            firstEntries(weekFilePath(session.directory(), kInfoSeries, number), kInfoSeries);
        const auto stats =
            firstEntries(weekFilePath(session.directory(), kStatsSeries, number), kStatsSeries);
        // Weeks past those with statistics in the loaded pool get empty figure columns: in a pool
        // of 14 weeks, week 15 exports with no points, games or ratings.
        const bool figures = number <= pool.getWeekCount();
        std::string text;
        // Rows go position by position, each position in its roster order.
        for (unsigned position = 0; position < pool.positionCount; ++position) {
            for (const Player& player : pool.positionPlayers[position]) {
                std::vector<std::string> row = {std::to_string(number), player.name,
                                                pool.singularNames[position]};
                const auto listedInfo = info.find(player.name);
                // Team is the info entry's second value, and the cost comes from the player's own
                // series, not from the file; both stay empty unless the week's info file lists the
                // player with a team.
                if (listedInfo != info.end() && listedInfo->second.values.size() > 1) {
                    row.push_back(listedInfo->second.values[1]);
                    row.push_back(fileNumber(player.costInWeek(w)));
                } else {
                    row.insert(row.end(), {"", ""});
                }
                // Season totals appear only when the stats file lists the player and the pool has
                // figures for the week.
                if (stats.count(player.name) != 0 && figures) {
                    row.push_back(fileNumber(player.cumulativePoints[static_cast<size_t>(w)]));
                    row.push_back(fileNumber(player.cumulativeGames[static_cast<size_t>(w)]));
                } else {
                    row.insert(row.end(), {"", ""});
                }
                // Games this week is written for every week, with figures or without.
                const std::string gamesThisWeek = fileNumber(player.gamesThisWeek(w));
                if (figures) {
                    row.insert(row.end(),
                               {fileNumber(player.pointsPerGame(w)),
                                fileNumber(player.weightedPointsPerGame(w, weights)), gamesThisWeek,
                                fileNumber(player.weightedProjectedPoints(w, weights)),
                                fileNumber(player.weightedRating(w, weights))});
                } else {
                    row.insert(row.end(), {"", "", gamesThisWeek, "", ""});
                }
                text += csvRecord(row);
            }
        }
        return text;
    }

private:
    const PoolSession& session;
    const WeekWeights& weights;
};

}  // namespace

namespace {

namespace fs = std::filesystem;

// Why the export must not write `path`, or "" when it may. Only a regular file outside the
// store's ./data/ folder is written, and an existing one only when asked to.
std::string outputFault(const std::string& path, bool force) {
    const std::string where = "--output " + path + ": ";
    std::error_code error;
    const fs::path target(path);
    const fs::path folder = fs::absolute(target, error).parent_path();
    const fs::path data = fs::weakly_canonical(fs::absolute(poolfiles::kDataFolder, error), error);
    const fs::path within = fs::weakly_canonical(folder, error);
    // Compares path components, not characters: with data at /home/u/data, /home/u/data/sub lies
    // within it while /home/u/database does not.
    const auto [dataEnd, withinEnd] =
        std::mismatch(data.begin(), data.end(), within.begin(), within.end());
    if (fs::exists(poolfiles::kDataFolder, error) && dataEnd == data.end()) {
        return where + "lies in the pools' folder ./data/; write the export elsewhere";
    }
    // symlink_status looks at the link itself; a name that is nothing yet may be created.
    const fs::file_status link = fs::symlink_status(target, error);
    if (!fs::exists(link)) {
        return "";
    }
    // status follows the link, so a dangling link is refused rather than written through.
    const fs::file_status file = fs::status(target, error);
    if (!fs::exists(file)) {
        return where + "is a symbolic link to a file that does not exist";
    }
    if (!fs::is_regular_file(file)) {
        return where + "is not a regular file; give a file name, or - for standard output";
    }
    if (!force) {
        return where + "exists already; add --force to replace it";
    }
    return "";
}

}  // namespace

int runExport(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    const bool toStandardOutput = options.output.empty() || options.output == "-";
    // The target is checked before the pool is opened, and a refused target is status 1, not a
    // usage error.
    if (!toStandardOutput) {
        const std::string fault = outputFault(options.output, options.force);
        if (!fault.empty()) {
            err << "error: " << fault << "\nNothing written.\n";
            return 1;
        }
    }
    // Weights are checked here as well, as runExport takes its options as given; a fault is a
    // usage error.
    if (const std::string fault = weekWeightsFault(options.weights); !fault.empty()) {
        err << "error: --weights: " << fault << "\n";
        return kUsageError;
    }
    PoolSession session(err);
    if (const int status = session.openFully(options.pool, err); status != 0) {
        return status;
    }
    std::string message;
    const std::string& directory = session.directory();
    // Weeks with player info but no statistics yet can be exported too, without figures.
    const unsigned weekCount =
        std::max({weekFileCount(directory, kInfoSeries), weekFileCount(directory, kStatsSeries),
                  weekFileCount(directory, kGamesSeries)});
    WeekWeights weights;
    // Weights are counted against the weeks with statistics, not against weekCount.
    if (!parseWeekWeights(options.weights, session.pool().getWeekCount(), weights, message)) {
        err << "error: " << message << "\n";
        return 1;
    }
    // The range runs from week 1 to the highest week any of the three series has a file for: with
    // info files to week 15 and stats to week 14, --all-weeks exports weeks 1 to 15.
    unsigned first = 1;
    unsigned last = weekCount;
    if (!options.allWeeks) {
        // Default: the pool's last week of statistics, or week 1 when it has none.
        const std::optional<unsigned> asked =
            options.week ? options.week
                         : std::optional<unsigned>(std::max(1u, session.pool().getWeekCount()));
        // chooseWeekNumber checks the asked week against weekCount and sets `first`.
        if (!chooseWeekNumber(asked, weekCount, first, message)) {
            err << "error: " << message << "\n";
            return 1;
        }
        last = first;
    }

    const WeekRows rows(session, weights);
    // All rows are built in memory first, so a file is written only once every week has been read.
    std::string text = csvRecord(kHeader);
    for (unsigned number = first; number <= last; ++number) {
        text += rows.rows(number);
    }
    if (toStandardOutput) {
        // A failed write to `out` is caught by runCommandLine after parse.
        out << text;
        return 0;
    }
    if (!writeFileReplacing(options.output, text, message)) {
        err << "error: " << message << "\n";
        return 1;
    }
    return 0;
}

void addExportCommand(CLI::App& app, CommandRun& run) {
    // Shared so the options outlive this function: CLI11 writes into their fields while parsing,
    // and the callback holds a copy of the pointer.
    auto options = std::make_shared<ExportOptions>();
    CLI::App* command = app.add_subcommand(
        "export",
        "Write a week of a pool (or every week) as CSV: the weekly files' values and "
        "the figures of the Select Players grid.");
    addPoolOption(*command, options->pool);
    command->footer("Example:\n  rostrix-cli export --pool Demo_Pool --all-weeks > season.csv");
    auto* week = addWeekOption(*command, options->week,
                               "week number (default: the last week of statistics)");
    // Giving --week together with --all-weeks is a parse error.
    command->add_flag("--all-weeks", options->allWeeks, "every week, one after the other")
        ->excludes(week);
    addWeightsOption(*command, options->weights);
    command->add_option("--output", options->output,
                        "CSV file to write (default, or -: standard output)");
    command->add_flag("--force", options->force, "replace the --output file if it exists");
    // `run` is captured by reference; runCommandLine keeps it alive through parse.
    command->callback([options, &run] { run.status = runExport(*options, run.out, run.err); });
}

}  // namespace rostrix
