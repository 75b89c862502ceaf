#include "cli/SearchCommand.h"

#include <iostream>

#include "cli/PoolSession.h"
#include "cli/SearchReport.h"
#include "cli/SearchSetup.h"
#include "cli/WeekChoice.h"
#include "search/AutoAddRule.h"
#include "search/BestTeamSearch.h"
#include "search/ListOrdering.h"

namespace rostrix {

namespace {

void addEveryPlayer(const PlayerManager& pool, BestTeamSearch& search) {
    for (unsigned position = 0; position < pool.positionCount; ++position) {
        for (const Player& player : pool.positionPlayers[position]) {
            search.addCandidate(position, player);
        }
    }
}

}  // namespace

int runSearch(const SearchOptions& options, std::ostream& out, std::ostream& err) {
    if (options.format != "text" && options.format != "csv" && options.format != "json") {
        err << "--format " << options.format << ": expected text, csv or json\n";
        return 1;
    }
    SortKey key = SortKey::ByWeightedRating;
    if (!sortKeyFromText(options.sort, key)) {
        err << "--sort " << options.sort
            << ": expected name, team, cost, points, games, ppg, wppg, gtw, projected or "
               "rating\n";
        return 1;
    }
    PoolSession session;
    if (!session.openFully(options.pool, err)) {
        return 1;
    }
    std::string message;
    PlayerManager& pool = session.pool();
    unsigned weekNumber = 0;
    WeekWeights weights;
    double cap = 0;
    if (!chooseWeekNumber(options.week, pool.getWeekCount(), weekNumber, message) ||
        !parseWeekWeights(options.weights, pool.getWeekCount(), weights, message) ||
        !searchCap(static_cast<int>(weekNumber) - 1, pool.salaryCapType, pool.salaryCaps, cap,
                   message)) {
        err << message << "\n";
        return 1;
    }
    const int week = static_cast<int>(weekNumber) - 1;

    BestTeamSearch search(pool.picksPerPosition);
    sortPoolAndCandidates(pool, search, key, week, weights);
    std::vector<std::string> errors;
    if (options.candidates == "auto") {
        addAutoCandidates(search, pool);
    } else if (options.candidates == "all") {
        addEveryPlayer(pool, search);
    } else {
        addListedCandidates(options.candidates, pool, search, errors);
    }
    sortPoolAndCandidates(pool, search, key, week, weights);
    for (const std::string& line : shortPositions(pool, search)) {
        errors.push_back("not enough candidates for " + line);
    }
    if (!errors.empty()) {
        for (const std::string& line : errors) {
            err << line << "\n";
        }
        return 1;
    }

    {
        // The search leaves its number format in force on the stream it prints to.
        std::ios errFormat(nullptr);
        errFormat.copyfmt(err);
        search.computeBestTeams(week, cap, std::max(1, options.keep), weights, err);
        err.copyfmt(errFormat);
    }
    const SearchResult result{options.pool, weekNumber, cap, search.possibleTeams,
                              search.bestTeams};
    if (options.format == "json") {
        out << searchReportJson(result, pool);
    } else if (options.format == "csv") {
        out << searchReportCsv(result, pool);
    } else {
        out << searchReportText(result, pool);
    }
    return 0;
}

}  // namespace rostrix
