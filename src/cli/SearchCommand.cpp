/*
 * Implements the "search" subcommand. runSearch checks the format, sort, weights and candidates
 * file before it opens the pool, so a mistake in those options returns the usage status without
 * reading ./data/. Next it resolves the week, weights and cap, fills a BestTeamSearch with
 * candidates and prints the kept teams in the chosen format. addSearchCommand registers the
 * options and keeps them in a shared object that the command callback reads when it calls
 * runSearch.
 */
#include "cli/SearchCommand.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <memory>

#include "cli/CommandOptions.h"
#include "cli/CommandRun.h"
#include "cli/PoolSession.h"
#include "cli/SearchReport.h"
#include "cli/SearchSetup.h"
#include "cli/WeekChoice.h"
#include "import/TextList.h"
#include "search/AutoAddRule.h"
#include "search/BestTeamSearch.h"
#include "search/ListOrdering.h"

namespace rostrix {

namespace {

// Used for --candidates all: every player of every position is added as a candidate.
void addEveryPlayer(const PlayerManager& pool, BestTeamSearch& search) {
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        for (const Player& player : pool.positionPlayers[position]) {
            search.addCandidate(position, player);
        }
    }
}

}  // namespace

int runSearch(const SearchOptions& options, std::ostream& out, std::ostream& err) {
    const ReportFormat* format = reportFormatNamed(options.format);
    if (format == nullptr) {
        err << "error: --format " << options.format << ": expected " << orList(reportFormatNames())
            << "\n";
        return kUsageError;
    }
    SortKey key = SortKey::ByWeightedRating;
    if (!sortKeyFromText(options.sort, key)) {
        err << "error: --sort " << options.sort << ": expected " << sortNameList() << "\n";
        return kUsageError;
    }
    if (const std::string fault = weekWeightsFault(options.weights); !fault.empty()) {
        err << "error: --weights: " << fault << "\n";
        return kUsageError;
    }
    // Any value other than "auto" or "all" is taken as a file of names. Checking here that it
    // opens means a missing file gives the usage status before the pool is loaded.
    const bool candidatesFile = options.candidates != "auto" && options.candidates != "all";
    if (candidatesFile && !std::ifstream(options.candidates, std::ios::binary)) {
        err << "error: --candidates " << options.candidates
            << ": the file cannot be opened (give auto, all or a file of names)\n";
        return kUsageError;
    }
    // The store's notices about the pool, such as a save it completed, go to standard error along
    // with the errors.
    PoolSession session(err);
    if (const int status = session.openFully(options.pool, err); status != 0) {
        return status;
    }
    std::string message;
    PlayerManager& pool = session.pool();
    unsigned weekNumber = 0;
    WeekWeights weights;
    double cap = 0;
    // The || stops at the first step that fails, and only that step's message is printed. These
    // failures depend on the pool's weeks, so they return 1 rather than the usage status.
    if (!chooseWeekNumber(options.week, pool.getWeekCount(), weekNumber, message) ||
        !parseWeekWeights(options.weights, pool.getWeekCount(), weights, message) ||
        !searchCap(static_cast<int>(weekNumber) - 1, pool.salaryCapType, pool.salaryCaps, cap,
                   message)) {
        err << "error: " << message << "\n";
        return 1;
    }
    // weekNumber counts from 1, and the search uses a 0-based index: week 14 becomes 13.
    const int week = static_cast<int>(weekNumber) - 1;

    BestTeamSearch search(pool.picksPerPosition);
    // The first sort orders the pool's lists, which addAutoCandidates takes its players from. The
    // second sort, after the candidates are added, orders the candidate lists that were just
    // filled.
    sortPoolAndCandidates(pool, search, key, week, weights);
    std::vector<std::string> errors;
    if (options.candidates == "auto") {
        addAutoCandidates(search, pool);
    } else if (!candidatesFile) {
        addEveryPlayer(pool, search);
    } else {
        addListedCandidates(options.candidates, pool, search, errors);
    }
    sortPoolAndCandidates(pool, search, key, week, weights);
    // Positions that lack enough candidates join the errors from the names file, so all of them
    // are reported together.
    for (const std::string& line : shortPositions(pool, search)) {
        errors.push_back("not enough candidates for " + line);
    }
    // Any error stops the run with status 1 before the search starts.
    if (!errors.empty()) {
        for (const std::string& line : errors) {
            err << "error: " << line << "\n";
        }
        return 1;
    }

    {
        // The search leaves its number format in force on the stream it prints to.
        std::ios errFormat(nullptr);
        errFormat.copyfmt(err);
        // Text shows the teams as soon as they are known (the counts follow on standard
        // error); CSV and JSON carry the counts, so they are written when the search ends.
        const bool teamsFirst = options.format == "text";
        // keep is raised to at least 1. The callback runs once the teams are known and prints them
        // only in text format. CSV and JSON are written after computeBestTeams returns, because
        // they also carry the tried and valid counts.
        search.computeBestTeams(week, cap, std::max(1, options.keep), weights, err, [&] {
            if (teamsFirst) {
                const SearchResult result{options.pool, weekNumber, cap, search.possibleTeams,
                                          search.bestTeams};
                out << format->write(result, pool) << std::flush;
            }
        });
        if (!teamsFirst) {
            const SearchResult result{options.pool,         weekNumber,       cap,
                                      search.possibleTeams, search.bestTeams, search.triedTeams,
                                      search.validTeams};
            out << format->write(result, pool);
        }
        err.copyfmt(errFormat);
    }
    // The JSON writer replaces bad bytes instead of failing, so the kept teams' names are checked
    // here to tell the user when replacement happened.
    if (options.format == "json") {
        bool replaced = false;
        for (const TeamCombination& team : search.bestTeams) {
            for (const Player& player : team.players) {
                replaced = replaced || holdsInvalidUtf8(player.name) ||
                           holdsInvalidUtf8(player.teamInWeek(week).name);
            }
        }
        if (replaced) {
            err << "Note: names or teams that are not UTF-8 are written in the JSON with "
                   "replacement characters (U+FFFD) for their bad bytes.\n";
        }
    }
    return 0;
}

void addSearchCommand(CLI::App& app, CommandRun& run) {
    // The options live in a shared object so that the callback still owns them after
    // addSearchCommand returns; the parser fills them before the callback runs.
    auto options = std::make_shared<SearchOptions>();
    CLI::App* command =
        app.add_subcommand("search",
                           "Find the best teams of a week as the Compute Best Team tab does; the "
                           "search's progress lines go to standard error.");
    addPoolOption(*command, options->pool);
    command->footer(
        "Example:\n  rostrix-cli search --pool Demo_Pool --week 14 --format csv > teams.csv");
    addWeekOption(*command, options->week, "week number (default: the last week)");
    addWeightsOption(*command, options->weights);
    command
        ->add_option("--candidates", options->candidates,
                     "auto (what Auto Add takes: the first 2 x picks + 3 of each position in "
                     "the --sort order), all (every player), or a file of names, one a line")
        ->capture_default_str();
    command
        ->add_option("--sort", options->sort,
                     "list order: " + sortNameList() + " (the window's *Rating*)")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) {
                // The validator accepts a value when it returns an empty string; any other string
                // is the error shown.
                SortKey key = SortKey::ByWeightedRating;
                return sortKeyFromText(text, key) ? std::string() : "expected " + sortNameList();
            },
            "", "sort"));
    command->add_option("--keep", options->keep, "how many teams to list")
        ->capture_default_str()
        ->check(CLI::Range(1, 10000));
    const std::vector<std::string> formats = reportFormatNames();
    command->add_option("--format", options->format, orList(formats))
        ->capture_default_str()
        ->check(CLI::IsMember(formats));
    // The exit status is left in run for the caller, since a callback has no return value.
    command->callback([options, &run] { run.status = runSearch(*options, run.out, run.err); });
}

}  // namespace rostrix
