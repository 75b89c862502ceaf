#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "search/ExactCount.h"
#include "search/engine/SearchProblem.h"

namespace rostrix {

// Counts the teams within the cap by following the search's own order of addition for all
// teams at once: the next running cost depends only on the current one and on the cost added,
// so teams that share a running cost are carried together. This is exact whatever the
// rounding, and quick when the running costs take few distinct values, as costs in coarse
// steps of fractions do. Gives up (nullopt) once more than maxStates running costs are in play.
[[nodiscard]] std::optional<ExactCount> countByRunningCost(const SearchProblem& problem,
                                                           std::size_t maxStates);

}  // namespace rostrix
