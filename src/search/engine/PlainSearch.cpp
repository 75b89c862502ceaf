#include <cstdint>

#include "search/engine/ProgressLines.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SharedPeople.h"
#include "search/kept/KeptTeamList.h"

namespace rostrix {

namespace {

// Teams between two looks at the cancel flag.
constexpr std::uint64_t kCancelCheckInterval = std::uint64_t{1} << 16;

}  // namespace

// Visits every selection in odometer order and applies the list rule to each team within the
// cap that holds no person twice: the reference the fast engine must match.
SearchOutcome runPlainSearch(const SearchProblem& problem, std::ostream& out,
                             const CancelFlag* cancel) {
    SearchOutcome outcome;
    if (!hasEnoughCandidates(problem)) {
        return outcome;
    }
    const bool shared = sharesPeople(problem);
    ProgressLines progress(out, countTeamsExactly(problem));
    KeptTeamList bestTeams(effectiveKeepCount(problem));
    ExactCount untilProgress = progress.interval();
    std::uint64_t untilCancelCheck = kCancelCheckInterval;
    CandidateSelection selection = firstSelection(problem);
    do {
        if (cancel != nullptr && --untilCancelCheck == 0) {
            untilCancelCheck = kCancelCheckInterval;
            if (cancel->isRequested()) {
                outcome.cancelled = true;
                break;
            }
        }
        outcome.tried += 1;
        if (--untilProgress == 0) {
            untilProgress = progress.interval();
            progress.writeLineAt(outcome.tried);
        }
        if (selectionCost(problem, selection) <= problem.salaryCap &&
            !(shared && repeatsPerson(problem, selection))) {
            outcome.valid += 1;
            if (selectionPoints(problem, selection) > bestTeams.threshold()) {
                bestTeams.keep(buildKeptTeam(problem, selection));
            }
        }
    } while (nextSelection(problem, selection));
    outcome.teams = bestTeams.release();
    return outcome;
}

}  // namespace rostrix
