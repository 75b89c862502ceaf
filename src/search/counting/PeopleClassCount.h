#pragma once

#include <optional>

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SearchProblem.h"

namespace rostrix {

// Counts the valid teams of a problem whose people are listed at several positions, when each
// person costs the same wherever he is listed (one set of weekly figures) and no person is
// listed twice at one position. Within a group of positions that share people, the people fall
// into classes by the positions they are listed at (centre only, wing only, both). A team of
// the group is a set of people and a way of placing them; how many ways a set has depends
// only on how many of it come from each class. So the count is a sum, over the numbers taken
// from each class, of (the ways of placing them) x (the teams of a problem in which each class
// is a position of its own, picking that many, and no one is shared), and each such problem
// is counted by the ordinary methods. Exact in 128 bits, without inclusion-exclusion; a group
// of 2 positions has at most 3 classes and (picks + 1)^2 terms, one of 3 at most 7 classes.
//
// With whole costs too fine for the tables (whole dollars), every term is counted at once by
// frequencies (counting/FrequencyCount.h) when that takes at most `mostFrequencyWork`
// butterflies of a transform (or the like).
//
// Gives up (nullopt) when it does not apply, when there would be more than `mostTerms` terms,
// or when a term cannot be counted (cancelled).
[[nodiscard]] std::optional<ExactCount> countByPeopleClasses(
    const SearchProblem& problem, const CapTest& cap, const FastSearchOptions& options,
    std::size_t mostTerms, double mostFrequencyWork, const CancelFlag* cancel);

}  // namespace rostrix
