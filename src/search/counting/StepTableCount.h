#pragma once

#include <cstddef>
#include <optional>

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchProblem.h"

namespace rostrix {

// Counts the teams within the cap by cost when every cost is a whole number (and every team
// sum exact): costs are measured from their position's cheapest candidate in steps of the
// greatest common divisor of all such differences (25,000 for salaries like 1,225,000 and
// 475,000); each position's number of index sets at every cost in steps is tabulated, and the
// positions are combined by cost up to the cap. Exact, and independent of the number of teams.
// Gives up (nullopt) when the tables would hold more than maxEntries counts or a cancel was
// requested.
[[nodiscard]] std::optional<ExactCount> countByStepTables(const SearchProblem& problem,
                                                          const CapTest& cap,
                                                          std::size_t maxEntries,
                                                          const CancelFlag* cancel);

}  // namespace rostrix
