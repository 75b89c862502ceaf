#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/ExactCount.h"

namespace rostrix {

// For every position, the chosen candidate indices in strictly decreasing order.
using CandidateSelection = std::vector<std::vector<unsigned>>;

// The numbers a search works on: per position the picks and each candidate's cached cost and
// weighted projected points, the cap and how many teams to keep.
struct SearchProblem {
    std::vector<unsigned> picks;
    std::vector<std::vector<double>> costs;
    std::vector<std::vector<double>> points;
    double salaryCap = 0;
    int keepCount = 25;
    // The person of each candidate, per position, when one person is listed at several
    // positions; empty when every candidate is a different person. A team holding a person
    // twice is tried but is not valid.
    std::vector<std::vector<std::uint32_t>> people;
};

// A kept team: its selection and the totals a built team of it carries.
struct KeptTeam {
    CandidateSelection selection;
    double totalCost = 0;
    double totalPoints = 0;
    // The team's people, ascending, when the problem names them: a lineup the kept list holds
    // once, whatever the positions its people take.
    std::vector<std::uint32_t> lineup;
};

struct SearchOutcome {
    ExactCount tried = 0;
    ExactCount valid = 0;
    std::vector<KeptTeam> teams;  // in the order of the kept list
    // Stopped on request before the end: the counts are incomplete, and so are the teams unless
    // teamsFinal says otherwise.
    bool cancelled = false;
    // The kept teams were complete before the count was (the fast engine finds them first).
    bool teamsFinal = false;
};

// The odometer step by step: the definition of the result.
CandidateSelection firstSelection(const SearchProblem& problem);
bool nextSelection(const SearchProblem& problem, CandidateSelection& selection);
double selectionCost(const SearchProblem& problem, const CandidateSelection& selection);
double selectionPoints(const SearchProblem& problem, const CandidateSelection& selection);
// The totals buildTeam gives: costs added in selection order, a player refused (its points
// not added) when the running cost goes above the cap.
KeptTeam buildKeptTeam(const SearchProblem& problem, const CandidateSelection& selection);

// True when every position has at least as many candidates as picks; otherwise no team exists
// and a search tries none.
[[nodiscard]] bool hasEnoughCandidates(const SearchProblem& problem);
// Exact C(n, k) as 64-bit when it fits; the product over positions as a double.
[[nodiscard]] double countTeams(const SearchProblem& problem);
// The number of teams exactly; kLargestCount when it does not fit 128 bits.
[[nodiscard]] ExactCount countTeamsExactly(const SearchProblem& problem);
// A keep count below 1 keeps one team: the list needs a last team to take its threshold from.
[[nodiscard]] std::size_t effectiveKeepCount(const SearchProblem& problem);

}  // namespace rostrix
