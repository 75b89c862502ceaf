#include <cstdint>

#include "BestTeamReplay.h"
#include "CapTest.h"
#include "ProgressLines.h"
#include "SearchProblem.h"
#include "SumAccuracy.h"
#include "TeamCount.h"
#include "ValidTeamCounter.h"

namespace rostrix {

namespace {

// Up to 2^53 the plain engine's double counters count every team exactly.
constexpr std::uint64_t largestExactCount = std::uint64_t{1} << 53;

bool hasPicks(const SearchProblem& problem) {
    for (const unsigned k : problem.picks) {
        if (k > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The same outcome and lines as runPlainSearch: the teams tried are counted, the valid ones
// counted in groups, and the kept list replayed over only the teams that could enter it. Values
// that are not finite or are near overflow, counts beyond 2^53, and the one team of a search
// without picks go to the plain engine itself.
SearchOutcome runFastSearch(const SearchProblem& problem, std::ostream& out,
                            const FastSearchOptions& options) {
    if (!hasEnoughCandidates(problem)) {
        return {};
    }
    std::vector<std::size_t> counts;
    for (const std::vector<double>& costs : problem.costs) {
        counts.push_back(costs.size());
    }
    std::uint64_t teamCount = 0;
    const bool countable = exactTeamCount(problem.picks, counts, teamCount);
    const SumAccuracy costs = analyseSums(problem.picks, problem.costs);
    const SumAccuracy points = analyseSums(problem.picks, problem.points);
    if (!countable || teamCount > largestExactCount || !costs.usable || !points.usable ||
        !hasPicks(problem)) {
        return runPlainSearch(problem, out);
    }

    SearchOutcome outcome;
    outcome.tried = static_cast<double>(teamCount);
    const CapTest cap = makeCapTest(problem.salaryCap, costs);
    if (cap.reach == CapReach::EveryTeam) {
        outcome.valid = outcome.tried;
    } else if (cap.reach == CapReach::SomeTeams) {
        ValidTeamCounter counter(problem, cap, options);
        outcome.valid = static_cast<double>(counter.count());
    }
    if (cap.reach != CapReach::NoTeam) {
        BestTeamReplay replay(problem, cap, points, options.maxFrontierSize);
        outcome.teams = replay.run();
    }
    writeProgressLines(out, teamCount, countTeams(problem));
    return outcome;
}

}  // namespace rostrix
