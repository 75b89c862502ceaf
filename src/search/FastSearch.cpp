#include <cstdint>

#include "search/CapTest.h"
#include "search/CostUnitCount.h"
#include "search/KeptTeamFinder.h"
#include "search/OffGridCount.h"
#include "search/ProgressLines.h"
#include "search/SearchEngines.h"
#include "search/SearchProblem.h"
#include "search/SumAccuracy.h"
#include "search/TransformCostCount.h"
#include "search/ValidTeamCounter.h"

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

bool isRequested(const CancelFlag* cancel) {
    return cancel != nullptr && cancel->isRequested();
}

ExactCount countValidTeams(const SearchProblem& problem, const CapTest& cap,
                           const SumAccuracy& costs, const FastSearchOptions& options,
                           const CancelFlag* cancel) {
    ExactCount valid = 0;
    if (costs.exact && options.maxCostTableEntries > 0 &&
        countWithinCapByCostUnits(problem, cap, options.maxCostTableEntries, cancel, valid)) {
        return valid;
    }
    // A few costs off the others' coarse unit, as one salary a dollar off: every way of taking
    // them, and the rest by cost.
    constexpr std::size_t kMostOffGrid = 4;
    if (costs.exact && options.maxCostTableEntries > 0 &&
        countWithOffGridCandidates(problem, cap, options.maxCostTableEntries, kMostOffGrid, cancel,
                                   valid)) {
        return valid;
    }
    ValidTeamCounter counter(problem, cap, options, cancel);
    // Whole costs too fine for the tables, such as whole dollars: by cost with transforms,
    // when that takes less time than walking one group against the other (measured: a step
    // of the walk takes about as long as eight butterflies of a transform).
    constexpr double kButterfliesPerWalkStep = 8;
    if (costs.exact && countWithinCapByTransforms(problem, cap, options.transformBlockLength,
                                                  counter.estimatedWork() * kButterfliesPerWalkStep,
                                                  cancel, valid)) {
        return valid;
    }
    if (isRequested(cancel)) {
        return 0;
    }
    return counter.count();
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
    if (cap.reach == CapReach::EveryTeam) {
        outcome.valid = outcome.tried;
    } else if (cap.reach == CapReach::SomeTeams) {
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
