#include <cstdint>
#include <iomanip>

#include "KeptTeamList.h"
#include "ProgressLines.h"
#include "SearchProblem.h"

namespace rostrix {

// Visits every selection in odometer order and applies the list rule to each team within the
// cap: the reference the fast engine must match.
SearchOutcome runPlainSearch(const SearchProblem& problem, std::ostream& out) {
    SearchOutcome outcome;
    if (!hasEnoughCandidates(problem)) {
        return outcome;
    }
    const double possibleTeams = countTeams(problem);
    KeptTeamList bestTeams(effectiveKeepCount(problem));
    std::uint64_t untilProgress = progressInterval;
    CandidateSelection selection = firstSelection(problem);
    do {
        outcome.tried += 1;
        if (--untilProgress == 0) {
            untilProgress = progressInterval;
            out << std::scientific << std::setprecision(2) << outcome.tried << "/" << possibleTeams
                << "\n";
        }
        if (selectionCost(problem, selection) <= problem.salaryCap) {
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
