#include <cstdint>

#include "search/counting/ValidTeamCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/ProgressLines.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SearchProblem.h"
#include "search/engine/SharedPeople.h"
#include "search/engine/SumAccuracy.h"
#include "search/kept/KeptTeamFinder.h"

namespace rostrix {

namespace {

bool hasPicks(const SearchProblem& problem) {
    for (const unsigned k : problem.picks) {
        if (k > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The same outcome and lines as runPlainSearch at any number of teams: the teams tried are
// counted, the valid ones counted by cost or in groups, and the kept list replayed over only
// the teams that could enter it. Values that are not finite or are near overflow, and the one
// team of a search without picks, go to the plain engine itself.
SearchOutcome runFastSearch(const SearchProblem& problem, std::ostream& out,
                            const FastSearchOptions& options, const CancelFlag* cancel) {
    if (!hasEnoughCandidates(problem)) {
        return {};
    }
    const SumAccuracy costs = analyseSums(problem.picks, problem.costs);
    const SumAccuracy points = analyseSums(problem.picks, problem.points);
    if (!costs.usable || !points.usable || !hasPicks(problem)) {
        return runPlainSearch(problem, out, cancel);
    }

    SearchOutcome outcome;
    const ExactCount teamCount = countTeamsExactly(problem);
    outcome.tried = teamCount;
    const CapTest cap = makeCapTest(problem.salaryCap, costs);
    if (cap.reach == CapReach::EveryTeam && !sharesPeople(problem)) {
        outcome.valid = outcome.tried;
    } else if (cap.reach != CapReach::NoTeam) {
        outcome.valid = countValidTeams(problem, cap, costs, options, cancel);
    }
    if (cap.reach != CapReach::NoTeam && !isRequested(cancel)) {
        KeptTeamFinder finder(problem, cap, points, options.maxFrontierSize, cancel);
        outcome.teams = finder.run();
    }
    if (isRequested(cancel)) {
        outcome.cancelled = true;
        return outcome;
    }
    ProgressLines(out, teamCount).writeLinesUpTo(teamCount);
    return outcome;
}

}  // namespace rostrix
