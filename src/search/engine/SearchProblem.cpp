/*
 * Binds the generic odometer, sums and counts to a SearchProblem, taking each position's candidate
 * count from the length of its cost list, and builds a kept team's totals and lineup.
 */
#include "search/engine/SearchProblem.h"

#include <algorithm>

#include "search/engine/PossibleTeamCount.h"
#include "search/engine/SelectionSteps.h"
#include "search/engine/SharedPeople.h"
#include "search/engine/TeamTotals.h"

namespace rostrix {

namespace {

std::vector<std::size_t> candidateCounts(const SearchProblem& problem) {
    std::vector<std::size_t> counts;
    for (const std::vector<double>& costs : problem.costs) {
        counts.push_back(costs.size());
    }
    return counts;
}

}  // namespace

CandidateSelection firstSelection(const SearchProblem& problem) {
    return firstSelectionFor(problem.picks);
}

bool nextSelection(const SearchProblem& problem, CandidateSelection& selection) {
    // Each position's limit is the length of its cost list.
    return advanceSelection(
        problem.picks, [&](std::size_t p) { return problem.costs[p].size(); }, selection);
}

double selectionCost(const SearchProblem& problem, const CandidateSelection& selection) {
    return sumOverSelection(problem.costs, selection);
}

double selectionPoints(const SearchProblem& problem, const CandidateSelection& selection) {
    return sumOverSelection(problem.points, selection);
}

KeptTeam buildKeptTeam(const SearchProblem& problem, const CandidateSelection& selection) {
    KeptTeam team;
    team.selection = selection;
    team.lineup = lineupOf(problem, selection);
    // Costs and points go in selection order, so a refused player's cost stays in totalCost while
    // its points do not, and later players are still tried against the raised total.
    for (std::size_t p = 0; p < selection.size(); ++p) {
        for (const unsigned index : selection[p]) {
            addToTeamTotals(team.totalCost, team.totalPoints, problem.costs[p][index],
                            problem.points[p][index], problem.salaryCap);
        }
    }
    return team;
}

bool hasEnoughCandidates(const SearchProblem& problem) {
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        // A position with no picks always passes, even with no candidates.
        if (problem.costs[p].size() < problem.picks[p]) {
            return false;
        }
    }
    return true;
}

double countTeams(const SearchProblem& problem) {
    return possibleTeamCount(problem.picks, candidateCounts(problem));
}

ExactCount countTeamsExactly(const SearchProblem& problem) {
    ExactCount teams = 0;
    // When the exact product does not fit, teams stays untouched and kLargestCount stands for it.
    return exactTeamCount(problem.picks, candidateCounts(problem), teams) ? teams : kLargestCount;
}

std::size_t effectiveKeepCount(const SearchProblem& problem) {
    // Example: a keep count of 0 or -3 gives 1, while 25 stays 25.
    return static_cast<std::size_t>(std::max(problem.keepCount, 1));
}

}  // namespace rostrix
