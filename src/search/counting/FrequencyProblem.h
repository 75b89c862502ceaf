#pragma once

#include <cstdint>
#include <vector>

#include "search/ExactCount.h"

namespace rostrix {

// What a count by frequencies counts: teams made of groups of positions, each group taking
// people from classes of candidates (a position of its own, or the people of a group of
// positions that share people, sorted by the positions they are listed at). A way of taking
// from the classes is a term: how many from each class, and the ways of placing them. Costs
// are whole numbers of steps from 0; a team is counted when its cost is at most `cap`.
struct FrequencyProblem {
    struct Term {
        std::vector<unsigned> taken;  // per class of the group
        ExactCount ways = 1;
    };
    struct Group {
        std::vector<std::size_t> classes;  // into FrequencyProblem::classes
        std::vector<Term> terms;           // each taking the same number of people
    };
    std::vector<std::vector<std::int64_t>> classes;  // each class's costs
    std::vector<Group> groups;
    std::int64_t cap = 0;
    std::int64_t largest = 0;  // no team costs more
    ExactCount teams = 0;      // every team, within the cap or not; kLargestCount if beyond
};

// A group as the caller has it: each class's costs in whole numbers (doubles holding them
// exactly) and the terms.
struct CostGroup {
    std::vector<std::vector<double>> classes;
    std::vector<FrequencyProblem::Term> terms;
};

// Measures the costs from each group's cheapest candidate in steps of the greatest common
// divisor of all such differences; the cap (a whole number) likewise. cap < 0 when no team is
// within it.
[[nodiscard]] FrequencyProblem measureFrequencyProblem(const std::vector<CostGroup>& groups,
                                                       double cap);

// The largest team cost and the number of teams of a problem whose classes and groups are set.
void settleLargestAndTeams(FrequencyProblem& problem);

// The same teams with every cost divided by `quantum` and rounded down (roundUp false) or up,
// and the cap divided and rounded down: the first counts at least the teams within the cap of
// `problem`, the second at most.
[[nodiscard]] FrequencyProblem coarsened(const FrequencyProblem& problem, std::int64_t quantum,
                                         bool roundUp);

}  // namespace rostrix
