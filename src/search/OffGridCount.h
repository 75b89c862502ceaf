#pragma once

#include <cstddef>

#include "search/CancelFlag.h"
#include "search/CapTest.h"
#include "search/ExactCount.h"
#include "search/SearchProblem.h"

namespace rostrix {

// Counts the teams within the cap when the costs are whole numbers and all but a few share a
// coarse unit (one salary a dollar off the 25,000 steps of the others): for every way of taking
// some of those few into a team, the rest of the team comes from the others, counted by cost
// in their coarse unit under the cap less what the few cost. At most `mostOffGrid` candidates
// are set apart, the ones whose absence coarsens the unit most.
//
// Gives up (false) when no such few make the counts by cost fit in `maxEntries` table entries,
// or when a cancel was requested; `count` is set only on success.
[[nodiscard]] bool countWithOffGridCandidates(const SearchProblem& problem, const CapTest& cap,
                                              std::size_t maxEntries, std::size_t mostOffGrid,
                                              const CancelFlag* cancel, ExactCount& count);

}  // namespace rostrix
