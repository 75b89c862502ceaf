#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/engine/SearchProblem.h"

namespace rostrix {

// The person of candidate `index` at `position`: from the problem's people, or a number of
// its own when the problem names none.
[[nodiscard]] std::uint32_t personOf(const SearchProblem& problem, std::size_t position,
                                     std::size_t index);

// True when some person is a candidate at two positions with picks, or twice at one.
[[nodiscard]] bool sharesPeople(const SearchProblem& problem);

// True when the selection holds a person more than once.
[[nodiscard]] bool repeatsPerson(const SearchProblem& problem, const CandidateSelection& selection);

// The selection's people, ascending; empty when the problem names none.
[[nodiscard]] std::vector<std::uint32_t> lineupOf(const SearchProblem& problem,
                                                  const CandidateSelection& selection);

// The positions with picks that share people, directly or through others: one group each,
// positions ascending, groups by their first position.
[[nodiscard]] std::vector<std::vector<std::size_t>> positionGroups(const SearchProblem& problem);

// One more than the largest person number in use (0 for none).
[[nodiscard]] std::uint32_t personCount(const SearchProblem& problem);

}  // namespace rostrix
