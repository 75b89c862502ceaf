#pragma once

#include <cstddef>
#include <optional>

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchProblem.h"

namespace rostrix {

// Counts the teams within the cap when the costs are whole numbers and all but a few share a
// coarse step (one salary a dollar off the 25,000 steps of the others): for every way of taking
// some of those few into a team, the rest of the team comes from the others, counted by cost
// in their coarse step under the cap less what the few cost. At most `mostOffStep` candidates
// are set apart, the ones whose absence coarsens the step most.
//
// Gives up (nullopt) when no such few make the counts by cost fit in `maxEntries` table
// entries, or when a cancel was requested.
[[nodiscard]] std::optional<ExactCount> countWithOffStepCandidates(const SearchProblem& problem,
                                                                   const CapTest& cap,
                                                                   std::size_t maxEntries,
                                                                   std::size_t mostOffStep,
                                                                   const CancelFlag* cancel);

}  // namespace rostrix
