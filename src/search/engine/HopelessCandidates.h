#pragma once

#include <vector>

#include "search/engine/SearchProblem.h"

namespace rostrix {

// A search without the candidates that cannot be in any team within the cap: a cost that is
// not a number, or one that with the cheapest rest of a team is above the cap (a typo of
// 1e16, an import of cents as dollars). Such a candidate only adds teams tried, never a valid
// or kept one, and left in it would decide how the others are counted.
struct NarrowedProblem {
    SearchProblem problem;
    // For every position, the original index of each remaining candidate, ascending.
    std::vector<std::vector<unsigned>> originalIndex;
    bool narrowed = false;
};

// Sets aside only what no order of addition can bring within the cap. A position left with
// fewer candidates than picks means no team is within the cap.
[[nodiscard]] NarrowedProblem setAsideHopelessCandidates(const SearchProblem& problem);

// The selection in the original problem's indices; the order of the enumeration is the same,
// since the remaining indices keep their order.
[[nodiscard]] CandidateSelection originalSelection(const NarrowedProblem& narrowed,
                                                   const CandidateSelection& selection);

}  // namespace rostrix
