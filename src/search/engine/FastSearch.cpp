#include <cstdint>

#include "search/counting/ValidTeamCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/HopelessCandidates.h"
#include "search/engine/ProgressLines.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SearchProblem.h"
#include "search/engine/SharedPeople.h"
#include "search/engine/SumAccuracy.h"
#include "search/engine/WorkProgress.h"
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
// counted, the candidates that cannot be in any team within the cap set aside, the valid
// teams of the others counted by cost or in groups, and the kept list replayed over only the
// teams that could enter it. Values of the remaining candidates that are not finite or are
// near overflow, and the one team of a search without picks, go to the plain engine itself.
SearchOutcome runFastSearch(const SearchProblem& problem, std::ostream& out,
                            const FastSearchOptions& options, const CancelFlag* cancel,
                            const KeptTeamsKnown& teamsKnown) {
    if (!hasEnoughCandidates(problem)) {
        return {};
    }
    const NarrowedProblem narrowed = setAsideHopelessCandidates(problem);
    const SearchProblem& within = narrowed.problem;
    const bool anyTeam = hasEnoughCandidates(within);
    const SumAccuracy costs = analyseSums(within.picks, within.costs);
    const SumAccuracy points = analyseSums(within.picks, within.points);
    if (anyTeam && (!costs.usable || !points.usable || !hasPicks(within))) {
        return runPlainSearch(problem, out, cancel);
    }

    SearchOutcome outcome;
    const ExactCount teamCount = countTeamsExactly(problem);
    outcome.tried = teamCount;
    const CapTest cap = anyTeam ? makeCapTest(within.salaryCap, costs) : CapTest{CapReach::NoTeam};
    // The kept teams first: they take a fraction of the count's time.
    if (cap.reach != CapReach::NoTeam) {
        KeptTeamFinder finder(within, cap, points, options.maxFrontierSize, cancel);
        outcome.teams = finder.run();
        if (narrowed.narrowed) {
            for (KeptTeam& team : outcome.teams) {
                team.selection = originalSelection(narrowed, team.selection);
            }
        }
    }
    if (isRequested(cancel)) {
        outcome.cancelled = true;
        return outcome;
    }
    outcome.teamsFinal = true;
    if (teamsKnown) {
        teamsKnown(outcome.teams);
    }
    ProgressLines lines(out, teamCount);
    WorkProgress progress(lines, teamCount, cancel);
    if (cap.reach == CapReach::EveryTeam && !sharesPeople(within)) {
        outcome.valid = countTeamsExactly(within);
    } else if (cap.reach == CapReach::EveryTeam) {
        outcome.valid = countValidTeams(within, cap, costs, options, cancel, &progress);
    } else if (cap.reach == CapReach::SomeTeams) {
        outcome.valid = countValidTeams(within, cap, costs, options, cancel, &progress);
    }
    if (isRequested(cancel)) {
        outcome.cancelled = true;
        return outcome;
    }
    progress.finish();
    return outcome;
}

}  // namespace rostrix
