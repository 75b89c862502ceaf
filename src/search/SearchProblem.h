#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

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
};

// A kept team: its selection and the totals a built team of it carries.
struct KeptTeam {
    CandidateSelection selection;
    double totalCost = 0;
    double totalPoints = 0;
};

struct SearchOutcome {
    double tried = 0;
    double valid = 0;
    std::vector<KeptTeam> teams;  // in the order of the kept list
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
bool hasEnoughCandidates(const SearchProblem& problem);
// Exact C(n, k) as 64-bit when it fits; the product over positions as a double.
double countTeams(const SearchProblem& problem);
// A keep count below 1 keeps one team: the list needs a last team to take its threshold from.
std::size_t effectiveKeepCount(const SearchProblem& problem);

// Tuning of the fast engine; the defaults suit every instance, tests shrink them to reach the
// fallback paths on small instances.
struct FastSearchOptions {
    // Entries a bound table may hold before it is coarsened into a looser upper bound.
    std::size_t maxFrontierSize = std::size_t{1} << 14;
    // Team sums one side of the valid-team count may hold in memory.
    std::size_t maxGroupSize = std::size_t{1} << 23;
    // Beyond this many team costs that only the order of addition puts on one side of the cap,
    // they are counted by following that order for all teams at once...
    std::uint64_t maxUnclearCosts = std::uint64_t{1} << 16;
    // ...unless that needs more than this many distinct running costs.
    std::size_t maxRunningCosts = std::size_t{1} << 18;
};

// Both engines print the progress line "tried/possible" in scientific notation with
// precision 2 at every multiple of 500000 teams tried, and leave that notation in force.
SearchOutcome runPlainSearch(const SearchProblem& problem, std::ostream& out);
SearchOutcome runFastSearch(const SearchProblem& problem, std::ostream& out,
                            const FastSearchOptions& options = {});

}  // namespace rostrix
